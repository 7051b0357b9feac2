/*
 * Estimates the time left in a run from the average duration of its steps so far. A step measures
 * the time since the last restart, folds it into the average, reports the estimate through the
 * callback and then restarts the clock, so time spent in the callback is not counted. The mutex
 * guards the average and the restart time, and is free again while the callback runs.
 */
#include "batch/core/report/RemainingTimeEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Truncated toward zero, held to the 64-bit range; not a number gives 0.
std::int64_t saturatedMilliseconds(double milliseconds) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(milliseconds)) {
        return 0;
    }
    // The limit itself is excluded, as 2^63 is one more than the largest 64-bit value and
    // converting it would be undefined.
    if (milliseconds >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (milliseconds <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(milliseconds);
}

} // namespace

RemainingTimeEstimate::RemainingTimeEstimate(OnRemaining onRemaining, Now now)
    : m_onRemaining(std::move(onRemaining)), m_now(std::move(now)), m_last(m_now()) {}

void RemainingTimeEstimate::restart() {
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_last = m_now();
}

void RemainingTimeEstimate::step(int position, int maximum) {
    m_onRemaining(estimate(position, maximum));
    restart();
}

double RemainingTimeEstimate::averageMilliseconds() const {
    const std::lock_guard<std::mutex> guard(m_mutex);
    return m_averageMs;
}

std::int64_t RemainingTimeEstimate::estimate(int position, int maximum) {
    const std::lock_guard<std::mutex> guard(m_mutex);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(m_now() - m_last);
    // A position below 0 (a bar with a negative minimum) weighs nothing, so
    // the division never reaches 0.
    const double earlierSteps = std::max(position, 0);
    // At position 3 with an average of 100 ms, a step of 200 ms gives (200 + 3 * 100) / 4 = 125
    // ms; with a maximum of 10, the 7 steps left make 875 ms.
    m_averageMs =
        (static_cast<double>(elapsed.count()) + earlierSteps * m_averageMs) / (earlierSteps + 1.0);
    // Widened before subtracting, so that a negative position cannot overflow an int.
    const std::int64_t stepsLeft = static_cast<std::int64_t>(maximum) - position;
    return saturatedMilliseconds(static_cast<double>(stepsLeft) * m_averageMs);
}
