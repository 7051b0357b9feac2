#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/processing/StartFrontSearch.h"

#include <algorithm>
#include <cmath>

namespace startsync {

namespace {

// The noisy form tolerates a wider dephasing before it reports it.
constexpr std::int64_t s_tolerance_samples = 20;
constexpr double s_i_threshold = 0.005;

// The I fronts with the V indices of their absolute times.
class NoisyPlacement {
public:
    NoisyPlacement(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                   ProgressCallback& progress, const HighPrecisionTime* forced)
        : m_v(v), m_i(i), m_detector(detector), m_progress(progress), m_forced(forced),
          m_ratio(i.sampleTime.toSeconds() / v.sampleTime.toSeconds()) {
        setCorrection(forced ? *forced : HighPrecisionTime());
    }

    FrontPairs run();
    PairingClock clock() const { return {m_pps, m_correction}; }

private:
    // The V index of I index i; false when it lies before V sample 0.
    bool vIndexOf(std::uint64_t i, std::uint64_t& v) const;
    // The first I front from `from` on whose period fits on both sides.
    bool placeFirst(std::uint64_t from);
    void reportDephasing() const;
    void collect();
    // The V clock reads the time of an I sample plus `correction`.
    void setCorrection(const HighPrecisionTime& correction) {
        m_correction = correction;
        m_v_origin = std::trunc((m_v_start - m_i_start - correction).toSeconds() /
                                m_v.sampleTime().toSeconds());
    }
    // Whether both recorders mark their PPS within a period of the fronts.
    bool marksAt(std::uint64_t vFront, std::uint64_t iFront) const {
        return m_v.firstMark(vFront, vFront + m_v.period()) != s_no_front &&
               m_i.firstMark(iFront, iFront + m_i.period()) != s_no_front;
    }

    SearchSide m_v;
    SearchSide m_i;
    const FrontDetector& m_detector;
    ProgressCallback& m_progress;
    const HighPrecisionTime* m_forced;
    HighPrecisionTime m_v_start = m_v.timeOf(0);
    HighPrecisionTime m_i_start = m_i.timeOf(0);
    HighPrecisionTime m_correction;
    bool m_pps = false;
    double m_v_origin = 0.0;
    double m_ratio;
    std::uint64_t m_i_front = 0;
    std::uint64_t m_v_front = 0;
    FrontPairs m_outputs;
};

FrontPairs NoisyPlacement::run() {
    m_i.limitToData();
    m_outputs = {};
    m_progress.SetRange(100, 0, 1);
    m_progress.SetPos(0);
    if (m_v.shorterThanPeriod() || m_i.shorterThanPeriod() || !rangesOverlap(m_v, m_i))
        return m_outputs;
    prepare(m_v, m_i, m_outputs, m_progress);
    if (!m_i.searchable() || !m_v.searchable())
        return m_outputs;
    m_i.setThreshold(s_i_threshold);
    std::uint64_t from = m_i.first;
    // A V clock off by a part of a second shows it in its PPS marks: the V
    // fronts are placed on the V clock so corrected (the whole seconds of a
    // forced correction come from another test).
    if (placeFirst(from)) {
        m_pps = marksAt(m_v_front, m_i_front);
        if (m_pps && !m_forced) {
            const HighPrecisionTime dephasing = markDephasing(m_v, m_v_front, m_i);
            if (!dephasing.isEqual(HighPrecisionTime(),
                                   matchingTolerance(m_v, m_i, s_tolerance_samples)))
                setCorrection(dephasing);
        }
    }
    while (!m_progress.IsCancelled() && placeFirst(from)) {
        reportDephasing();
        collect();
        if (m_outputs.first.size() > 3 || m_progress.IsCancelled())
            return m_outputs;
        m_outputs = {};
        from = m_i_front + m_i.half();
    }
    return m_outputs;
}

bool NoisyPlacement::vIndexOf(std::uint64_t i, std::uint64_t& v) const {
    const double index = std::trunc(static_cast<double>(i) * m_ratio - m_v_origin);
    if (!(index >= 0.0) || index >= static_cast<double>(m_v.end))
        return false;
    v = static_cast<std::uint64_t>(index);
    return true;
}

// An I front whose V index falls before V sample 0 gives way to the next,
// half a period later. The detector reports a front only from a few
// samples before it on, so the search for it starts 7/16 of a period on.
bool NoisyPlacement::placeFirst(std::uint64_t from) {
    while (!m_progress.IsCancelled()) {
        m_i_front = m_i.firstFront(m_detector, from, m_progress);
        if (!m_i.holdsPeriodFrom(m_i_front))
            return false;
        if (vIndexOf(m_i_front, m_v_front))
            return m_v.holdsPeriodFrom(m_v_front);
        from = m_i_front + std::max<std::uint64_t>(1, 7 * m_i.period() / 16);
    }
    return false;
}

// The dephasing that the PPS marks show at the first front placed.
void NoisyPlacement::reportDephasing() const {
    if (!marksAt(m_v_front, m_i_front))
        return;
    const HighPrecisionTime dephasing = markDephasing(m_v, m_v_front, m_i);
    if (!dephasing.isEqual(HighPrecisionTime(), matchingTolerance(m_v, m_i, s_tolerance_samples)))
        Journal::debug() << "PPS dephasing of " << dephasing.toSeconds() << "s detected"
                         << std::endl;
}

void NoisyPlacement::collect() {
    std::uint64_t next = 0;
    std::uint64_t vNext = 0;
    while (!m_progress.IsCancelled()) {
        m_progress.Step();
        if (!m_v.halfPeriodBeforeEnd(m_v_front) || !m_i.halfPeriodBeforeEnd(m_i_front) ||
            !m_i.nextPhaseFront(m_detector, m_i_front, next) || !vIndexOf(next, vNext))
            break;
        m_outputs.first.push_back(m_i_front);
        m_outputs.second.push_back(m_v_front);
        m_i_front = next;
        m_v_front = vNext;
    }
    m_outputs.first.push_back(m_i_front);
    m_outputs.second.push_back(m_v_front);
}

} // namespace

FrontPairs placeFrontsFromI(const SyncChannel& v, const SyncChannel& i,
                            const FrontDetector& detector, int& ppsOffset,
                            ProgressCallback& progress) {
    return placeFrontsFromI(v, i, detector, ppsOffset, progress, nullptr, nullptr);
}

FrontPairs placeFrontsFromI(const SyncChannel& v, const SyncChannel& i,
                            const FrontDetector& detector, int& ppsOffset,
                            ProgressCallback& progress, const HighPrecisionTime* forced,
                            PairingClock* clock) {
    ppsOffset = 0;
    NoisyPlacement placement(v, i, detector, progress, forced);
    FrontPairs pairs = placement.run();
    if (clock)
        *clock = placement.clock();
    return pairs;
}

} // namespace startsync
