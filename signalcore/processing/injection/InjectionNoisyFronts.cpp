#include "commonkit/ProgressCallback.h"
#include "signalcore/processing/StartFrontSearch.h"
#include "signalcore/processing/injection/InjectionStacking.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace injectionsync {

namespace {

using startsync::s_no_front;
using startsync::SearchSide;

// The I wave alone tolerates a wider dephasing before it reports it.
constexpr std::int64_t s_tolerance_samples = 20;

// The I fronts, each V front placed at the V index of its I front's time;
// the V samples are never searched.
class IWavePlacement {
public:
    IWavePlacement(const Recording& v, const Recording& i, const FrontDetector& detector,
                   ProgressCallback& progress, Fields& fields)
        : m_v(v.channel), m_i(i.channel), m_detector(detector), m_progress(progress),
          m_fields(fields),
          m_ratio(i.channel.sampleTime.toSeconds() / v.channel.sampleTime.toSeconds()),
          m_v_origin(std::trunc((v.channel.startTime - i.channel.startTime).toSeconds() /
                                v.channel.sampleTime.toSeconds())) {}

    void run(const Recording& v, const Recording& i, bool computeFFT);

private:
    // A V clock off by a part of a second shows it in its PPS marks at the
    // first fronts: the V fronts are placed on the V clock so corrected.
    void correctByMarks(std::uint64_t vFront, std::uint64_t iFront);
    // The V index of I index `i`: none before V sample 0, s_no_front past
    // the V range.
    std::optional<std::uint64_t> vIndexOf(std::uint64_t i) const;
    // The first I front from `from` on that falls at or after V sample 0.
    std::uint64_t firstIFront(std::uint64_t from);
    void startStacks(std::uint64_t vFront, std::uint64_t iFront);
    bool nextFronts(std::uint64_t& vFront, std::uint64_t& iFront) const;

    SearchSide m_v;
    SearchSide m_i;
    const FrontDetector& m_detector;
    ProgressCallback& m_progress;
    Fields& m_fields;
    double m_ratio;
    double m_v_origin;
    bool m_corrected = false;
};

void IWavePlacement::run(const Recording& v, const Recording& i, bool computeFFT) {
    m_fields.noisy = true;
    m_fields.ppsOffsetSeconds = 0;
    prepareRanges(m_v, m_i, m_progress);
    m_i.setThreshold(s_i_threshold);
    std::uint64_t iFront = firstIFront(m_i.first);
    while (!m_progress.IsCancelled()) {
        if (!m_i.holdsPeriodFrom(iFront))
            throw std::domain_error("no I front found");
        std::uint64_t vFront = *vIndexOf(iFront);
        if (!m_corrected && m_v.holdsPeriodFrom(vFront)) {
            correctByMarks(vFront, iFront);
            vFront = vIndexOf(iFront).value_or(s_no_front);
        }
        if (!m_v.holdsPeriodFrom(vFront))
            throw std::domain_error("no V front found");
        startStacks(vFront, iFront);
        walkHalfPeriods(
            vFront, iFront, true,
            [this](std::uint64_t& vNext, std::uint64_t& iNext) { return nextFronts(vNext, iNext); },
            m_progress, m_fields);
        if (enoughStacks(m_fields)) {
            finishStacks(v, &i, computeFFT, m_fields);
            return;
        }
        if (m_progress.IsCancelled())
            return;
        // Too few half periods: search on after the last front walked.
        iFront = firstIFront(m_fields.iStackSamples.back() + m_i.half());
    }
}

void IWavePlacement::correctByMarks(std::uint64_t vFront, std::uint64_t iFront) {
    m_corrected = true;
    const PpsState pps = ppsAt(m_v, vFront, m_i, iFront,
                               startsync::matchingTolerance(m_v, m_i, s_tolerance_samples));
    if (pps.lost || pps.dephasing == HighPrecisionTime())
        return;
    m_v_origin = std::trunc((m_v.timeOf(0) - m_i.timeOf(0) - pps.dephasing).toSeconds() /
                            m_v.sampleTime().toSeconds());
}

std::optional<std::uint64_t> IWavePlacement::vIndexOf(std::uint64_t i) const {
    const double index = std::trunc(static_cast<double>(i) * m_ratio - m_v_origin);
    if (!(index >= 0.0))
        return std::nullopt;
    if (index > static_cast<double>(m_v.end))
        return s_no_front;
    return static_cast<std::uint64_t>(index);
}

// An I front earlier than the V recording has no V front: the next one is
// taken, so that the placement never reads before V sample 0.
std::uint64_t IWavePlacement::firstIFront(std::uint64_t from) {
    std::uint64_t front = m_i.firstFront(m_detector, from, m_progress);
    if (!m_i.holdsPeriodFrom(front) || vIndexOf(front))
        return front;
    const std::uint64_t vStart = m_i.indexOf(m_v.timeOf(0));
    return m_i.firstFront(m_detector, std::max(front + 1, vStart), m_progress);
}

void IWavePlacement::startStacks(std::uint64_t vFront, std::uint64_t iFront) {
    const PpsState pps = ppsAt(m_v, vFront, m_i, iFront,
                               startsync::matchingTolerance(m_v, m_i, s_tolerance_samples));
    m_fields.lostPPS = pps.lost;
    m_fields.vStartTime = m_v.timeOf(vFront) - pps.dephasing;
    m_fields.iStartTime = m_i.timeOf(iFront);
    decideInjectionType(m_i, iFront, m_detector, m_progress, m_fields);
}

bool IWavePlacement::nextFronts(std::uint64_t& vFront, std::uint64_t& iFront) const {
    if (!m_v.halfPeriodBeforeEnd(vFront) || !m_i.halfPeriodBeforeEnd(iFront))
        return false;
    std::uint64_t iNext = 0;
    if (!m_i.nextPhaseFront(m_detector, iFront, iNext))
        return false;
    const std::optional<std::uint64_t> vNext = vIndexOf(iNext);
    if (!vNext || *vNext > m_v.end)
        return false;
    vFront = *vNext;
    iFront = iNext;
    return true;
}

} // namespace

void placeFrontsFromI(const Recording& v, const Recording& i, const FrontDetector& detector,
                      bool computeFFT, ProgressCallback& progress, Fields& fields) {
    IWavePlacement(v, i, detector, progress, fields).run(v, i, computeFFT);
}

} // namespace injectionsync
