#pragma once

// Synchronised starts built from generated recordings, and what the
// generator's noiseless model says their processing must give.

#include "signalcore/processing/IV_SynchronizedStart.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/RecordingModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace generated {

using recordings::Waveform;

inline const HighPrecisionTime s_origin(1'700'000'000, 0);
inline const HighPrecisionTime s_10ms = HighPrecisionTime::s_hundredth;
inline const HighPrecisionTime s_2500us = HighPrecisionTime::s_millisecond * 5 / 2;

// The channel numbers of the two V channels and their earths: a Debye earth
// and a broad Cole-Cole one.
inline constexpr std::uint64_t s_near = 3;
inline constexpr std::uint64_t s_far = 7;

// The period of `waveform` with an on time of `onSeconds`.
inline double periodOf(Waveform waveform, double onSeconds) {
    return (waveform == Waveform::Factor4 ? 4.0 : 2.0) * onSeconds;
}

// Both recorders cover the injection from their first sample to one
// period after its last sequence.
inline void coverInjection(recordings::SurveySetup& setup) {
    const recordings::Injection& injection = setup.injection;
    const recordings::Sequence& last = injection.sequences.back();
    const double end = last.start + last.periods * injection.period + injection.period;
    for (recordings::Recorder* recorder : {&setup.currentRecorder, &setup.voltageRecorder}) {
        const double first = recordings::firstSampleTime(*recorder, injection.origin);
        recorder->sampleCount =
            static_cast<std::uint64_t>(std::ceil((end - first) / recorder->sampleTime.toSeconds()));
    }
}

// A current recorder and a voltage recorder of their own (serials 7 and 8,
// the V recorder starting 0.7 s later), both at 10 ms with PPS, and a
// square wave of `periods` periods of 1000 A with an on time of
// `onSeconds`, whose switches fall inside samples. Channel 3 sees a Debye
// earth of 2 Ohm, channel 7 a broad Cole-Cole earth of 5 Ohm.
inline recordings::SurveySetup standardSetup(Waveform waveform = Waveform::Factor4,
                                             double onSeconds = 1.0, unsigned periods = 12) {
    recordings::SurveySetup setup;
    setup.injection.origin = s_origin;
    setup.injection.waveform = waveform;
    setup.injection.period = periodOf(waveform, onSeconds);
    setup.injection.current = 1000.0;
    setup.injection.sequences = {{5.0037, periods}};
    setup.currentRecorder.start = s_origin;
    setup.currentRecorder.sampleTime = s_10ms;
    setup.currentRecorder.serial = 7;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    setup.voltageRecorder.start = s_origin + HighPrecisionTime::s_millisecond * 700;
    recordings::VoltageChannel near;
    near.number = s_near;
    near.earth = {2.0, 0.05, 0.2, 1.0};
    near.mEast = 20.0;
    near.nEast = 30.0;
    recordings::VoltageChannel far;
    far.number = s_far;
    far.earth = {5.0, 0.1, 0.3, 0.5};
    far.mEast = 40.0;
    far.nEast = 50.0;
    far.disturbances.noiseSeed = 2;
    setup.channels = {near, far};
    coverInjection(setup);
    return setup;
}

// A generated survey with its signal-model objects.
struct Generated {
    recordings::SurveySetup setup;
    recordings::Survey survey;
    recordings::RecordingModel model;

    // `alter`, when given, changes the recordings before they become model
    // objects.
    explicit Generated(recordings::SurveySetup s,
                       const std::function<void(recordings::Survey&)>& alter = {})
        : setup(std::move(s)), survey(surveyOf(setup, alter)),
          model(recordings::toModel(setup, survey)) {}

    static recordings::Survey surveyOf(const recordings::SurveySetup& setup,
                                       const std::function<void(recordings::Survey&)>& alter) {
        recordings::Survey survey = recordings::generate(setup);
        if (alter)
            alter(survey);
        return survey;
    }

    // The channel's position in the setup.
    std::size_t indexOf(std::uint64_t channel) const {
        const auto& channels = setup.channels;
        return static_cast<std::size_t>(
            std::find_if(channels.begin(), channels.end(),
                         [&](const auto& c) { return c.number == channel; }) -
            channels.begin());
    }
};

// The recorder's clock set `seconds` off true time, its samples kept at the
// same true times.
inline void setClockOffset(recordings::Recorder& recorder, double seconds) {
    recorder.start = recorder.start - recorder.clockOffset + HighPrecisionTime(seconds);
    recorder.clockOffset = HighPrecisionTime(seconds);
}

// PPS marks moved by `samples` (later when positive), as a PPS that is off
// the recorder's own clock would mark them.
inline void shiftMarks(std::vector<bool>& marks, std::int64_t samples) {
    std::vector<bool> shifted(marks.size(), false);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const std::int64_t to = static_cast<std::int64_t>(k) + samples;
        if (marks[k] && to >= 0 && to < static_cast<std::int64_t>(marks.size()))
            shifted[static_cast<std::size_t>(to)] = true;
    }
    marks = std::move(shifted);
}

