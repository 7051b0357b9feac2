/*
 * Calls Step on a second thread, then waits for the interval or the stop, until the destructor
 * clears m_running, wakes the wait and joins.
 */
#include "projectstore/project/file/DiskFlushTicker.h"

#include "commonkit/ProgressCallback.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds s_interval{50};

} // namespace

DiskFlushTicker::DiskFlushTicker(ProgressCallback& callback)
    : m_thread([this, &callback] { tick(callback); }) {}

DiskFlushTicker::~DiskFlushTicker() {
    {
        const std::lock_guard lock(m_lock);
        m_running = false;
    }
    m_stopped.notify_all();
    m_thread.join();
}

void DiskFlushTicker::tick(ProgressCallback& callback) {
    std::unique_lock lock(m_lock);
    while (m_running) {
        // Step runs without the lock, so a slow callback does not hold up whoever takes it.
        lock.unlock();
        callback.Step();
        lock.lock();
        m_stopped.wait_for(lock, s_interval, [this] { return !m_running; });
    }
}
