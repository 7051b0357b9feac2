#include "signalcore/model/InjectionAnalysisScheme.h"

#include "signalcore/model/CheckedTime.h"

namespace {

// Counts come from stored results and settings.
const char* const s_out_of_range = "IP window boundary out of range";

std::vector<HighPrecisionTime> scaled(const std::vector<std::uint64_t>& counts,
                                      const HighPrecisionTime& unit) {
    std::vector<HighPrecisionTime> durations;
    durations.reserve(counts.size());
    for (std::uint64_t count : counts)
        durations.push_back(checkedTimes(unit, count, s_out_of_range));
    return durations;
}

}  // namespace

InjectionAnalysisScheme::InjectionAnalysisScheme(const std::vector<HighPrecisionTime>& boundaries) {
    m_windows.reserve(boundaries.size());
    for (const HighPrecisionTime& boundary : boundaries)
        append(boundary);
    m_windows.shrink_to_fit();
}

InjectionAnalysisScheme::InjectionAnalysisScheme(const std::vector<std::uint64_t>& counts,
                                                 const HighPrecisionTime& unit)
    : InjectionAnalysisScheme(scaled(counts, unit)) {}

InjectionAnalysisScheme InjectionAnalysisScheme::fromIntervals(
    const std::vector<HighPrecisionTime>& intervals) {
    InjectionAnalysisScheme scheme;
    if (intervals.empty())
        return scheme;
    scheme.m_windows.reserve(intervals.size());
    scheme.m_windows.push_back(intervals.front());
    for (auto it = intervals.begin() + 1; it != intervals.end(); ++it)
        if (*it != HighPrecisionTime())
            scheme.m_windows.push_back(checkedSum(scheme.m_windows.back(), *it, s_out_of_range));
    scheme.m_windows.shrink_to_fit();
    return scheme;
}

InjectionAnalysisScheme InjectionAnalysisScheme::fromIntervals(const std::vector<std::uint64_t>& counts,
                                                               const HighPrecisionTime& unit) {
    return fromIntervals(scaled(counts, unit));
}

std::vector<std::uint64_t> InjectionAnalysisScheme::get_m_windows(
    const HighPrecisionTime& sampleTime) const {
    std::vector<std::uint64_t> samples;
    samples.reserve(m_windows.size());
    for (const HighPrecisionTime& boundary : m_windows)
        samples.push_back(static_cast<std::uint64_t>(boundary / sampleTime));
    return samples;
}

std::vector<HighPrecisionTime> InjectionAnalysisScheme::get_m_windows_interval() const {
    std::vector<HighPrecisionTime> intervals;
    intervals.reserve(m_windows.size());
    HighPrecisionTime previous;
    for (const HighPrecisionTime& boundary : m_windows) {
        intervals.push_back(boundary - previous);
        previous = boundary;
    }
    return intervals;
}

std::vector<std::uint64_t> InjectionAnalysisScheme::get_m_windows_interval(
    const HighPrecisionTime& sampleTime) const {
    std::vector<std::uint64_t> samples;
    samples.reserve(m_windows.size());
    for (const HighPrecisionTime& interval : get_m_windows_interval())
        samples.push_back(static_cast<std::uint64_t>(interval / sampleTime));
    return samples;
}

void InjectionAnalysisScheme::append(const HighPrecisionTime& boundary) {
    if (m_windows.empty() || m_windows.back() != boundary)
        m_windows.push_back(boundary);
}
