#pragma once

#include "commonkit/ProgressCallback.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Progress pumps: while a step that cannot be interrupted runs on the
// caller's thread (a fit, a drift extraction), a second thread keeps the
// caller's progress bar moving and watches for cancellation. Cancellation
// only ends the pump; the step runs to its end and its result is used.
namespace progresspump {

// The flag that keeps a pump running, shared between the thread that
// started the pump and the pump thread. It starts raised; `stop` lowers it
// and wakes a pump that is waiting, so that stopping never waits out an
// interval.
class RunningFlag {
public:
    RunningFlag() = default;
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

    bool isRunning() const;
    void stop();
    // Waits until `interval` has passed on the monotonic clock or the flag
    // is lowered; true when it is still raised.
    bool waitFor(std::chrono::milliseconds interval) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_stopped;
    bool m_running = true;
};

constexpr std::chrono::milliseconds s_pump_a_interval{50};
constexpr std::chrono::milliseconds s_pump_b_interval{100};

// Thread bodies. While the flag is raised: end when the callback reports a
// cancellation, else Step and wait one interval. Pump A (50 ms) runs around
// fits, pump B (100 ms) around drift extraction and post-processing.
void pumpA(RunningFlag* running, ProgressCallback* progress);
void pumpB(RunningFlag* running, ProgressCallback* progress);

using PumpBody = void (*)(RunningFlag*, ProgressCallback*);

// Runs a pump for the lifetime of the object: the flag is raised before the
// thread starts (a thread that cannot start throws std::system_error from
// the constructor), lowered and the thread joined on destruction.
class ScopedPump {
public:
    ScopedPump(PumpBody body, ProgressCallback& progress);
    ScopedPump(const ScopedPump&) = delete;
    ScopedPump& operator=(const ScopedPump&) = delete;
    ~ScopedPump();

private:
    RunningFlag m_running;
    std::thread m_thread;
};

} // namespace progresspump
