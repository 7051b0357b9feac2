#pragma once

#include "signalcore/filters/detectors/FrontDetector.h"

#include <string>

// Finds a front where a fast exponential average of the samples leaves a
// slow one by more than the threshold in use (at least half the largest gap
// of the first period) and the slow average stays nearer the local period
// mean. Periods below 2 samples find nothing.
class ExpAvgFrontDetector : public FrontDetectorImpl<ExpAvgFrontDetector> {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override;

    static constexpr double s_fast_weight = 0.25;
    static constexpr double s_slow_weight = 0.0625;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
