#pragma once

#include "projectstore/project/tests/FakeResultReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace risingiptests {

// The V stack of the TMQ record below, 10 ms samples over one period of 2 s
// at duty-cycle factor 4, 50 samples on and 50 off per polarity. Positive
// half: 2.0 to sample 40 (the primary-voltage window is [10, 40)), 0.8 in
// the first IP window [40, 45), 1.0 in the last [45, 50), then off: 0 to
// sample 90, 0.5 in [90, 95) and 0.2 in [95, 100). The negative half is the
// positive one negated.
inline std::vector<double> risingIPStack() {
    std::vector<double> half(100, 0.0);
    for (std::size_t k = 0; k < 100; ++k) {
        if (k < 40)
            half[k] = 2.0;
        else if (k < 45)
            half[k] = 0.8;
        else if (k < 50)
            half[k] = 1.0;
        else if (k >= 90)
            half[k] = k < 95 ? 0.5 : 0.2;
    }
    std::vector<double> stack = half;
    for (const double value : half)
        stack.push_back(-value);
    return stack;
}

// A record of a TMQ file, computed by the device, whose V stack is
// risingIPStack: windows at 40, 45 and 50 samples, V delay and V end 10
// samples, curves of the 10 samples its windows span. Distinct values mark
// it as the `number`-th record (its spontaneous potential is `number`).
inline resultimporttests::FakeResultReader risingIPRecord(double number) {
    resultimporttests::FakeResultReader record;
    record.origFile = "line1.TMQ";
    record.computationType = ResultComputationType::DeviceComputed;
    record.injectionType = InjectionType::RhoAndIP;
    record.spontaneousPotential = number;
    record.ignoreM = false;
    record.tm = {40, 45, 50};
    record.vDelay = 10;
    record.vEnd = 10;
    record.v.sampleTime = HighPrecisionTime(0, 10'000'000);
    record.v.period = 200;
    record.v.stackData = risingIPStack();
    record.v.stackError = std::vector<double>(200, 0.01);
    record.v.stacks = {{0, StackPhase::Positive}, {200, StackPhase::Negative}};
    for (resultimporttests::FakePhase& phase : record.phases) {
        phase.windowValues.resize(2);
        phase.windowErrors.resize(2);
        phase.curve.resize(10, 0.5);
        phase.curveError.resize(10, 0.5);
    }
    return record;
}

} // namespace risingiptests
