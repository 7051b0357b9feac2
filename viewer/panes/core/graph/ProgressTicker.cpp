/*
 * Runs a loop on a thread of its own that waits on a condition variable between steps, so that
 * destruction wakes it at once rather than after a full period.
 */
#include "viewer/panes/core/graph/ProgressTicker.h"

#include "commonkit/ProgressWindow.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds s_period{20};

} // namespace

ProgressTicker::ProgressTicker(ProgressWindow& window)
    : m_window(window), m_thread(&ProgressTicker::tick, this) {}

ProgressTicker::~ProgressTicker() {
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool ProgressTicker::waitPeriod() {
    std::unique_lock lock(m_mutex);
    // The predicate catches a flag set before the wait began, and sends a spurious wake-up back to
    // waiting.
    return !m_wake.wait_for(lock, s_period, [this] { return m_done; });
}

void ProgressTicker::tick() {
    try {
        while (waitPeriod() && !m_window.IsCancelled()) {
            m_window.StepIt(0);
        }
    } catch (...) {
        // A window that cannot step only stops the ticking.
    }
}
