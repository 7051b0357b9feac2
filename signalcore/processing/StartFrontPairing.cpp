#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/processing/StartFrontSearch.h"

#include <cstdlib>
#include <stdexcept>

namespace startsync {

namespace {

// I and V fronts that belong together lie within this many of the larger
// sample time of each other.
constexpr std::int64_t s_tolerance_samples = 5;
constexpr double s_i_threshold = 0.005;
constexpr double s_v_threshold = 0.001;

// The search for a first pair of fronts, the reconciliation of the clocks
// on it, then the collection of the pairs that follow it.
class FrontPairing {
public:
    FrontPairing(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                 unsigned char candidates, int& ppsOffset, ProgressCallback& progress,
                 const HighPrecisionTime* forced)
        : m_v(v), m_i(i), m_detector(detector), m_candidates(candidates), m_pps_offset(ppsOffset),
          m_progress(progress), m_tolerance(matchingTolerance(m_v, m_i, s_tolerance_samples)),
          m_forced(forced) {}

    FrontPairs run();
    PairingClock clock() const { return {m_pps, m_dephasing + m_correction}; }

private:
    enum class Pass { Paired, Again, End };

    Pass searchPass();
    bool detectPair();
    bool realignI();
    bool realignV();
    bool holdsPair() const {
        return m_v.holdsPeriodFrom(m_v_front) && m_i.holdsPeriodFrom(m_i_front);
    }
    Pass reconcileClocks();
    bool takeWholeSecondOffset();
    void takeCorrection(const HighPrecisionTime& correction);
    void collect();
    bool advance();
    bool bridgeLostFronts(std::uint64_t iNext);
    void record();
    bool matches(const HighPrecisionTime& tv, const HighPrecisionTime& ti) const {
        return tv.isEqual(ti + m_correction, m_tolerance);
    }

    SearchSide m_v;
    SearchSide m_i;
    const FrontDetector& m_detector;
    unsigned char m_candidates;
    int& m_pps_offset;
    ProgressCallback& m_progress;
    HighPrecisionTime m_tolerance;
    const HighPrecisionTime* m_forced;

