#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <vector>

// The boundaries of the IP windows: ascending offsets into the decay that
// follows an injection. n boundaries make n - 1 windows; window i lies
// between boundaries i and i + 1. No two consecutive boundaries are equal.
class InjectionAnalysisScheme {
public:
    InjectionAnalysisScheme() = default;
    explicit InjectionAnalysisScheme(const std::vector<HighPrecisionTime>& boundaries);
    // Boundary = count x unit. A boundary (here or in fromIntervals) that a
    // time cannot hold throws std::overflow_error "IP window boundary out of
    // range".
    InjectionAnalysisScheme(const std::vector<std::uint64_t>& counts,
                            const HighPrecisionTime& unit);

    // The first interval is the first boundary (kept even when zero); each
    // later non-zero interval is the width of the next window.
    static InjectionAnalysisScheme fromIntervals(const std::vector<HighPrecisionTime>& intervals);
    static InjectionAnalysisScheme fromIntervals(const std::vector<std::uint64_t>& counts,
                                                 const HighPrecisionTime& unit);

    const std::vector<HighPrecisionTime>& get_m_windows() const { return m_windows; }
    // Each boundary in samples (truncated).
    std::vector<std::uint64_t> get_m_windows(const HighPrecisionTime& sampleTime) const;
    // The first boundary, then the width of each window.
    std::vector<HighPrecisionTime> get_m_windows_interval() const;
    // The same, each element divided by the sample time on its own.
    std::vector<std::uint64_t> get_m_windows_interval(const HighPrecisionTime& sampleTime) const;

private:
    void append(const HighPrecisionTime& boundary);

    std::vector<HighPrecisionTime> m_windows;
};
