#pragma once

#include "signalcore/filters/detectors/FrontDetector.h"

#include <string>

// Finds a front by the z-score of a sample against the sliding window of
// W = max(period / 32, 10) samples before it: the sample just after the
// window beyond 7 deviations, and farther from the local period mean than
// the window's mean. The index reported is 3 samples after the deviating
// sample. The threshold is not used.
class ZFrontDetector : public FrontDetectorImpl<ZFrontDetector> {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