inline IV_SynchronizedStart startOf(const Generated& g, const SyncOptions& options = {}) {
    return IV_SynchronizedStart(g.model.voltageChannels, g.model.currentChannel, options, false);
}

inline IV_SynchronizedStart startWithoutI(const Generated& g, const SyncOptions& options = {}) {
    return IV_SynchronizedStart(g.model.voltageChannels, options, false);
}

// The true stack boundaries on a recorder's grid: every switch-on and, for
// a factor-4 wave, the end of each sequence, where the level rises back to
// zero after the last negative pulse as it rises at a switch-on.
inline std::vector<double> boundaryPositions(const recordings::Injection& injection,
                                             const recordings::Recorder& recorder) {
    std::vector<double> positions;
    const bool endIsAFront = injection.waveform == Waveform::Factor4;
    for (const recordings::Sequence& sequence : injection.sequences) {
        recordings::Injection one = injection;
        one.sequences = {sequence};
        for (double position : recordings::frontPositions(one, recorder))
            positions.push_back(position);
        if (endIsAFront)
            positions.push_back(recordings::samplePosition(
                recorder, injection.origin, sequence.start + sequence.periods * injection.period));
    }
    return positions;
}

// The standard timing of an injection time, in hundredths of a second: the
// V delay, the V end and the IP-window boundaries of the arithmetic and the
// Cole-Cole windowing.
struct Timing {
    std::uint64_t onTime;
    std::uint64_t vDelay;
    std::uint64_t vEnd;
    std::vector<std::uint64_t> arithmetic;
    std::vector<std::uint64_t> coleCole;
};

// Boundaries from the first one and the window widths.
inline std::vector<std::uint64_t> boundariesOf(std::uint64_t first,
                                               const std::vector<std::uint64_t>& widths) {
    std::vector<std::uint64_t> b{first};
    for (std::uint64_t w : widths)
        b.push_back(b.back() + w);
    return b;
}

inline Timing oneSecondTiming() {
    return {100, 58, 8, boundariesOf(12, std::vector<std::uint64_t>(20, 4)),
            boundariesOf(2, {1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 8, 9})};
}

inline Timing twoSecondTiming() {
    return {200, 126, 8, boundariesOf(24, std::vector<std::uint64_t>(20, 8)),
            boundariesOf(2, {2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20})};
}

// The windows of a timing in samples of `sampleTime`.
inline recordings::Windows windowsAt(const Timing& timing, bool coleCole,
                                     const HighPrecisionTime& sampleTime) {
    const auto perHundredth = static_cast<std::uint64_t>(s_10ms / sampleTime);
    recordings::Windows w{
        timing.vDelay * perHundredth, timing.vEnd * perHundredth, timing.onTime * perHundredth, {}};
    for (std::uint64_t b : coleCole ? timing.coleCole : timing.arithmetic)
        w.boundaries.push_back(b * perHundredth);
    return w;
}

} // namespace generated
