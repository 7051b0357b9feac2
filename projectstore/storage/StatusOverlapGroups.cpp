#include "projectstore/storage/StatusOverlapGroups.h"

#include "platform/chronokit/HighPrecisionTime.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

constexpr HighPrecisionTime s_first_instant =
    HighPrecisionTime::fromNanoseconds(std::numeric_limits<std::int64_t>::min());
constexpr HighPrecisionTime s_last_instant =
    HighPrecisionTime::fromNanoseconds(std::numeric_limits<std::int64_t>::max());

struct Interval {
    HighPrecisionTime begin;
    HighPrecisionTime end;

    bool meets(const Interval& other) const { return begin <= other.end && end >= other.begin; }
    Interval intersection(const Interval& other) const {
        return {std::max(begin, other.begin), std::min(end, other.end)};
    }
};

// start + nSample x sampleTime, exact to the nanosecond. The time type's own
// product and sum wrap silently, so they are taken on its nanosecond counts
// with overflow checks: an end past the time type is held at its last (or,
// for a negative sample time, first) instant. Every start lies inside the
// time type, so the held end compares with every start, and with every
// other end in a narrowing, as the exact end would.
HighPrecisionTime afterSamples(const HighPrecisionTime& start, const HighPrecisionTime& sampleTime,
                               std::uint64_t nSample) {
    std::int64_t duration = 0;
    std::int64_t end = 0;
    if (__builtin_mul_overflow(sampleTime.toNanoseconds(), nSample, &duration) ||
        __builtin_add_overflow(start.toNanoseconds(), duration, &end))
        return sampleTime < HighPrecisionTime() ? s_first_instant : s_last_instant;
    return HighPrecisionTime::fromNanoseconds(end);
}

// A negative sample time (only a damaged row has one) puts the end before
// the start: the interval then runs from the end to the start.
Interval intervalOf(const ids_time_t& status) {
    const HighPrecisionTime start(status.start_time_s, status.start_time_ns);
    const HighPrecisionTime sampleTime(status.sample_time_s, status.sample_time_ns);
    const HighPrecisionTime end = afterSamples(start, sampleTime, status.n_sample);
    return {std::min(start, end), std::max(start, end)};
}

std::set<std::uint64_t> greedyGroup(const std::vector<ids_time_t>& summaries,
                                    const std::vector<Interval>& intervals, std::size_t first) {
    std::set<std::uint64_t> group{summaries[first].ID};
    Interval window = intervals[first];
    for (std::size_t other = 0; other < intervals.size(); ++other) {
        if (other == first || !window.meets(intervals[other]))
            continue;
        group.insert(summaries[other].ID);
        window = window.intersection(intervals[other]);
    }
    return group;
}

bool contains(const std::set<std::uint64_t>& outer, const std::set<std::uint64_t>& inner) {
    return std::includes(outer.begin(), outer.end(), inner.begin(), inner.end());
}

// Greedy groups of closed intervals are equal or neither holds the other
// (every status of the larger shares the instants of the smaller and would
// have joined it), so this keeps one of equal groups.
void addGroup(std::vector<std::set<std::uint64_t>>& groups, std::set<std::uint64_t> group) {
    for (std::set<std::uint64_t>& earlier : groups) {
        if (contains(group, earlier))
            return;
        if (contains(earlier, group)) {
            earlier = std::move(group);
            return;
        }
    }
    groups.push_back(std::move(group));
}

} // namespace

std::vector<std::set<std::uint64_t>> statusOverlapGroups(const std::vector<ids_time_t>& summaries) {
    std::vector<Interval> intervals;
    intervals.reserve(summaries.size());
    for (const ids_time_t& status : summaries)
        intervals.push_back(intervalOf(status));
    std::vector<std::set<std::uint64_t>> groups;
    for (std::size_t first = 0; first < summaries.size(); ++first)
        addGroup(groups, greedyGroup(summaries, intervals, first));
    return groups;
}
