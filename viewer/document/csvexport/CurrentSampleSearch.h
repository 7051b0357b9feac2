#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstddef>
#include <optional>

class ProgressWindow;

// Finds, for instants asked in increasing order, the sample of the current
// start recorded at the same instant: a sample matches an instant when it
// lies less than 0.01 / 86 400 s (about 116 ns) after it, or at most
// 0.005 / 86 400 s (about 58 ns) before it. The differences are taken
// exactly in nanoseconds before they are turned into seconds, so that the
// bounds hold at any date. Each search goes on from where the last one
// stopped, so that all the searches of an export walk the samples once.
class CurrentSampleSearch {
public:
    CurrentSampleSearch(const HighPrecisionTime& startTime, const HighPrecisionTime& sampleTime,
                        std::size_t sampleCount);

    // The index of the matching sample; none when no sample matches, or when
    // the window is cancelled during the search.
    std::optional<std::size_t> find(const HighPrecisionTime& instant, const ProgressWindow& window);

private:
    HighPrecisionTime timeOf(std::size_t sample) const;

    HighPrecisionTime m_startTime;
    HighPrecisionTime m_sampleTime;
    std::size_t m_sampleCount;
    // The first sample that may still match a later instant.
    std::size_t m_next = 0;
};
