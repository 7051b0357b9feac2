#pragma once

#include "signalcore/filters/detectors/FrontDetector.h"

#include <string>

// Finds a front between a negative and a positive extreme of the response
// to a Mexican-hat wavelet of 2M + 1 samples (M = period / 16), close
// together and beyond the threshold in use (at least half the largest
// response of the first period). Periods below 16 samples find nothing.
class MexicanHatFrontDetector : public FrontDetectorImpl<MexicanHatFrontDetector> {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
