/*
 * Simulated time never runs backwards: negative sleeps and targets in the past leave it unchanged.
 */
#include "testsupport/devicemeter/FakeClock.h"

#include <algorithm>

void FakeClock::sleep(Duration duration) {
    m_now += std::max(duration, Duration{0});
}

void FakeClock::advanceTo(Duration time) {
    m_now = std::max(m_now, time);
}
