#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/processing/StartFrontSearch.h"
#include "signalcore/processing/injection/InjectionStacking.h"

#include <cstdlib>
#include <stdexcept>

namespace injectionsync {

namespace {

using startsync::SearchSide;

// Fronts of V and I that belong together lie within five of the larger
// sample time of each other.
constexpr std::int64_t s_pair_tolerance = 5;

// The search passes for a first pair of fronts, each ended by a pair whose
// times agree once the clocks are reconciled, then the walk from it. A walk
// of two half periods or fewer sends the search on past its end.
class InjectionPairing {
public:
    InjectionPairing(const Recording& v, const Recording& i, const FrontDetector& detector,
                     unsigned char skips, ProgressCallback& progress, Fields& fields)
        : m_v(v.channel), m_i(i.channel), m_detector(detector), m_skips(skips),
          m_progress(progress), m_fields(fields), m_period(fields.period.getPeriod()) {}

    void run(const Recording& v, const Recording& i, bool computeFFT);

private:
    enum class Pass { Paired, Again, Cancelled };

    bool stacked(const Recording& v, const Recording& i, bool computeFFT);
    Pass searchPass();
    Pass detectFronts();
    // A front searched again from `from`: "no front found" when it misses.
    std::uint64_t refind(const SearchSide& side, std::uint64_t from);
    void alignFronts();
    void catchUp(const SearchSide& side, std::uint64_t& front, HighPrecisionTime& time,
                 const HighPrecisionTime& other, std::int64_t near, const char* noOverlap);
    Pass reconcileClocks();
    Pass takeWholeSeconds();
    void takeCorrection(const HighPrecisionTime& correction);
    Pass retryFrom(std::uint64_t vPosition, std::uint64_t iPosition);
    void startStacks();
    bool nextFronts(std::uint64_t& vFront, std::uint64_t& iFront);
    bool bridgeLostV(std::uint64_t& vFront, std::uint64_t& iFront, std::uint64_t iNext);
    bool agree(const HighPrecisionTime& tv, const HighPrecisionTime& ti) const {
        return tv.isEqual(ti + m_expected, m_tolerance);
    }
    HighPrecisionTime periodPart(std::int64_t sixteenths) const {
        return m_period * sixteenths / 16;
    }

    SearchSide m_v;
    SearchSide m_i;
    const FrontDetector& m_detector;
    unsigned char m_skips;
    ProgressCallback& m_progress;
    Fields& m_fields;
    HighPrecisionTime m_period;
    HighPrecisionTime m_tolerance;

