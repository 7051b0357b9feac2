#pragma once

#include "platform/ftd2xx/ScopedBackend.h"
#include "testsupport/devicemeter/FakeClock.h"
#include "testsupport/devicemeter/MeterBackend.h"
#include "testsupport/devicemeter/SimulatedMeter.h"

// A simulated meter behind its simulated converter, in fake time, for code
// that opens its own port on the clock: the converter layer sees only this
// converter while the object lives.
struct ConnectedMeter {
    FakeClock clock;
    devicemeter::SimulatedMeter meter{clock};
    devicemeter::MeterBackend backend{meter};
    ftd2xx::ScopedBackend scope{backend};
};
