#pragma once

// One hour of an I channel and ten V channels for the benchmarks of the
// processing: a factor-4 square wave of 4 s period, its switching times off
// the sample grid, in one or more sequences separated by silences, into
// Cole-Cole earths of different resistances, chargeabilities and time
// constants, with drift, mains and moderate noise on every V channel.

#include "testsupport/recordings/Recordings.h"

#include <cstdint>

namespace hourrecordings {

constexpr int s_v_channels = 10;
constexpr double s_period = 4.0;
constexpr double s_hour = 3600.0;
constexpr double s_first_switch = 3.0037;
constexpr double s_silence = 4 * s_period;

// Channel k (0-based) is numbered k + 1.
inline recordings::VoltageChannel voltageChannel(int k) {
    recordings::VoltageChannel channel;
    channel.number = static_cast<std::uint64_t>(k + 1);
    channel.earth = {2.0 / (k + 1), 0.02 + 0.005 * k, 0.1 + 0.05 * k, 0.55 + 0.02 * k};
    channel.disturbances.drift.polynomial = {40.0 * (k - 4), 0.01};
    channel.disturbances.harmonics = {{50.0, 5.0, 0.3 * k}};
    channel.disturbances.noiseSigma = 2.0;
    channel.disturbances.noiseSeed = static_cast<std::uint64_t>(100 + k);
    channel.mEast = 10.0 * k;
    channel.nEast = 10.0 * k + 10.0;
    return channel;
}

// Both recorders over one hour at `hertz`, the V clock 3 ms ahead; the hour
// cut into `sequences` equal parts, each holding one sequence of whole
// periods followed by a silence.
inline recordings::SurveySetup hourSetup(int hertz, int sequences) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.waveform = recordings::Waveform::Factor4;
    setup.injection.period = s_period;
    const double part = s_hour / sequences;
    const auto periods = static_cast<unsigned>((part - s_first_switch - s_silence) / s_period);
    for (int k = 0; k < sequences; ++k)
        setup.injection.sequences.push_back({s_first_switch + k * part, periods});
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_second / hertz;
    setup.currentRecorder.sampleCount = static_cast<std::uint64_t>(s_hour * hertz);
    setup.currentRecorder.serial = 7;
    setup.currentDisturbances.noiseSigma = 1.0;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    setup.voltageRecorder.clockOffset = HighPrecisionTime::s_millisecond * 3;
    for (int k = 0; k < s_v_channels; ++k)
        setup.channels.push_back(voltageChannel(k));
    return setup;
}

} // namespace hourrecordings
