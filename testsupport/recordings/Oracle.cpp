/*
 * Computes by plain averaging what the processing should find in a noiseless voltage.
 * expectPolarity reduces one stack to Vp, resistance and window values through meanOver, which
 * checks its range before reading it; frontPositions tells where the stacks open on a recorder's
 * grid.
 */
#include "testsupport/recordings/Oracle.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace recordings {

namespace {

// The standard method counts the ascending windows of a wave without off
// time (factor 2) at half their value.
double ascendingScale(Waveform waveform) {
    return waveform == Waveform::Factor2 ? 0.5 : 1.0;
}

} // namespace

double meanOver(const std::vector<double>& samples, std::uint64_t first, std::uint64_t last) {
    if (last <= first)
        throw std::invalid_argument("empty sample range");
    if (last > samples.size())
        throw std::out_of_range("window past the end of the recording");
    const double sum = std::accumulate(samples.begin() + static_cast<std::ptrdiff_t>(first),
                                       samples.begin() + static_cast<std::ptrdiff_t>(last), 0.0);
    return sum / static_cast<double>(last - first);
}

ExpectedPolarity expectPolarity(const Injection& injection, const std::vector<double>& model,
                                std::uint64_t front, const Windows& windows) {
    // Adding on the left avoids an unsigned subtraction that would wrap when the two margins
    // exceed the on time.
    if (windows.vDelay + windows.vEnd >= windows.onTime)
        throw std::invalid_argument("empty V window");
    ExpectedPolarity expected;
    expected.vp = meanOver(model, front + windows.vDelay, front + windows.onTime - windows.vEnd);
    // The current takes the sign of vp, so the resistance is not negative: vp = -50 with I0 = 1000
    // gives a current of -1000 and a resistance of 0.05.
    expected.current = std::copysign(injection.current, expected.vp);
    expected.resistance = expected.vp / expected.current;
    const std::vector<std::uint64_t>& b = windows.boundaries;
    const std::size_t n = b.size();
    // With fewer than two boundaries there is no window to compute, and vp is used so that b[n -
    // 2] is not read.
    const double normaliser =
        n >= 2 ? meanOver(model, front + b[n - 2], front + b[n - 1]) : expected.vp;
    const bool hasOffTime = injection.waveform == Waveform::Factor4;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        if (b[j] == b[j + 1]) {
            expected.ascending.push_back(0.0);
            expected.descending.push_back(0.0);
            continue;
        }
        const double rising = meanOver(model, front + b[j], front + b[j + 1]);
        expected.ascending.push_back(ascendingScale(injection.waveform) *
                                     (1.0 - rising / normaliser));
        const std::uint64_t off = front + windows.onTime;
        // Dividing by the signed vp makes a decay of the same sign positive in both polarities.
        expected.descending.push_back(
            hasOffTime ? meanOver(model, off + b[j], off + b[j + 1]) / expected.vp : 0.0);
    }
    return expected;
}

std::vector<double> frontPositions(const Injection& injection, const Recorder& recorder) {
    std::vector<double> positions;
    // Positions are not clipped to the recording: a front before sample 0 gives a negative one.
    for (double t : frontTimes(injection))
        positions.push_back(samplePosition(recorder, injection.origin, t));
    return positions;
}

} // namespace recordings
