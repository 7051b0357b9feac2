#pragma once

#include "signalcore/processing/StartSynchronisation.h"

#include <cstdint>
#include <vector>

// What the three front searches of a start share: one channel walked by a
// search, with its threshold, its time base and the checks of a first front.
namespace startsync {

inline constexpr std::uint64_t s_no_front = ~std::uint64_t{0};

class SearchSide {
public:
    explicit SearchSide(const SyncChannel& channel);
    // Ends the range at the last sample of the data.
    void limitToData();

    const std::vector<double>& data() const { return m_channel.data; }
    std::uint64_t period() const { return m_channel.period; }
    // Half a period, at least one sample, so that every step moves on.
    std::uint64_t half() const;
    const HighPrecisionTime& sampleTime() const { return m_channel.sampleTime; }
    double threshold() const { return m_threshold; }

    // The time of a sample index and the index of a time (0 before sample 0).
    HighPrecisionTime timeOf(std::uint64_t index) const;
    std::uint64_t indexOf(const HighPrecisionTime& time) const;
    // numerator / denominator of the period duration.
    HighPrecisionTime periodPart(std::int64_t numerator, std::int64_t denominator) const;

    // The threshold: `factor` times the spread between the 1/8 and 7/8
    // quantiles of the samples in [first, end); and the range of levels
    // that a switch is measured against.
    void setThreshold(double factor);
    // A period too short to step through by sixteenths finds no fronts.
    bool searchable() const { return period() >= 16; }
    bool shorterThanPeriod() const { return end < first || end - first < period(); }
    // True when the front is found and its period ends within the range.
    bool holdsPeriodFrom(std::uint64_t front) const;
    // True when the front lies more than half a period before the end.
    bool halfPeriodBeforeEnd(std::uint64_t front) const;

    // The detector's next front at or after `from`; a front it reports
    // before `from` counts as none, so that a search never goes back.
    std::uint64_t detect(const FrontDetector& detector, std::uint64_t from,
                         ProgressCallback& progress) const;
    // The first front at or after `from` that opens a stack: a front in the
    // first period of the data is dropped for the next one when no front
    // follows it a period later, and a front across which the signal level
    // does not change is no switch of the injection.
    std::uint64_t firstFront(const FrontDetector& detector, std::uint64_t from,
                             ProgressCallback& progress) const;
    // The front of the opposite phase half a period after `front`.
    bool nextPhaseFront(const FrontDetector& detector, std::uint64_t front,
                        std::uint64_t& next) const;

    // The first PPS mark in [from, to), s_no_front when there is none.
    std::uint64_t firstMark(std::uint64_t from, std::uint64_t to) const;
    // The mark of the GPS second nearest to `time`: the first mark from half
    // a second before it, s_no_front when there is none.
    std::uint64_t markNearest(const HighPrecisionTime& time) const;

    // The sample range [first, end) searched.
    std::uint64_t first;
    std::uint64_t end;

private:
    std::uint64_t confirmEarlyFront(const FrontDetector& detector, std::uint64_t front,
                                    ProgressCallback& progress) const;
    bool isSwitch(std::uint64_t front) const;

    const SyncChannel& m_channel;
    double m_level_range = 0.0;
    double m_threshold = 0.0;
};

// The dephasing of the PPS marks near a V front: the time of the first V
// mark within a period from `vFront` less the time of the I mark nearest to
// it, so within half a second of zero; zero when either mark is missing.
HighPrecisionTime markDephasing(const SearchSide& v, std::uint64_t vFront, const SearchSide& i);

// A correction of the V clock split into its whole seconds, truncated
// toward zero, and the rest, of the same sign and shorter than a second: a
// V clock that is off by less than a second has no whole-second offset,
// whichever GPS second its PPS marks were paired with.
struct SplitCorrection {
    int seconds = 0;
    HighPrecisionTime rest;
};
SplitCorrection splitCorrection(const HighPrecisionTime& correction);

// The matching tolerance: `factor` times the larger sample time.
HighPrecisionTime matchingTolerance(const SearchSide& v, const SearchSide& i, std::int64_t factor);
// Whether the time ranges of the two sides overlap.
bool rangesOverlap(const SearchSide& v, const SearchSide& i);
// Clears the outputs, resets the progress and brings the ranges of the two
// sides to within half a period of each other at both ends.
void prepare(SearchSide& v, SearchSide& i, FrontPairs& outputs, ProgressCallback& progress);

} // namespace startsync
