#include "viewer/document/csvexport/CurrentSampleSearch.h"

#include "commonkit/ProgressWindow.h"

#include <cstdint>

namespace {

// Instant minus sample time, in seconds: at or below the first bound the
// sample lies too late, above the second too early.
constexpr double s_sample_too_late = -1.1574074074074074e-7; // -0.01 / 86 400
constexpr double s_sample_too_early = 5.787037037037037e-8;  // 0.005 / 86 400

} // namespace

CurrentSampleSearch::CurrentSampleSearch(const HighPrecisionTime& startTime,
                                         const HighPrecisionTime& sampleTime,
                                         std::size_t sampleCount)
    : m_startTime(startTime), m_sampleTime(sampleTime), m_sampleCount(sampleCount) {}

std::optional<std::size_t> CurrentSampleSearch::find(const HighPrecisionTime& instant,
                                                     const ProgressWindow& window) {
    HighPrecisionTime sampleTime = timeOf(m_next);
    for (std::size_t sample = m_next; sample < m_sampleCount; ++sample) {
        if (window.IsCancelled()) {
            return std::nullopt;
        }
        const double difference = (instant - sampleTime).toSeconds();
        if (difference <= s_sample_too_late) {
            return std::nullopt;
        }
        if (difference <= s_sample_too_early) {
            m_next = sample;
            return sample;
        }
        // Too early for this instant, and so for every later one.
        m_next = sample + 1;
        sampleTime += m_sampleTime;
    }
    return std::nullopt;
}

HighPrecisionTime CurrentSampleSearch::timeOf(std::size_t sample) const {
    return m_startTime + m_sampleTime * static_cast<std::int64_t>(sample);
}