    // One value for each side.
    template <class T> struct PerSide {
        T v{};
        T i{};
    };
    // Where the next pass searches, and the pair it is testing with the
    // times of its fronts.
    PerSide<std::uint64_t> m_position;
    PerSide<std::uint64_t> m_front;
    PerSide<HighPrecisionTime> m_time;
    // The offset expected between the V and the I front times.
    HighPrecisionTime m_expected;
    // The V clock correction that brings the fronts of one switch together
    // before the clocks are reconciled: the PPS dephasing at the V front.
    HighPrecisionTime m_shift;
    PpsState m_pps;
    int m_pps_offset = 0;
};

void InjectionPairing::run(const Recording& v, const Recording& i, bool computeFFT) {
    m_fields.noisy = false;
    m_tolerance = startsync::matchingTolerance(m_v, m_i, s_pair_tolerance);
    prepareRanges(m_v, m_i, m_progress);
    m_i.setThreshold(s_i_threshold);
    m_v.setThreshold(s_v_threshold);
    m_position.v = m_v.first;
    m_position.i = m_i.first;
    while (!m_progress.IsCancelled()) {
        m_progress.Step();
        const Pass pass = searchPass();
        if (pass == Pass::Cancelled || (pass == Pass::Paired && stacked(v, i, computeFFT)))
            return;
    }
}

// The walk from the pair found; with too few half periods the search goes
// on after the last front walked.
bool InjectionPairing::stacked(const Recording& v, const Recording& i, bool computeFFT) {
    startStacks();
    walkHalfPeriods(
        m_front.v, m_front.i, true,
        [this](std::uint64_t& vFront, std::uint64_t& iFront) { return nextFronts(vFront, iFront); },
        m_progress, m_fields);
    if (!enoughStacks(m_fields)) {
        m_position.v = m_fields.vStackSamples.back() + m_v.half();
        m_position.i = m_fields.iStackSamples.back() + m_i.half();
        return false;
    }
    finishStacks(v, &i, computeFFT, m_fields);
    return true;
}

InjectionPairing::Pass InjectionPairing::searchPass() {
    const Pass detected = detectFronts();
    if (detected != Pass::Paired)
        return detected;
    alignFronts();
    if (m_progress.IsCancelled())
        return Pass::Cancelled;
    std::uint64_t next = 0;
    if (!m_i.nextPhaseFront(m_detector, m_front.i, next))
        return retryFrom(m_front.v, m_front.i + m_i.half());
    if (!m_v.nextPhaseFront(m_detector, m_front.v, next))
        return retryFrom(m_front.v + m_v.half(), m_front.i);
    return reconcileClocks();
}

InjectionPairing::Pass InjectionPairing::detectFronts() {
    m_front.v = m_v.firstFront(m_detector, m_position.v, m_progress);
    if (m_progress.IsCancelled())
        return Pass::Cancelled;
    if (!m_v.holdsPeriodFrom(m_front.v))
        throw std::domain_error("no V front found");
    m_front.i = m_i.firstFront(m_detector, m_position.i, m_progress);
    if (m_progress.IsCancelled())
        return Pass::Cancelled;
    if (!m_i.holdsPeriodFrom(m_front.i))
        throw std::domain_error("no I front found");
    m_time.v = m_v.timeOf(m_front.v);
    m_time.i = m_i.timeOf(m_front.i);
    // A V clock off by a part of a second puts the V front of a switch that
    // far from its I front: the fronts are brought together on the clock
    // that the PPS marks correct.
    m_shift = startsync::markDephasing(m_v, m_front.v, m_i);
    return Pass::Paired;
}

std::uint64_t InjectionPairing::refind(const SearchSide& side, std::uint64_t from) {
    const std::uint64_t front = side.firstFront(m_detector, from, m_progress);
    if (!side.holdsPeriodFrom(front))
        throw std::domain_error("no front found");
    return front;
}

// The I front is brought to the V front, then the V front to the I front.
void InjectionPairing::alignFronts() {
    catchUp(m_i, m_front.i, m_time.i, m_time.v - m_shift, 7, "i data does not overlap v data");
    catchUp(m_v, m_front.v, m_time.v, m_time.i + m_shift, 3, "v data does not overlap i data");
}

// A front 13/16 of a period or more before the other side's time is
// searched again from half a period before the index of that time (never
// before sample 0); one still more than `near` sixteenths before it, from
// 3/8 of a period later.
void InjectionPairing::catchUp(const SearchSide& side, std::uint64_t& front,
                               HighPrecisionTime& time, const HighPrecisionTime& other,
                               std::int64_t near, const char* noOverlap) {
    if (time + periodPart(13) <= other) {
        const std::uint64_t k = side.indexOf(other);
        if (k >= side.end)
            throw std::runtime_error(noOverlap);
        front = refind(side, std::max(k - std::min(k, side.period() / 2), front + 1));
        time = side.timeOf(front);
    }
    if (time + periodPart(near) < other) {
        front = refind(side, front + std::max<std::uint64_t>(1, 3 * side.period() / 8));
        time = side.timeOf(front);
    }
}

InjectionPairing::Pass InjectionPairing::retryFrom(std::uint64_t vPosition,
                                                   std::uint64_t iPosition) {
    m_position.v = vPosition;
    m_position.i = iPosition;
    return Pass::Again;
}

InjectionPairing::Pass InjectionPairing::reconcileClocks() {
    m_pps_offset = 0;
    m_expected = HighPrecisionTime();
    m_pps = ppsAt(m_v, m_front.v, m_i, m_front.i, m_tolerance);
    if (m_pps.lost) {
        m_expected = absDiff(m_time.v, m_time.i);
    } else {
        m_time.v -= m_pps.dephasing;
        const Pass seconds = takeWholeSeconds();
        if (seconds != Pass::Paired)
            return seconds;
        takeCorrection(m_pps.dephasing + m_expected);
    }
    if (agree(m_time.v, m_time.i))
        return Pass::Paired;
    return retryFrom(m_front.v + m_v.half(), m_front.i + m_i.half());
}

// Fronts that differ by whole seconds differ by the recorders' clocks when
// the offset is small against the period. Above 5/16 of it they are fronts
// of opposite phases; from 3/16 to 5/16 a clock offset cannot be told from
// a shift of the injection itself, and the pair is refused.
InjectionPairing::Pass InjectionPairing::takeWholeSeconds() {
    const HighPrecisionTime d = absDiff(m_time.v, m_time.i);
    const std::int64_t s = d.get_timestamp() + (d.get_nanoseconds() >= 500'000'000 ? 1 : 0);
    if (!d.isEqual(HighPrecisionTime::s_second * s, m_tolerance) || s == 0)
        return Pass::Paired;
    m_pps_offset = static_cast<int>(m_time.i > m_time.v ? -s : s);
    const HighPrecisionTime offset = HighPrecisionTime::s_second * m_pps_offset;
    const bool dephased = m_pps.dephasing != HighPrecisionTime();
    if (d < periodPart(3) || (dephased && std::abs(m_pps_offset) < 2)) {
        Journal::debug() << "PPS offset of " << m_pps_offset << "s detected" << std::endl;
        m_expected = offset;
        return Pass::Paired;
    }
    if (d > periodPart(5)) {
        if (m_time.i > m_time.v)
            return retryFrom(m_front.v + m_v.half(), m_front.i);
        return retryFrom(m_front.v, m_front.i + m_i.half());
    }
    if (m_time.v.isEqual(m_time.i + offset, m_tolerance)) {
        Journal::debug() << "ambiguous PPS offset of " << m_pps_offset << "s detected" << std::endl;
        throw std::domain_error("ambiguous PPS offset");
    }
    return retryFrom(m_front.v + m_v.half(), m_front.i + m_i.half());
}

// The V clock correction as whole seconds toward zero and a dephasing of
// less than a second: a V clock whose PPS marks fall more than half a second
// after the I recorder's pairs them with the I mark of the GPS second before
// and makes up for it with a whole second, which is no offset of its clock.
void InjectionPairing::takeCorrection(const HighPrecisionTime& correction) {
    const startsync::SplitCorrection split = startsync::splitCorrection(correction);
    m_pps_offset = split.seconds;
    m_expected = HighPrecisionTime::s_second * split.seconds;
    m_pps.dephasing = split.rest.isEqual(HighPrecisionTime(), m_tolerance) ? HighPrecisionTime()
                                                                            : split.rest;
    m_time.v = m_v.timeOf(m_front.v) - m_pps.dephasing;
}

void InjectionPairing::startStacks() {
    m_fields.lostPPS = m_pps.lost;
    m_fields.ppsOffsetSeconds = m_pps_offset;
    m_fields.vStartTime = m_v.timeOf(m_front.v) - m_pps.dephasing;
    m_fields.iStartTime = m_i.timeOf(m_front.i);
    decideInjectionType(m_i, m_front.i, m_detector, m_progress, m_fields);
}

bool InjectionPairing::nextFronts(std::uint64_t& vFront, std::uint64_t& iFront) {
    if (!m_v.halfPeriodBeforeEnd(vFront) || !m_i.halfPeriodBeforeEnd(iFront))
        return false;
    if (m_pps.lost)
        m_expected = std::max(m_expected, absDiff(m_time.v, m_time.i));
    std::uint64_t iNext = 0;
    if (!m_i.nextPhaseFront(m_detector, iFront, iNext))
        return false;
    m_time.i = m_i.timeOf(iNext);
    std::uint64_t vNext = 0;
    const bool found = m_v.nextPhaseFront(m_detector, vFront, vNext);
    if (!found || !agree(m_v.timeOf(vNext) - m_pps.dephasing, m_time.i))
        return bridgeLostV(vFront, iFront, iNext);
    m_time.v = m_v.timeOf(vNext) - m_pps.dephasing;
    vFront = vNext;
    iFront = iNext;
    return true;
}

// A V front lost in noise: the V fronts j half periods later are tried
// against the I fronts as many half periods later; the lost boundary is
// placed half a period after the last one.
bool InjectionPairing::bridgeLostV(std::uint64_t& vFront, std::uint64_t& iFront,
                                   std::uint64_t iNext) {
    const std::uint64_t vHalf = m_v.period() / 2;
    for (std::uint64_t j = 1; j <= m_skips; ++j) {
        const std::uint64_t from = vFront + j * vHalf;
        if (from > m_v.end)
            return false;
        std::uint64_t later = 0;
        if (!m_v.nextPhaseFront(m_detector, from, later))
            continue;
        const HighPrecisionTime tv = m_v.timeOf(later) - m_pps.dephasing;
        const HighPrecisionTime ti = m_i.timeOf(iNext + j * (m_i.period() / 2));
        if (agree(tv, ti)) {
            m_time.v = tv;
            m_time.i = ti;
            vFront += vHalf;
            iFront = iNext;
            return true;
        }
    }
    return false;
}

} // namespace

void pairFronts(const Recording& v, const Recording& i, const FrontDetector& detector,
                unsigned char maxHalfPeriodSkips, bool computeFFT, ProgressCallback& progress,
                Fields& fields) {
    InjectionPairing(v, i, detector, maxHalfPeriodSkips, progress, fields).run(v, i, computeFFT);
}

} // namespace injectionsync