    std::uint64_t m_v_position = 0;
    std::uint64_t m_i_position = 0;
    std::uint64_t m_v_front = 0;
    std::uint64_t m_i_front = 0;
    HighPrecisionTime m_tv;
    HighPrecisionTime m_ti;
    // The correction of the V clock against the I clock, and the PPS
    // dephasing taken off the V front times.
    HighPrecisionTime m_correction;
    HighPrecisionTime m_dephasing;
    // The V clock correction that brings the fronts of one switch together
    // before the clocks are reconciled: the PPS dephasing at the V front.
    HighPrecisionTime m_shift;
    bool m_pps = false;
    FrontPairs m_outputs;
};

FrontPairs FrontPairing::run() {
    m_v.limitToData();
    m_i.limitToData();
    if (m_v.shorterThanPeriod() || m_i.shorterThanPeriod())
        throw std::domain_error("data contain less than a period");
    if (!rangesOverlap(m_v, m_i))
        throw std::domain_error("v and i data does not overlap");
    prepare(m_v, m_i, m_outputs, m_progress);
    if (!m_v.searchable() || !m_i.searchable())
        return m_outputs;
    m_i.setThreshold(s_i_threshold);
    m_v.setThreshold(s_v_threshold);
    m_pps_offset = 0;
    m_v_position = m_v.first;
    m_i_position = m_i.first;
    while (!m_progress.IsCancelled()) {
        m_progress.Step();
        const Pass pass = searchPass();
        if (pass == Pass::End)
            break;
        if (pass == Pass::Again)
            continue;
        collect();
        if (m_outputs.first.size() > 3 || m_progress.IsCancelled())
            break;
        // Too few pairs: search again after the last one.
        m_outputs = {};
        m_v_position = m_v_front + m_v.half();
        m_i_position = m_i_front + m_i.half();
    }
    return m_outputs;
}

FrontPairing::Pass FrontPairing::searchPass() {
    if (!detectPair() || m_progress.IsCancelled())
        return Pass::End;
    std::uint64_t next = 0;
    if (!m_i.nextPhaseFront(m_detector, m_i_front, next)) {
        m_i_position = m_i_front + m_i.half();
        return Pass::Again;
    }
    if (!m_v.nextPhaseFront(m_detector, m_v_front, next)) {
        m_v_position = m_v_front + m_v.half();
        return Pass::Again;
    }
    return reconcileClocks();
}

bool FrontPairing::detectPair() {
    m_v_front = m_v.firstFront(m_detector, m_v_position, m_progress);
    m_i_front = m_i.firstFront(m_detector, m_i_position, m_progress);
    if (!holdsPair())
        return false;
    m_tv = m_v.timeOf(m_v_front);
    m_ti = m_i.timeOf(m_i_front);
    // A V clock off by a part of a second puts the V front of a switch that
    // far from its I front: the fronts are brought together on the clock
    // that the PPS marks correct.
    m_shift = m_forced ? *m_forced : markDephasing(m_v, m_v_front, m_i);
    return realignI() && realignV();
}

// An I front far before the V front is searched again near the V front.
bool FrontPairing::realignI() {
    if (m_ti + m_i.periodPart(13, 16) <= m_tv - m_shift) {
        const std::uint64_t index = m_i.indexOf(m_tv - m_shift);
        if (index >= m_i.end)
            return false;
        const std::uint64_t from = index - std::min(index, m_i.period() / 2);
        m_i_front = m_i.firstFront(m_detector, std::max(from, m_i_front + 1), m_progress);
        if (!holdsPair())
            return false;
        m_ti = m_i.timeOf(m_i_front);
    }
    if (m_ti + m_i.periodPart(7, 16) < m_tv - m_shift) {
        m_i_front = m_i.firstFront(
            m_detector, m_i_front + std::max<std::uint64_t>(1, 3 * m_i.period() / 8), m_progress);
        if (!holdsPair())
            return false;
        m_ti = m_i.timeOf(m_i_front);
    }
    return true;
}

// A V front far before the I front is searched again near the I front.
bool FrontPairing::realignV() {
    if (m_tv - m_shift + m_v.periodPart(13, 16) <= m_ti) {
        const std::uint64_t index = m_v.indexOf(m_ti + m_shift);
        if (index >= m_v.end)
            return false;
        const std::uint64_t from = index - std::min(index, m_v.period() / 2);
        m_v_front = m_v.firstFront(m_detector, std::max(from, m_v_front + 1), m_progress);
        if (!holdsPair())
            return false;
        m_tv = m_v.timeOf(m_v_front);
    }
    if (m_tv - m_shift + m_v.periodPart(3, 16) < m_ti) {
        m_v_front = m_v.firstFront(
            m_detector, m_v_front + std::max<std::uint64_t>(1, 3 * m_v.period() / 8), m_progress);
        if (!holdsPair())
            return false;
        m_tv = m_v.timeOf(m_v_front);
    }
    return true;
}

FrontPairing::Pass FrontPairing::reconcileClocks() {
    m_pps_offset = 0;
    m_correction = HighPrecisionTime();
    m_dephasing = HighPrecisionTime();
    const std::uint64_t vMark = m_v.firstMark(m_v_front, m_v_front + m_v.period());
    m_pps = vMark != s_no_front && m_i.firstMark(m_i_front, m_i_front + m_i.period()) != s_no_front;
    if (!m_pps) {
        m_correction = absDiff(m_tv, m_ti);
    } else if (m_forced) {
        takeCorrection(*m_forced);
    } else {
        m_dephasing = markDephasing(m_v, m_v_front, m_i);
        if (!m_dephasing.isEqual(HighPrecisionTime(), m_tolerance)) {
            Journal::debug() << "PPS dephasing of " << m_dephasing.toSeconds() << "s detected"
                             << std::endl;
            m_tv -= m_dephasing;
        } else {
            m_dephasing = HighPrecisionTime();
        }
        if (!takeWholeSecondOffset())
            return Pass::Again;
        takeCorrection(m_dephasing + m_correction);
    }
    if (matches(m_tv, m_ti))
        return Pass::Paired;
    m_v_position = m_v_front + m_v.half();
    return Pass::Again;
}

// With PPS on both sides the fronts differ by whole seconds of clock
// offset. An offset below 3/16 of a period is taken; one above 5/16 pairs
// a front with the wrong one, so the earlier side moves on by half a
// period. Between the two it cannot be told from a dephasing of the
// injection itself: refused. False when a position moved.
bool FrontPairing::takeWholeSecondOffset() {
    const HighPrecisionTime delta = absDiff(m_ti, m_tv);
    const std::int64_t s = delta.get_timestamp() + (delta.get_nanoseconds() >= 500'000'000 ? 1 : 0);
    if (!delta.isEqual(HighPrecisionTime::s_second * s, m_tolerance))
        return true;
    const int offset = static_cast<int>(m_ti > m_tv ? -s : s);
    m_pps_offset = offset;
    if (s == 0)
        return true;
    const bool dephased = m_dephasing != HighPrecisionTime();
    if (delta < m_v.periodPart(3, 16) || (dephased && std::abs(offset) < 2)) {
        Journal::debug() << "PPS offset of " << offset << "s detected" << std::endl;
        m_correction = HighPrecisionTime::s_second * offset;
        return true;
    }
    if (delta > m_v.periodPart(5, 16)) {
        if (m_ti > m_tv)
            m_v_position = m_v_front + m_v.half();
        else
            m_i_position = m_i_front + m_i.half();
        return false;
    }
    Journal::debug() << "ambiguous PPS offset of " << offset << "s detected" << std::endl;
    throw std::domain_error("ambiguous PPS offset");
}

// The V clock correction as whole seconds toward zero and a dephasing of
// less than a second: a V clock whose PPS marks fall more than half a second
// after the I recorder's pairs them with the I mark of the GPS second before
// and makes up for it with a whole second, which is no offset of its clock.
void FrontPairing::takeCorrection(const HighPrecisionTime& correction) {
    const SplitCorrection split = splitCorrection(correction);
    m_pps_offset = split.seconds;
    m_correction = HighPrecisionTime::s_second * split.seconds;
    m_dephasing = split.rest.isEqual(HighPrecisionTime(), m_tolerance) ? HighPrecisionTime()
                                                                        : split.rest;
    m_tv = m_v.timeOf(m_v_front) - m_dephasing;
}

void FrontPairing::collect() {
    m_outputs = {};
    m_tv = m_v.timeOf(m_v_front) - m_dephasing;
    m_ti = m_i.timeOf(m_i_front);
    if (matches(m_tv, m_ti)) {
        while (!m_progress.IsCancelled()) {
            m_progress.Step();
            if (!advance())
                break;
        }
    }
    record();
}

// Moves the current pair on by half a period; false at the end of the run.
bool FrontPairing::advance() {
    if (!m_v.halfPeriodBeforeEnd(m_v_front) || !m_i.halfPeriodBeforeEnd(m_i_front))
        return false;
    if (!m_pps)
        m_correction = std::max(m_correction, absDiff(m_tv, m_ti));
    std::uint64_t iNext = 0;
    if (!m_i.nextPhaseFront(m_detector, m_i_front, iNext))
        return false;
    m_ti = m_i.timeOf(iNext);
    std::uint64_t vNext = 0;
    if (m_v.nextPhaseFront(m_detector, m_v_front, vNext)) {
        const HighPrecisionTime tv = m_v.timeOf(vNext) - m_dephasing;
        if (matches(tv, m_ti)) {
            m_tv = tv;
            record();
            m_v_front = vNext;
            m_i_front = iNext;
            return true;
        }
    }
    return bridgeLostFronts(iNext);
}

// A V front lost in noise: the next ones, up to the candidate count, are
// tried against the I fronts the same number of half periods later.
bool FrontPairing::bridgeLostFronts(std::uint64_t iNext) {
    for (std::uint64_t k = 1; k <= m_candidates; ++k) {
        const std::uint64_t candidate = m_v_front + k * (m_v.period() / 2);
        if (candidate > m_v.end)
            return false;
        std::uint64_t vNext = 0;
        if (!m_v.nextPhaseFront(m_detector, candidate, vNext))
            continue;
        const HighPrecisionTime tv = m_v.timeOf(vNext) - m_dephasing;
        const HighPrecisionTime ti = m_i.timeOf(iNext + k * (m_i.period() / 2));
        if (matches(tv, ti)) {
            record();
            m_i_front = iNext;
            m_v_front += m_v.period() / 2;
            m_tv = tv;
            m_ti = ti;
            return true;
        }
    }
    return false;
}

void FrontPairing::record() {
    m_outputs.first.push_back(m_i_front);
    m_outputs.second.push_back(m_v_front);
}

} // namespace

FrontPairs pairFronts(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                      unsigned char candidates, int& ppsOffset, ProgressCallback& progress) {
    return pairFronts(v, i, detector, candidates, ppsOffset, progress, nullptr, nullptr);
}

FrontPairs pairFronts(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                      unsigned char candidates, int& ppsOffset, ProgressCallback& progress,
                      const HighPrecisionTime* forced, PairingClock* clock) {
    FrontPairing pairing(v, i, detector, candidates, ppsOffset, progress, forced);
    FrontPairs pairs = pairing.run();
    if (clock)
        *clock = pairing.clock();
    return pairs;
}

} // namespace startsync
