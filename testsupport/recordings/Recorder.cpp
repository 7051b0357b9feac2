/*
 * Relates a recorder's clock to true time and places its PPS marks. Grid positions are computed in
 * seconds as doubles, whereas the marks use whole nanoseconds, which keeps the half-way rule
 * exact.
 */
#include "testsupport/recordings/Recorder.h"

namespace recordings {

namespace {

constexpr std::int64_t s_ns_per_second = 1'000'000'000;

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // Integer division truncates towards zero, so a negative inexact quotient is lowered by one:
    // -7 / 2 gives -3, but the floor is -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The sample whose stamp is nearest to `time`, halves going to the later one.
std::int64_t nearestSample(const Recorder& recorder, std::int64_t time) {
    const std::int64_t dt = recorder.sampleTime.toNanoseconds();
    // A start of 0.995 s and a step of 10 ms put second 1 half-way between two samples: (5 + 5) /
    // 10 = 1, the later one.
    return floorDivide(time - recorder.start.toNanoseconds() + dt / 2, dt);
}

} // namespace

double firstSampleTime(const Recorder& recorder, const HighPrecisionTime& origin) {
    return (recorder.start - recorder.clockOffset - origin).toSeconds();
}

double samplePosition(const Recorder& recorder, const HighPrecisionTime& origin, double t) {
    return (t - firstSampleTime(recorder, origin)) / recorder.sampleTime.toSeconds();
}

std::vector<bool> ppsMarks(const Recorder& recorder) {
    std::vector<bool> marks(recorder.sampleCount, false);
    if (!recorder.pps)
        return marks;
    const std::int64_t dt = recorder.sampleTime.toNanoseconds();
    const std::int64_t earliest = recorder.start.toNanoseconds() - dt / 2;
    const auto count = static_cast<std::int64_t>(recorder.sampleCount);
    // From the first whole second whose nearest sample is sample 0 or later.
    for (std::int64_t second = floorDivide(earliest - 1, s_ns_per_second) + 1;; ++second) {
        const std::int64_t time = second * s_ns_per_second;
        if (recorder.ppsLostFrom && time >= recorder.ppsLostFrom->toNanoseconds())
            break;
        const std::int64_t sample = nearestSample(recorder, time);
        if (sample >= count)
            break;
        // The index is not negative, because the loop starts at the first second not before
        // `earliest`; the cast relies on this.
        marks[static_cast<std::size_t>(sample)] = true;
    }
    return marks;
}

} // namespace recordings
