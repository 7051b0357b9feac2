#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "setupdialogs/configuration/ProcessOM.h"
#include "viewer/panes/core/graph/CurveResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class BareIV_Channel;
class COmbrel2Doc;
class FrameState;
class IV_Channel;
class ProjectFile;

// What the IV graph fill reads of the document and of the frame, copied on
// the interface thread before the fill's worker starts, so that the worker
// touches neither of them.
struct IVGraphFillInput {
    static constexpr std::uint64_t none = CurveResult::none;
    using Channels = std::map<std::uint64_t, std::shared_ptr<const BareIV_Channel>>;

    // The selected channels by id.
    Channels vChannels;
    Channels iChannels;
    // The time window; empty when there is none (no channel selected).
    std::optional<HighPrecisionTime> firstTime;
    std::optional<HighPrecisionTime> endTime;
    std::uint64_t currentVChannel = none;
    std::uint64_t currentIChannel = none;
    // The current stored result (empty when there is none or it cannot be
    // read) and the result of the current I/V pair.
    std::optional<CurveResult> projectResult;
    std::optional<CurveResult> injectionResult;
    // The synchronised windows marked on the current V and I channels.
    std::optional<TimeSpan> vMarks;
    std::optional<TimeSpan> iMarks;
    // Seconds.
    int displayGmtOffset = 0;
    bool enabledDateTimeMode = false;
    bool showFilterData = false;
    bool showFilterDataI = false;
    // The smoothing chain of the processing setup in use.
    ProcessOM::FilterList smoothingFilters;
    AppLanguage language = AppLanguage::English;
};

// The input of the document's current selection under the frame's switches.
// A result or a synchronised window that cannot be read is logged and left
// out.
IVGraphFillInput takeIVGraphFillInput(const COmbrel2Doc& document, const FrameState& frame,
                                      AppLanguage language);

// Reads a channel with its samples; throws when it cannot.
using IVChannelReader = std::function<std::shared_ptr<const IV_Channel>(std::uint64_t id)>;

// The reader of the project's channels; empty without a project.
IVChannelReader projectChannelReader(std::shared_ptr<ProjectFile> project);
