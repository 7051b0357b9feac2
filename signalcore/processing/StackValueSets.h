#pragma once

#include "signalcore/model/ComputedIPResult.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/Statistics.h"

#include <cstdint>
#include <vector>

// What the stack processing gathers from the accepted stacks of one polarity
// of one channel: one value set per quantity, per curve sample and per IP
// window, later reduced by the chosen statistic.
struct PolarityValueSets {
    PolarityValueSets(std::uint64_t windowCount, std::uint64_t curveLength);

    // Adds the values of one stack. A stack whose polarisation voltage is 0
    // adds only that voltage (and its current): its chargeabilities would
    // be divisions by zero. NaN counts as not 0.
    void add(const ComputedIPResult& stack, bool withCurrent);

    StackValueSet polarizationVoltage;
    StackValueSet injectedCurrent;
    StackValueSet ascendingIp;
    StackValueSet descendingIp;
    std::vector<StackValueSet> ascendingCurve;
    std::vector<StackValueSet> descendingCurve;
    std::vector<StackValueSet> ascendingWindows;
    std::vector<StackValueSet> descendingWindows;
};

// Everything gathered for one channel: both polarities, the spontaneous
// potential, and one value set per sample of one V period and of one I
// period (the positive half period first).
struct StackValueSets {
    StackValueSets(std::uint64_t windowCount, std::uint64_t curveLength, std::uint64_t periodV,
                   std::uint64_t periodI);

    PolarityValueSets& of(StackPhase phase) {
        return phase == StackPhase::Negative ? negative : positive;
    }

    // The samples of one stack from its front on, into the slots of its
    // half of the period; samples past the end of the record are left out.
    static void addPeriodSamples(std::vector<StackValueSet>& slots,
                                 const std::vector<double>& samples, std::uint64_t front,
                                 StackPhase phase);

    PolarityValueSets positive;
    PolarityValueSets negative;
    StackValueSet spontaneousPotential;
    std::vector<StackValueSet> vPeriod;
    std::vector<StackValueSet> iPeriod;
};
