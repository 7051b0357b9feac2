#pragma once

#include "signalcore/filters/detectors/FrontDetector.h"

#include <string>

// Finds a front by the jump of the half-period difference of the samples:
// the first window of half a period that holds a score above the threshold
// (0.2 when the threshold is not positive) gives its highest score.
class BTFrontDetector : public FrontDetectorImpl<BTFrontDetector> {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
