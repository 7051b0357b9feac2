#pragma once

#include "testsupport/recordings/Injection.h"

#include <cstdint>
#include <vector>

class InjectionResult;

namespace recordings {

// The noiseless model's values over the positive stacks that a processed
// result used, averaged: what its Vp, R and ascending windows should be.
struct PositiveStackTruth {
    double vp = 0.0;
    double resistance = 0.0;
    std::vector<double> ascending;
    double stacks = 0.0;
};

// `model` is the channel's noiseless samples and `onTime` the samples of one
// injection (a quarter period at factor 4).
PositiveStackTruth positiveStackTruth(const Injection& injection, const std::vector<double>& model,
                                      const InjectionResult& result, std::uint64_t onTime);

} // namespace recordings
