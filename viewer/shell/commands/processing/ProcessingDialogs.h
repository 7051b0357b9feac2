#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <string>
#include <vector>

class ChangeDateModel;

// The modal dialogs that the processing commands open. Each returns true
// when the user confirms with OK.
class ProcessingDialogs {
public:
    virtual ~ProcessingDialogs() = default;

    // The programmable IP windows (the M delay, then the durations, in
    // milliseconds), edited in place; `samplePeriod` lets the user count in
    // samples. The caller keeps the windows only after OK.
    virtual bool runIpWindowsDialog(AppLanguage language, std::vector<std::uint64_t>& windows,
                                    const HighPrecisionTime& samplePeriod) = 0;
    // The start-time editor of one start under that title; after OK the
    // caller reads the model's edited time.
    virtual bool runChangeDateDialog(const std::string& title, ChangeDateModel& model) = 0;
};
