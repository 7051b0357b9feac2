#pragma once

// Recordings for the time-offset tests: a smooth signal recorded by an I
// unit with a true clock and by a V unit whose clock is off, and counting
// progress callbacks for the pumps.

#include "commonkit/ProgressCallback.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/tests/FakeModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace timeoffset_test {

// Three tones, the shortest period 47 ms: smooth at the sample times used
// here, and without a repeat over the shifts the fits explore.
inline double tones(double seconds) {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    return std::sin(twoPi * seconds / 0.2) + 0.6 * std::sin(twoPi * seconds / 0.083 + 1.0) +
           0.3 * std::cos(twoPi * seconds / 0.047 + 0.4);
}

// The epoch of the generated recordings; the signal's time origin.
inline const HighPrecisionTime& epoch() {
    static const HighPrecisionTime t(1'700'000'000, 0);
    return t;
}

inline HighPrecisionTime microseconds(std::int64_t us) {
    return HighPrecisionTime::fromNanoseconds(us * 1000);
}

// n samples of scale x tones(t) + offset, sample j stamped start + j x dt by
// a clock that runs `clockError` ahead of the true time.
inline std::shared_ptr<fakes::FakeChannel> record(HighPrecisionTime start, HighPrecisionTime dt,
                                                  std::uint64_t n, double scale, double offset,
                                                  HighPrecisionTime clockError = {}) {
    auto status = std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(1, 2),
                                                      start, dt, n);
    std::vector<double> data(n);
    for (std::uint64_t j = 0; j < n; ++j) {
        const HighPrecisionTime trueTime = start + dt * static_cast<std::int64_t>(j) - clockError;
        data[j] = scale * tones((trueTime - epoch()).toSeconds()) + offset;
    }
    return std::make_shared<fakes::FakeChannel>(status, 0, Quadrupole(), std::move(data));
}

// Counts what a pump does: Step calls (and from which thread), and the
// answers of IsCancelled, which turn true after `stepsBeforeCancel` steps.
// Waiters can block until a number of steps or a cancellation was seen.
class CountingProgress : public DummyProgressCallback {
public:
    explicit CountingProgress(int stepsBeforeCancel = -1)
        : m_steps_before_cancel(stepsBeforeCancel) {}

    bool IsCancelled() const override {
        const std::lock_guard lock(m_mutex);
        ++m_polls;
        m_cancel_answered = m_steps_before_cancel >= 0 && m_steps >= m_steps_before_cancel;
        m_changed.notify_all();
        return m_cancel_answered;
    }
    void Step() override {
        const std::lock_guard lock(m_mutex);
        ++m_steps;
        if (m_cancel_answered)
            ++m_steps_after_cancel;
        if (std::this_thread::get_id() == m_owner)
            ++m_steps_on_owner;
        m_step_times.push_back(std::chrono::steady_clock::now());
        m_changed.notify_all();
    }

    // Waits (at most 20 s) until `steps` steps were counted.
    bool waitForSteps(int steps) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_steps >= steps; });
    }
    // Waits (at most 20 s) until IsCancelled has answered true.
    bool waitForCancelAnswer() const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return m_cancel_answered; });
    }

    int steps() const { return locked(m_steps); }
    int polls() const { return locked(m_polls); }
    int stepsAfterCancel() const { return locked(m_steps_after_cancel); }
    int stepsOnOwnerThread() const { return locked(m_steps_on_owner); }
    // The shortest time between two consecutive steps (a day without two).
    std::chrono::steady_clock::duration shortestGap() const {
        const std::lock_guard lock(m_mutex);
        std::chrono::steady_clock::duration shortest = std::chrono::hours(24);
        for (std::size_t k = 1; k < m_step_times.size(); ++k)
            shortest = std::min(shortest, m_step_times[k] - m_step_times[k - 1]);
        return shortest;
    }

private:
    int locked(const int& value) const {
        const std::lock_guard lock(m_mutex);
        return value;
    }

    const std::thread::id m_owner = std::this_thread::get_id();
    const int m_steps_before_cancel;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_polls = 0;
    mutable bool m_cancel_answered = false;
    int m_steps = 0;
    int m_steps_after_cancel = 0;
    int m_steps_on_owner = 0;
    std::vector<std::chrono::steady_clock::time_point> m_step_times;
};

} // namespace timeoffset_test
