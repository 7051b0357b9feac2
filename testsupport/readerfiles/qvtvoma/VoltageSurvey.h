#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/recordings/Recordings.h"

#include <cstdint>

namespace testsupport {

// The setup of a voltage unit with two channels of different earths, drifts
// and noise, starting at `start` (a whole second, so that the PPS marks fall
// on every second's first sample) with its clock right; an 8 s injection of
// 1000 mA runs from 1.0037 s on, recorded by a current unit on the same
// sample grid. The readers' round trips encode what it generates.
recordings::SurveySetup twoChannelVoltageSetup(const HighPrecisionTime& start,
                                               const HighPrecisionTime& sampleTime,
                                               std::uint64_t sampleCount);

// A generated survey with the setup it was generated from.
struct VoltageMeasurement {
    recordings::SurveySetup setup;
    recordings::Survey survey;
};

// twoChannelVoltageSetup from 1,700,000,000 s at 10 ms over `sampleCount`
// samples, generated.
VoltageMeasurement twoChannelVoltageMeasurement(std::uint64_t sampleCount);

} // namespace testsupport
