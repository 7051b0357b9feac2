#include "signalcore/processing/ProgressPump.h"

#include "journal/Journal.h"

#include <exception>

namespace progresspump {

bool RunningFlag::isRunning() const {
    const std::lock_guard lock(m_mutex);
    return m_running;
}

void RunningFlag::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_stopped.notify_all();
}

bool RunningFlag::waitFor(std::chrono::milliseconds interval) const {
    std::unique_lock lock(m_mutex);
    // condition_variable measures timed waits on the steady clock.
    return !m_stopped.wait_for(lock, interval, [this] { return !m_running; });
}

namespace {

void steps(RunningFlag& running, ProgressCallback& progress, std::chrono::milliseconds interval) {
    while (running.isRunning()) {
        if (progress.IsCancelled())
            return;
        progress.Step();
        running.waitFor(interval);
    }
}

// A callback that throws must not take the process down from a thread it
// does not know about: the pump ends and says why.
void pump(RunningFlag* running, ProgressCallback* progress, std::chrono::milliseconds interval) {
    try {
        steps(*running, *progress, interval);
    } catch (const std::exception& e) {
        Journal::warning() << "progress pump stopped: " << e.what() << std::endl;
    } catch (...) {
        Journal::warning() << "progress pump stopped by an unknown exception" << std::endl;
    }
}

} // namespace

void pumpA(RunningFlag* running, ProgressCallback* progress) {
    pump(running, progress, s_pump_a_interval);
}

void pumpB(RunningFlag* running, ProgressCallback* progress) {
    pump(running, progress, s_pump_b_interval);
}

ScopedPump::ScopedPump(PumpBody body, ProgressCallback& progress)
    : m_thread(body, &m_running, &progress) {}

ScopedPump::~ScopedPump() {
    m_running.stop();
    m_thread.join();
}

} // namespace progresspump
