#pragma once

#include <chrono>
#include <string>

// A stopwatch on the monotonic clock. A new timer is stopped and reads zero;
// while it runs, the elapsed time reads up to now.
class TimerChrono {
public:
    void start();
    void stop();
    double elapsedSeconds() const;
    double elapsedMilliseconds() const;
    // "<seconds> s" with microsecond digits, for the timer stream.
    std::string toString() const;

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::nanoseconds elapsed() const;

    Clock::time_point m_start{};
    Clock::time_point m_stop{};
    bool m_running = false;
};
