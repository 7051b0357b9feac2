#pragma once

// Generated recordings of one V start and of the I channel that drove it,
// shaped for the driver: several injection sequences separated by
// silences, each recorder with its own clock and PPS marks.

#include "commonkit/ProgressCallback.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/processing/ProcessorOptions.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/RecordingModel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drivertest {

struct Shape {
    int sequences = 3;
    unsigned periods = 6;
    double period = 8.0;
    // Whole periods, so that the period of the whole recording is found.
    double silence = 16.0;
    // The V recorder's clock reads true time plus this.
    HighPrecisionTime clockOffset;
    int channels = 2;
    double noiseSigma = 1.0;
    // The earth of channel 1; channel k has 1/k of its resistance.
    double resistance = 2.0;
    bool vPps = true;
};

constexpr double s_first_sequence = 10.0037;

inline double sequenceStart(const Shape& shape, int k) {
    return s_first_sequence + k * (shape.periods * shape.period + shape.silence);
}

inline recordings::SurveySetup setupOf(const Shape& shape) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = shape.period;
    for (int k = 0; k < shape.sequences; ++k)
        setup.injection.sequences.push_back({sequenceStart(shape, k), shape.periods});
    const double seconds = sequenceStart(shape, shape.sequences) - shape.silence + 10.0;
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = static_cast<std::uint64_t>(seconds * 100.0);
    setup.currentRecorder.serial = 7;
    setup.currentDisturbances.noiseSigma = 0.5;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    setup.voltageRecorder.clockOffset = shape.clockOffset;
    setup.voltageRecorder.pps = shape.vPps;
    setup.voltageRecorder.txCurrent = 1000.0;
    for (int k = 1; k <= shape.channels; ++k) {
        recordings::VoltageChannel channel;
        channel.number = static_cast<std::uint64_t>(k);
        channel.earth.resistance = shape.resistance / k;
        channel.disturbances.drift.polynomial = {20.0 * k, 0.01};
        channel.disturbances.noiseSigma = shape.noiseSigma;
        channel.disturbances.noiseSeed = static_cast<std::uint64_t>(40 + k);
        channel.mEast = 10.0 * k;
        channel.nEast = 10.0 * k + 10.0;
        setup.channels.push_back(channel);
    }
    return setup;
}

// A generated survey with its signal-model objects.
struct Recording {
    recordings::SurveySetup setup;
    recordings::Survey survey;
    recordings::RecordingModel model;

    explicit Recording(const Shape& shape) : Recording(setupOf(shape)) {}
    explicit Recording(recordings::SurveySetup surveySetup)
        : setup(std::move(surveySetup)), survey(recordings::generate(setup)),
          model(recordings::toModel(setup, survey)) {}

    // The V sample at which sequence k starts and ends.
    std::pair<double, double> sequenceSpan(const Shape& shape, int k) const {
        const double start = sequenceStart(shape, k);
        const double end = start + shape.periods * shape.period;
        return {recordings::samplePosition(setup.voltageRecorder, setup.injection.origin, start),
                recordings::samplePosition(setup.voltageRecorder, setup.injection.origin, end)};
    }
};

// The V clock a second ahead, and the V PPS marks lost until shortly
// before the third sequence: the first two sequences pair on their lag
// (PPS offset 0), the third shows the clock error.
inline Recording withPpsFromTheThirdSequence(const Shape& shape) {
    Recording recording(shape);
    const auto thirdSequence =
        static_cast<std::size_t>(recording.sequenceSpan(shape, 2).first) - 200;
    std::fill(recording.model.voltageStatus->pps.begin(),
              recording.model.voltageStatus->pps.begin() + thirdSequence, false);
    return recording;
}

// Tells which moves the driver reports, in both forms.
struct SecondsSpy : Processor::OffsetCallback {
    void offsettingStartTime(std::shared_ptr<const DeviceStatus> status, bool applied,
                             int seconds) override {
        statuses.push_back(std::move(status));
        flags.push_back(applied);
        moves.push_back(seconds);
    }
    std::vector<std::shared_ptr<const DeviceStatus>> statuses;
    std::vector<bool> flags;
    std::vector<int> moves;
};

struct NanosecondSpy : SecondsSpy {
    void offsettingStartTimeBy(std::shared_ptr<const DeviceStatus> status, bool applied,
                               std::int64_t nanoseconds) override {
        statuses.push_back(std::move(status));
        flags.push_back(applied);
        exactMoves.push_back(nanoseconds);
    }
    std::vector<std::int64_t> exactMoves;
};

inline DummyProgressCallback& noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

} // namespace drivertest
