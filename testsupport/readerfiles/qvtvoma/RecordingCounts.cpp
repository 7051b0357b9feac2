/*
 * Checks that a generated recording fits units with whole-second starts, whole sample rates and
 * 32-bit counts, and converts it to those terms. Each function throws rather than adjusting a
 * value that does not fit, so an encoder cannot silently write a different recording.
 */
#include "testsupport/readerfiles/qvtvoma/RecordingCounts.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace testsupport {

std::int64_t wholeStartSecond(const recordings::Recorder& recorder) {
    if (recorder.start.get_nanoseconds() != 0)
        throw std::invalid_argument("the unit starts on a whole second");
    return recorder.start.get_timestamp();
}

std::int32_t samplesPerSecond(const recordings::Recorder& recorder) {
    const std::int64_t period = recorder.sampleTime.toNanoseconds();
    const std::int64_t second = HighPrecisionTime::s_second.toNanoseconds();
    // Testing the period first avoids a modulo by zero. 10 ms passes and gives 100, 3 ms leaves a
    // remainder, and a period longer than a second fails too, so the result is at least 1.
    if (period <= 0 || second % period != 0)
        throw std::invalid_argument("the unit samples a whole number of times per second");
    return static_cast<std::int32_t>(second / period);
}

std::vector<std::int32_t> nearestCounts(const recordings::Trace& trace,
                                        const recordings::Recorder& recorder, double worth,
                                        double zero) {
    if (trace.samples.size() != recorder.sampleCount)
        throw std::invalid_argument("a trace does not match its recorder");
    if (worth == 0.0 || !std::isfinite(worth))
        throw std::invalid_argument("a count must be worth a finite, non-zero value");
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> counts;
    counts.reserve(trace.samples.size());
    for (const double sample : trace.samples) {
        // With zero 5 and worth 2, a sample of 7.4 gives 1.2 and is stored as 1. Halves round away
        // from zero.
        const double count = std::round((sample - zero) / worth);
        // Written as a negation so that NaN, which fails every comparison, is refused too. The
        // limit is symmetric, so -2147483648 is also refused.
        if (!(std::abs(count) <= limit))
            throw std::out_of_range("a sample does not fit a 32-bit count");
        counts.push_back(static_cast<std::int32_t>(count));
    }
    return counts;
}

} // namespace testsupport
