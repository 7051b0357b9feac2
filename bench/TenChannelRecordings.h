#pragma once

// Recordings of an I unit (serial 77) and of a V unit of ten channels
// (serial 78) at 100 Hz, both from the same origin, of a Factor4 injection
// of 4 s periods: one sequence of whole periods, then a silence before the
// end of the recording. The ten channels see different earths, with drift
// and noise. Written by the Tarkel encoder under the units' names.

#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

namespace tenchannels {

constexpr int s_v_channels = 10;

inline recordings::VoltageChannel voltageChannel(int k) {
    recordings::VoltageChannel channel;
    channel.number = static_cast<std::uint64_t>(k + 1);
    channel.earth = {2.0 / (k + 1), 0.02 + 0.005 * k, 0.1 + 0.05 * k, 0.55 + 0.02 * k};
    channel.disturbances.drift.polynomial = {40.0 * (k - 4), 0.01};
    channel.disturbances.noiseSigma = 2.0;
    channel.disturbances.noiseSeed = static_cast<std::uint64_t>(100 + k);
    channel.mEast = 10.0 * k;
    channel.nEast = 10.0 * k + 10.0;
    return channel;
}

// `samples` samples from `originSeconds` on; `periods` periods from
// `firstSwitch` seconds after the origin.
inline recordings::SurveySetup surveySetup(std::int64_t originSeconds, std::uint64_t samples,
                                           double firstSwitch, unsigned periods) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(originSeconds, 0);
    setup.injection.waveform = recordings::Waveform::Factor4;
    setup.injection.period = 4.0;
    setup.injection.sequences = {{firstSwitch, periods}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_hundredth;
    setup.currentRecorder.sampleCount = samples;
    setup.currentRecorder.serial = 77;
    setup.currentDisturbances.noiseSigma = 1.0;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 78;
    for (int k = 0; k < s_v_channels; ++k)
        setup.channels.push_back(voltageChannel(k));
    return setup;
}

// The unit's name of a recording: kind, user serial and serial, then its
// start time (UTC, the encoder's gmt offset being 0).
inline std::string recordingName(const std::string& kind, std::uint16_t serial,
                                 std::int64_t seconds, const std::string& extension) {
    const std::time_t time = seconds;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%y%m%d_%H%M%S", &utc);
    return kind + "3-" + std::to_string(serial) + "@" + stamp + extension;
}

// Writes both recordings of the setup into the folder; their paths, I first.
inline std::pair<std::string, std::string> writeRecordings(const std::filesystem::path& folder,
                                                           const recordings::SurveySetup& setup) {
    const recordings::Survey survey = recordings::generate(setup);
    const std::int64_t seconds = setup.injection.origin.get_timestamp();
    const std::string iPath = (folder / recordingName("ip", 77, seconds, ".iab")).string();
    const std::string vPath = (folder / recordingName("vp", 78, seconds, ".vmn")).string();
    testsupport::writeBinaryFile(
        iPath, testsupport::encodeTarkelRecording(survey, setup.currentRecorder,
                                                  testsupport::TarkelUnit::Current, {}));
    testsupport::writeBinaryFile(
        vPath, testsupport::encodeTarkelRecording(survey, setup.voltageRecorder,
                                                  testsupport::TarkelUnit::Voltage, {}));
    return {iPath, vPath};
}

} // namespace tenchannels
