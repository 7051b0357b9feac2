#pragma once

#include "devicelink/TPortUSB.h"
#include "platform/ftd2xx/ScopedBackend.h"
#include "testsupport/devicemeter/FakeClock.h"
#include "testsupport/devicemeter/MeterBackend.h"
#include "testsupport/devicemeter/SimulatedMeter.h"

// A USB port on a simulated meter, all in fake time: the meter's converter
// is the only one the converter layer sees while the rig lives.
struct MeterRig {
    // Opens the port as the meter download does (open value 99, the highest
    // speed) and forgets the converter calls made so far.
    void open(int bytePause = 0);

    FakeClock clock;
    devicemeter::SimulatedMeter meter{clock};
    devicemeter::MeterBackend backend{meter};
    ftd2xx::ScopedBackend scope{backend};
    TPortUSB port{clock};
};
