/*
 * Searches one recorded channel for the fronts where its signal switches, and gives the times and
 * PPS marks by which two channels are compared. The ranges of both channels are trimmed against
 * each other first, then the threshold and level range are measured over what is left, and the
 * front searches rely on both values. A first front passes through three stages: the detector
 * proposes it, a front within the first period is confirmed by the one a period later, and a
 * comparison of mean levels rejects false ones. A search without result gives s_no_front, which
 * callers must test before using the index.
 */
#include "signalcore/processing/StartFrontSearch.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/processing/Statistics.h"
#include "signalcore/processing/SynchronizedProcessing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace startsync {

namespace {

// A switch moves the signal level by at least this part of the spread
// between the 1/64 and 63/64 quantiles, which holds both polarities even
// when the current is off most of the time: a quarter of it is half the
// step of a current switched on from zero.
constexpr double s_switch_fraction = 0.25;
constexpr std::uint64_t s_level_denominator = 64;
constexpr std::uint64_t s_level_half_width = 31;
// Samples left out on each side of a front, where the level still moves.
constexpr std::uint64_t s_switch_gap = 2;

double meanOf(const std::vector<double>& data, std::uint64_t from, std::uint64_t to) {
    return std::accumulate(data.begin() + static_cast<std::ptrdiff_t>(from),
                           data.begin() + static_cast<std::ptrdiff_t>(to), 0.0) /
           static_cast<double>(to - from);
}

} // namespace

SearchSide::SearchSide(const SyncChannel& channel)
    : first(channel.first), end(channel.end), m_channel(channel) {}

// The end is cut first because the start is then limited to it, so that first <= end <= size holds
// afterwards.
void SearchSide::limitToData() {
    end = std::min<std::uint64_t>(end, data().size());
    first = std::min(first, end);
}

// At least one sample, so that a search position moved on by it advances even for a period of 0 or
// 1.
std::uint64_t SearchSide::half() const {
    return std::max<std::uint64_t>(1, period() / 2);
}

HighPrecisionTime SearchSide::timeOf(std::uint64_t index) const {
    return m_channel.startTime + sampleTime() * static_cast<std::int64_t>(index);
}

// A time before the recording gives sample 0. There is no upper limit: a late time gives an index
// past the end, which the caller has to check.
std::uint64_t SearchSide::indexOf(const HighPrecisionTime& time) const {
    const std::int64_t index = (time - m_channel.startTime) / sampleTime();
    return index < 0 ? 0 : static_cast<std::uint64_t>(index);
}

// Multiplies before dividing to keep the fraction: 3/16 of 100 samples of 1 ms is 300 ms / 16 =
// 18.75 ms.
HighPrecisionTime SearchSide::periodPart(std::int64_t numerator, std::int64_t denominator) const {
    return sampleTime() * (static_cast<std::int64_t>(period()) * numerator) / denominator;
}

// Both quantile bands come from one call over the current range, so the range must be final before
// this runs. The first band scales the detector threshold, the second gives the spread that
// isSwitch compares level steps with.
void SearchSide::setThreshold(double factor) {
    const std::uint64_t to = std::min<std::uint64_t>(end, data().size());
    const auto last = data().begin() + static_cast<std::ptrdiff_t>(to);
    const auto firstSample = data().begin() + static_cast<std::ptrdiff_t>(std::min(first, to));
    const std::vector<ValueAndError> bounds = midQuantileBoundsOfBands(
        firstSample, last,
        {{bandDenominator, bandHalfWidth}, {s_level_denominator, s_level_half_width}});
    m_threshold = factor * (bounds[0].second - bounds[0].first);
    m_level_range = bounds[1].second - bounds[1].first;
}

// The test front <= end must come before the subtraction, which is unsigned and would wrap to a
// huge length.
bool SearchSide::holdsPeriodFrom(std::uint64_t front) const {
    return front != s_no_front && front <= end && end - front >= period();
}

bool SearchSide::halfPeriodBeforeEnd(std::uint64_t front) const {
    return front <= end && end - front >= period() / 2;
}

std::uint64_t SearchSide::detect(const FrontDetector& detector, std::uint64_t from,
                                 ProgressCallback& progress) const {
    if (from >= data().size())
        return s_no_front;
    const std::uint64_t front =
        detector.detect(progress, data(), from, m_threshold, period()).first;
    // An index before the starting sample counts as no front, so that repeated searches only move
    // forward and the loop in firstFront ends.
    return front < from ? s_no_front : front;
}

std::uint64_t SearchSide::firstFront(const FrontDetector& detector, std::uint64_t from,
                                     ProgressCallback& progress) const {
    std::uint64_t front = detect(detector, from, progress);
    while (front != s_no_front) {
        front = confirmEarlyFront(detector, front, progress);
        if (front == s_no_front || isSwitch(front))
            return front;
        // The real switch may follow closely: look again from the next sample.
        front = detect(detector, front + 1, progress);
    }
    return front;
}

