#pragma once

#include "signalcore/filters/detectors/FrontDetector.h"

#include <string>

// Takes the front at the start rounded up to the next multiple of half a
// period, with score 1; nothing when that index is not a sample of the
// record or the period is below 2 samples. The threshold is not used.
class SamrelFrontDetector : public FrontDetectorImpl<SamrelFrontDetector> {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
