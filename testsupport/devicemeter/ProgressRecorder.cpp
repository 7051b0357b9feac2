/*
 * Counts the IsCancelled queries and logs the ranges and positions set; with m_cancel_at 3,
 * queries 1 and 2 answer false and later ones true.
 */
#include "testsupport/devicemeter/ProgressRecorder.h"

bool ProgressRecorder::IsCancelled() const {
    ++m_queries;
    return m_cancel_at > 0 && m_queries >= m_cancel_at;
}

void ProgressRecorder::SetRange(int min, int max, int step) {
    m_range = {min, max, step};
    m_ranges.push_back(m_range);
}

void ProgressRecorder::SetPos(int position) {
    m_position = position;
    m_positions.push_back(position);
}