// A front in the first period has too little data before it to be relied on alone. With a period
// of 800, a front at 100 is kept if the search from 800 finds one no later than 1000; otherwise
// the search resumes at 200.
std::uint64_t SearchSide::confirmEarlyFront(const FrontDetector& detector, std::uint64_t front,
                                            ProgressCallback& progress) const {
    if (front >= period())
        return front;
    const std::uint64_t next = detect(detector, front + 7 * period() / 8, progress);
    if (next != s_no_front && next - front <= 9 * period() / 8)
        return front;
    return detect(detector, front + std::max<std::uint64_t>(1, period() / 8), progress);
}

// The mean level over a sixteenth of a period after the front against the
// one before it. The detector's half-period difference also rises half a
// period before the first switch that follows silence; there the level
// does not change. A front too close to either end of the data is taken
// as it is.
bool SearchSide::isSwitch(std::uint64_t front) const {
    // With a period of 160 the width is 10: the means cover front - 12 to front - 3 and front + 2
    // to front + 11, so a front needs 12 samples before it and 12 from it on.
    const std::uint64_t width = std::max<std::uint64_t>(1, period() / 16);
    const std::uint64_t size = data().size();
    if (front < s_switch_gap + width || front + s_switch_gap + width > size)
        return true;
    const double before = meanOf(data(), front - s_switch_gap - width, front - s_switch_gap);
    const double after = meanOf(data(), front + s_switch_gap, front + s_switch_gap + width);
    return std::abs(after - before) >= s_switch_fraction * m_level_range;
}

bool SearchSide::nextPhaseFront(const FrontDetector& detector, std::uint64_t front,
                                std::uint64_t& next) const {
    return SynchronizedProcessing::getNextPhaseFront(data(), detector, period(), front, next,
                                                     m_threshold);
}

// The upper limit is cut to the number of flags, so a channel without PPS flags gives s_no_front.
std::uint64_t SearchSide::firstMark(std::uint64_t from, std::uint64_t to) const {
    const std::vector<bool>& pps = m_channel.pps;
    to = std::min<std::uint64_t>(to, pps.size());
    for (std::uint64_t k = from; k < to; ++k) {
        if (pps[k])
            return k;
    }
    return s_no_front;
}

std::uint64_t SearchSide::markNearest(const HighPrecisionTime& time) const {
    const HighPrecisionTime halfSecond = HighPrecisionTime::s_second / 2;
    return firstMark(indexOf(time - halfSecond), end);
}

HighPrecisionTime markDephasing(const SearchSide& v, std::uint64_t vFront, const SearchSide& i) {
    const std::uint64_t vMark = v.firstMark(vFront, vFront + v.period());
    if (vMark == s_no_front)
        return {};
    const HighPrecisionTime vMarkTime = v.timeOf(vMark);
    const std::uint64_t iMark = i.markNearest(vMarkTime);
    return iMark == s_no_front ? HighPrecisionTime() : vMarkTime - i.timeOf(iMark);
}

// Division and remainder both truncate toward zero, so the two parts share the sign of the
// correction: -1.3 s becomes -1 and -0.3 s.
SplitCorrection splitCorrection(const HighPrecisionTime& correction) {
    constexpr std::int64_t second = 1'000'000'000;
    const std::int64_t ns = correction.toNanoseconds();
    SplitCorrection split;
    split.seconds = static_cast<int>(ns / second);
    split.rest = HighPrecisionTime::fromNanoseconds(ns % second);
    return split;
}

HighPrecisionTime matchingTolerance(const SearchSide& v, const SearchSide& i, std::int64_t factor) {
    return std::max(v.sampleTime(), i.sampleTime()) * factor;
}

bool rangesOverlap(const SearchSide& v, const SearchSide& i) {
    return v.timeOf(v.first) <= i.timeOf(i.end) && i.timeOf(i.first) <= v.timeOf(v.end);
}

// Leaves each side at most about half of its own or the other's period beyond the other side,
// enough to keep a front whose partner lies near the edge.
void prepare(SearchSide& v, SearchSide& i, FrontPairs& outputs, ProgressCallback& progress) {
    outputs.first.clear();
    outputs.second.clear();
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    const HighPrecisionTime hV = v.periodPart(1, 2);
    const HighPrecisionTime hI = i.periodPart(1, 2);
    if (v.timeOf(v.first) + hV < i.timeOf(i.first))
        v.first = v.indexOf(i.timeOf(i.first) - hV);
    else if (i.timeOf(i.first) + hI < v.timeOf(v.first))
        i.first = i.indexOf(v.timeOf(v.first) - hI);
    if (v.timeOf(v.end) > i.timeOf(i.end) + hV)
        v.end = v.indexOf(i.timeOf(i.end) + hV);
    else if (i.timeOf(i.end) > v.timeOf(v.end) + hI)
        i.end = i.indexOf(v.timeOf(v.end) + hI);
    // A start that now lies past its end is pulled back, leaving an empty range instead of a
    // reversed one.
    v.first = std::min(v.first, v.end);
    i.first = std::min(i.first, i.end);
}

} // namespace startsync
