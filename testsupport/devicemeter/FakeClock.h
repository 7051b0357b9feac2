#pragma once

#include "devicelink/LinkClock.h"

// Simulated time: it moves only when someone sleeps or a simulated read
// waits, so that time-outs of minutes take no real time.
class FakeClock : public LinkClock {
public:
    Duration now() const override { return m_now; }
    void sleep(Duration duration) override;
    // Moves to `time` when it lies ahead.
    void advanceTo(Duration time);

private:
    Duration m_now{0};
};
