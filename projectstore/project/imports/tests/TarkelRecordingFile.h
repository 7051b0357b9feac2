#pragma once

#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace importtests {

// A generated V recording of three channels, 400 samples of 10 ms from a
// whole second, written as a Tarkel ".vmn" file.
struct TarkelVoltageFile {
    recordings::SurveySetup setup;
    recordings::Survey survey;

    explicit TarkelVoltageFile(std::int64_t startSecond = 1'700'000'000) {
        setup.injection.origin = HighPrecisionTime(startSecond, 0);
        setup.injection.period = 2.0;
        setup.injection.sequences = {{1.25, 2}};
        setup.currentRecorder.start = setup.injection.origin;
        setup.currentRecorder.sampleCount = 400;
        setup.voltageRecorder = setup.currentRecorder;
        for (std::uint64_t c = 0; c < 3; ++c) {
            recordings::VoltageChannel channel;
            channel.number = c + 1;
            channel.earth.resistance = 1.0 + c;
            channel.disturbances.noiseSigma = 2.0;
            channel.disturbances.noiseSeed = 21 + c;
            setup.channels.push_back(channel);
        }
        survey = recordings::generate(setup);
    }

    void write(const std::string& path) const {
        testsupport::writeBinaryFile(
            path, testsupport::encodeTarkelRecording(survey, setup.voltageRecorder,
                                                     testsupport::TarkelUnit::Voltage, {}));
    }

    // The samples of a channel as the unit stores them: floats.
    std::vector<double> recordedSamples(std::size_t channel) const {
        std::vector<double> samples;
        for (const double sample : survey.voltages[channel].samples)
            samples.push_back(static_cast<float>(sample));
        return samples;
    }
};

} // namespace importtests
