/*
 * Converts between sample indexes, times and stack numbers over an ascending list of fronts.
 * timeOf goes from a sample to a time by adding whole sample times to the start, and stackIndex
 * goes back by dividing the elapsed time and searching the list. No state is kept between calls;
 * bad indexes and sums throw, while a time outside the stacks is an ordinary answer, s_no_stack.
 */
#include "signalcore/processing/StackBoundaries.h"

#include "signalcore/model/CheckedAccess.h"
#include "signalcore/model/CheckedTime.h"

#include <algorithm>
#include <stdexcept>

namespace stackboundaries {

namespace {

const char* const s_time_overflow = "stack time out of range";

} // namespace

std::uint64_t firstFront(const std::vector<std::uint64_t>& samples) {
    return checkedAt(samples, 0);
}

std::uint64_t lastFront(const std::vector<std::uint64_t>& samples) {
    if (samples.empty())
        throw std::out_of_range("invalid vector subscript");
    return samples.back();
}

std::uint64_t samplesAfter(std::uint64_t sample, std::uint64_t count) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(sample, count, &sum))
        throw std::overflow_error("stack stop sample out of range");
    return sum;
}

HighPrecisionTime timeOf(std::uint64_t sample, const std::vector<std::uint64_t>& samples,
                         const HighPrecisionTime& start, const HighPrecisionTime& sampleTime) {
    const std::uint64_t first = firstFront(samples);
    // The unsigned difference below would wrap to a huge count for a sample before the first
    // front.
    if (sample < first)
        throw std::logic_error("stack sample before the first stack");
    return checkedSum(start, checkedTimes(sampleTime, sample - first, s_time_overflow),
                      s_time_overflow);
}

std::uint64_t stackIndex(const std::vector<std::uint64_t>& samples, const HighPrecisionTime& start,
                         const HighPrecisionTime& sampleTime, const HighPrecisionTime& t) {
    if (samples.empty())
        return s_no_stack;
    // Whole samples after the first front; none, or a sum past the sample
    // range, is in no stack.
    const std::int64_t elapsed = (t - start) / sampleTime;
    std::uint64_t target = 0;
    if (elapsed <= 0 ||
        __builtin_add_overflow(samples.front(), static_cast<std::uint64_t>(elapsed), &target))
        return s_no_stack;
    // With fronts 100, 200 and 300, target 200 finds position 1 and gives stack 0, target 201
    // finds position 2 and gives stack 1, and 301 finds the end.
    const auto found = std::lower_bound(samples.begin(), samples.end(), target);
    if (found == samples.end() || found == samples.begin())
        return s_no_stack;
    return static_cast<std::uint64_t>(found - samples.begin()) - 1;
}

} // namespace stackboundaries
