#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace recordings {

// One recorder: its sample grid on its own clock, the clock's error, its
// PPS marks and its identity. Sample n is the mean of the signal over
// [start + n·sampleTime, start + (n + 1)·sampleTime) of the recorder's
// clock; the recorder's clock reads true time + clockOffset.
struct Recorder {
    HighPrecisionTime start;
    HighPrecisionTime sampleTime = HighPrecisionTime::s_hundredth;
    std::uint64_t sampleCount = 0;
    HighPrecisionTime clockOffset;
    // A PPS mark on the sample nearest each whole second of the recorder's
    // clock (a second half-way between two samples marks the later one),
    // unless `pps` is false; none from `ppsLostFrom` (own clock) on.
    bool pps = true;
    std::optional<HighPrecisionTime> ppsLostFrom;
    std::uint16_t userSerial = 1;
    std::uint16_t serial = 1;
    // The transmitter current that the recorder's status reports.
    double txCurrent = 0.0;
    // What the unit writes in its header about itself, as a unit in the
    // field does: its battery voltage (volts) and its temperature (°C).
    double batteryVolts = 12.4;
    double temperature = 21.0;
    // Where its GPS puts it: decimal degrees north and east, metres.
    double gpsLatitude = 0.0;
    double gpsLongitude = 0.0;
    double gpsAltitude = 0.0;
};

// True seconds after `origin` at which sample 0 begins.
double firstSampleTime(const Recorder& recorder, const HighPrecisionTime& origin);

// The position of a true time (seconds after `origin`) on the recorder's
// sample grid: n + f lies in sample n, a fraction f into it.
double samplePosition(const Recorder& recorder, const HighPrecisionTime& origin, double t);

std::vector<bool> ppsMarks(const Recorder& recorder);

} // namespace recordings
