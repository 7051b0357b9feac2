/*
 * Averages the values of expectPolarity over the stacks marked positive in a result, taking the
 * windows from that same result so that both sides cover the same samples.
 */
#include "testsupport/recordings/PositiveStackTruth.h"

#include "signalcore/model/InjectionResult.h"
#include "testsupport/recordings/Oracle.h"

namespace recordings {

PositiveStackTruth positiveStackTruth(const Injection& injection, const std::vector<double>& model,
                                      const InjectionResult& result, std::uint64_t onTime) {
    const Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    PositiveStackTruth truth;
    for (const auto& [front, phase] : result.getStackSamplesV()) {
        if (phase != StackPhase::Positive)
            continue;
        const ExpectedPolarity e = expectPolarity(injection, model, front, windows);
        truth.vp += e.vp;
        truth.resistance += e.resistance;
        // Zero-fills at the first positive stack and changes nothing later, as the windows are the
        // same for all stacks.
        truth.ascending.resize(e.ascending.size());
        for (std::size_t j = 0; j < e.ascending.size(); ++j)
            truth.ascending[j] += e.ascending[j];
        truth.stacks += 1.0;
    }
    // With no positive stack this is 0/0: vp and resistance become NaN and ascending stays empty.
    truth.vp /= truth.stacks;
    truth.resistance /= truth.stacks;
    for (double& window : truth.ascending)
        window /= truth.stacks;
    return truth;
}

} // namespace recordings
