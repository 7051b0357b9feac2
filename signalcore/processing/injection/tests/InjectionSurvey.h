#pragma once

// Generated recordings of one V channel and its I channel, made into the
// channels a synchronised injection takes.

#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/SyncOptions.h"
#include "signalcore/processing/tests/SyncTestSupport.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/RecordingModel.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace injectiontest {

using synctest::debugLines;

// 12 periods of 8 s from 10.0037 s, after more than a period of silence,
// recorded for 120 s at 10 ms by two recorders (serials 7 and 8) that both
// start at the origin.
inline recordings::SurveySetup survey(double period = 8.0, unsigned periods = 12,
                                      double first = 10.0037) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = period;
    setup.injection.sequences = {{first, periods}};
    const double seconds = first + period * periods + 2.0 * period;
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = static_cast<std::uint64_t>(seconds * 100.0);
    setup.currentRecorder.serial = 7;
    setup.currentRecorder.txCurrent = 1000.0;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    setup.voltageRecorder.txCurrent = 987.0;
    recordings::VoltageChannel channel;
    channel.number = 3;
    channel.earth.resistance = 2.0;
    setup.channels = {channel};
    return setup;
}

// A recorder covering the same time at another sample time.
inline void resample(recordings::Recorder& recorder, HighPrecisionTime sampleTime) {
    const HighPrecisionTime span =
        recorder.sampleTime * static_cast<std::int64_t>(recorder.sampleCount);
    recorder.sampleTime = sampleTime;
    recorder.sampleCount = static_cast<std::uint64_t>(span / sampleTime);
}

// A generated survey changed by `alter` (marks moved, samples lost, ...).
inline recordings::Survey altered(recordings::Survey survey,
                                  const std::function<void(recordings::Survey&)>& alter) {
    alter(survey);
    return survey;
}

struct Pair {
    recordings::SurveySetup setup;
    recordings::Survey survey;
    recordings::RecordingModel model;

    explicit Pair(
        const recordings::SurveySetup& s,
        const std::function<void(recordings::Survey&)>& alter = [](recordings::Survey&) {})
        : setup(s), survey(altered(recordings::generate(s), alter)),
          model(recordings::toModel(setup, survey)) {}
    IV_SynchronizedInjection::Channel v() const { return model.voltageChannels.begin()->second; }
    IV_SynchronizedInjection::Channel i() const { return model.currentChannel; }
    std::uint64_t vSize() const { return v()->getData().size(); }
    std::uint64_t iSize() const { return i()->getData().size(); }
};

// The whole of both channels with the default detector and smoothing.
inline IV_SynchronizedInjection synchronise(const Pair& p, bool useIWave = false,
                                            const InjectionData* injection = nullptr,
                                            bool computeFFT = false) {
    const SyncOptions options;
    return IV_SynchronizedInjection(p.v(), 0, p.vSize(), p.i(), 0, p.iSize(),
                                    *options.frontDetector, injection, *options.smoothingFilter,
                                    useIWave, computeFFT);
}

// The sample that holds each switch-on of the injection on a recorder's
// grid.
inline std::vector<double> switchSamples(const recordings::SurveySetup& setup,
                                         const recordings::Recorder& recorder) {
    std::vector<double> samples = recordings::frontPositions(setup.injection, recorder);
    for (double& s : samples)
        s = std::floor(s);
    return samples;
}

inline bool wrote(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
        if (l == line)
            return true;
    }
    return false;
}

} // namespace injectiontest
