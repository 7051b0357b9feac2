/*
 * Keeps the clock readings of the last start and stop and takes every result from their
 * difference, with now standing in for the stop while the timer runs.
 */
#include "platform/chronokit/TimerChrono.h"

#include <cstdio>

void TimerChrono::start() {
    m_start = Clock::now();
    m_running = true;
}

void TimerChrono::stop() {
    // A repeated stop() must not move the end point of the first.
    if (m_running) {
        m_stop = Clock::now();
        m_running = false;
    }
}

std::chrono::nanoseconds TimerChrono::elapsed() const {
    return (m_running ? Clock::now() : m_stop) - m_start;
}

double TimerChrono::elapsedSeconds() const {
    return std::chrono::duration<double>(elapsed()).count();
}

double TimerChrono::elapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(elapsed()).count();
}

std::string TimerChrono::toString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f s", elapsedSeconds());
    return text;
}
