/*
 * Builds a fixed two-channel scenario from a start, a sample time and a sample count, and can
 * generate the survey for it. The channels are given different values on purpose, so that a swap
 * of the two shows up in a round trip.
 */
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"

namespace testsupport {

recordings::SurveySetup twoChannelVoltageSetup(const HighPrecisionTime& start,
                                               const HighPrecisionTime& sampleTime,
                                               std::uint64_t sampleCount) {
    recordings::SurveySetup setup;
    setup.injection.origin = start;
    setup.injection.period = 8.0;
    setup.injection.sequences = {{1.0037, 2}};
    setup.currentRecorder.start = start;
    setup.currentRecorder.sampleTime = sampleTime;
    setup.currentRecorder.sampleCount = sampleCount;
    // Copied once the current recorder is filled in, so both units share start, sample time and
    // length; only the serial is then changed.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    recordings::VoltageChannel first;
    first.disturbances.drift.polynomial = {30.0, 0.5};
    first.disturbances.noiseSigma = 5.0;
    recordings::VoltageChannel second;
    second.number = 2;
    second.earth.resistance = 0.5;
    second.earth.chargeability = 0.12;
    second.disturbances.drift.polynomial = {-12.0};
    second.disturbances.noiseSigma = 2.0;
    second.disturbances.noiseSeed = 7;
    second.mEast = 10.0;
    second.nEast = 20.0;
    setup.channels = {first, second};
    return setup;
}

VoltageMeasurement twoChannelVoltageMeasurement(std::uint64_t sampleCount) {
    // At 10 ms there are 100 samples per second, so 1000 samples span 10 s. The injection's 1.0037
    // s falls between samples 100 and 101.
    const recordings::SurveySetup setup = twoChannelVoltageSetup(
        HighPrecisionTime(1'700'000'000, 0), HighPrecisionTime::s_hundredth, sampleCount);
    return {setup, recordings::generate(setup)};
}

} // namespace testsupport
