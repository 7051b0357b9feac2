#pragma once

#include <chrono>

// The time a link waits on: a monotonic clock and a sleeper. The ports take
// one so that a simulated meter can run their time-outs in no real time.
class LinkClock {
public:
    using Duration = std::chrono::milliseconds;

    LinkClock() = default;
    LinkClock(const LinkClock&) = delete;
    LinkClock& operator=(const LinkClock&) = delete;
    virtual ~LinkClock() = default;

    // Time since an arbitrary fixed start; never goes back.
    virtual Duration now() const = 0;
    virtual void sleep(Duration duration) = 0;

    // The process's monotonic clock, sleeping the calling thread.
    static LinkClock& steady();
};
