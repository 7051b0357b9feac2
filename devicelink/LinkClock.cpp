/*
 * Backs LinkClock::steady() with std::chrono::steady_clock, cut down to whole milliseconds.
 */
#include "devicelink/LinkClock.h"

#include <thread>

namespace {

class SteadyLinkClock : public LinkClock {
public:
    Duration now() const override {
        return std::chrono::duration_cast<Duration>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep(Duration duration) override { std::this_thread::sleep_for(duration); }
};

} // namespace

LinkClock& LinkClock::steady() {
    // Built on the first call, thread-safely; every later call shares it.
    static SteadyLinkClock clock;
    return clock;
}
