/*
 * Builds the input of the recording generator from a few options, runs it once per start and keeps
 * input and output side by side. The accessors then answer from that stored pair: times, earth
 * models and front positions come from the input, and the expected stacks combine the input with
 * the generator's noiseless model. Nothing depends on the clock or on a random state, as the noise
 * seeds are computed from the start and channel numbers. A start index out of range throws in each
 * accessor that takes one.
 */
#include "testsupport/viewerprojects/SurveyRecordings.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace viewerprojects {

namespace {

// The front falls between two samples, 0.37 of a step after sample 100, so taking the floor of its
// position does not hinge on rounding at a sample boundary.
constexpr double s_first_front = 1.0037; // seconds into each I start
constexpr std::int64_t s_samples_per_second = 100;
constexpr double s_dipole_length = 20.0;

// V channel c: a 20 m dipole from 20·c m east, over an earth whose
// resistance falls and whose chargeability rises along the line, with a
// drift and a noise of its own in each start.
recordings::VoltageChannel voltageChannel(std::size_t c, std::size_t start) {
    // Channel 0 has a resistance of 2.4 and a chargeability of 0.04, channel 2 has 0.8 and 0.08,
    // and its dipole runs from 40 to 60 m. Different values per channel make a mix-up of channels
    // show in the results.
    const double k = static_cast<double>(c);
    recordings::VoltageChannel channel;
    channel.number = c + 1;
    channel.earth.resistance = 2.4 / (k + 1.0);
    channel.earth.chargeability = 0.04 + 0.02 * k;
    channel.earth.tau = 0.3;
    channel.earth.exponent = 0.5;
    channel.disturbances.drift.polynomial = {10.0 * (k + 1.0), 0.01};
    channel.disturbances.noiseSigma = 1.0;
    // Start 1 gives the seeds 120 to 122 here and 111 for the current, so the traces of a survey
    // do not share their noise.
    channel.disturbances.noiseSeed = 100 * start + 20 + c;
    channel.mEast = s_dipole_length * k;
    channel.nEast = channel.mEast + s_dipole_length;
    return channel;
}

std::int64_t startSpacing(const SurveyOptions& options) {
    // The pause between two starts is as long as a start: 60 s of recording begin again after 120
    // s.
    return 2 * options.startSeconds;
}

// One injection over every start, its time origin at the first I start.
recordings::Injection injectionOf(const SurveyOptions& options) {
    recordings::Injection injection;
    injection.origin = HighPrecisionTime(options.startTime, 0);
    injection.period = s_period;
    injection.current = s_current;
    // A start of 60 s holds floor(58 / 4) = 14 periods, which run from 1.0037 s to 57.0037 s; one
    // of 20 s holds 4.
    const auto periods =
        static_cast<unsigned>(std::floor(static_cast<double>(options.startSeconds - 2) / s_period));
    for (std::size_t k = 0; k < options.startCount; ++k)
        injection.sequences.push_back(
            {static_cast<double>(k) * static_cast<double>(startSpacing(options)) + s_first_front,
             periods});
    return injection;
}

recordings::SurveySetup setupOf(const SurveyOptions& options, std::size_t start) {
    recordings::SurveySetup setup;
    // The setup of each start carries the injection of the whole survey; the recorder's start time
    // selects the part that is recorded.
    setup.injection = injectionOf(options);
    const std::int64_t iStart =
        options.startTime + static_cast<std::int64_t>(start) * startSpacing(options);
    setup.currentRecorder.start = HighPrecisionTime(iStart, 0);
    setup.currentRecorder.sampleCount =
        static_cast<std::uint64_t>(options.startSeconds * s_samples_per_second);
    setup.currentRecorder.userSerial = s_i_user_serial;
    setup.currentRecorder.serial = options.iSerial;
    setup.currentDisturbances.noiseSigma = 0.5;
    setup.currentDisturbances.noiseSeed = 100 * start + 11;
    // The copy takes over the sample count, 6000 for 60 s, so it must follow the lines that fill
    // the current recorder and precede those that set the V unit's own values.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.start = HighPrecisionTime(iStart + options.vDelay, 0);
    setup.voltageRecorder.userSerial = s_v_user_serial;
    setup.voltageRecorder.serial = options.vSerial;
    setup.voltageRecorder.txCurrent = s_current;
    for (std::size_t c = 0; c < s_v_channels; ++c)
        setup.channels.push_back(voltageChannel(c, start));
    return setup;
}

const GeneratedStart& startOf(const SurveyRecordings& survey, std::size_t start) {
    if (start >= survey.starts.size())
        throw std::out_of_range("the survey has no start " + std::to_string(start));
    return survey.starts[start];
}

} // namespace

SurveyRecordings generateSurveyRecordings(const SurveyOptions& options) {
    // Three or more starts are accepted. The lower limit on the length also keeps the period count
    // from going negative before its conversion to unsigned: 1 s would give floor(-0.25) = -1. At
    // exactly 3 s the count is 0, so such a start has no whole period of current.
    if (options.startCount < 1 || options.startSeconds < 3)
        throw std::invalid_argument("a generated survey has a start of 3 s or more per device");
    SurveyRecordings survey{options, {}};
    for (std::size_t k = 0; k < options.startCount; ++k) {
        recordings::SurveySetup setup = setupOf(options, k);
        // The generator reads the setup before the next line moves it into the result.
        recordings::Survey recorded = recordings::generate(setup);
        survey.starts.push_back({std::move(setup), std::move(recorded)});
    }
    return survey;
}

HighPrecisionTime iStartTime(const SurveyRecordings& survey, std::size_t start) {
    return startOf(survey, start).setup.currentRecorder.start;
}

HighPrecisionTime vStartTime(const SurveyRecordings& survey, std::size_t start) {
    return startOf(survey, start).setup.voltageRecorder.start;
}

const recordings::Earth& modelEarth(const SurveyRecordings& survey, std::size_t channel) {
    // The earth depends on the channel alone, so start 0 speaks for the others. A channel out of
    // range throws std::out_of_range.
    return startOf(survey, 0).setup.channels.at(channel).earth;
}

double modelResistance(const SurveyRecordings& survey, std::size_t channel) {
    return modelEarth(survey, channel).resistance;
}

std::vector<std::uint64_t> frontSamples(const SurveyRecordings& survey, std::size_t start) {
    const recordings::SurveySetup& setup = startOf(survey, start).setup;
    std::vector<std::uint64_t> fronts;
    for (const double position :
         recordings::frontPositions(setup.injection, setup.voltageRecorder)) {
        // Positions count in V samples from the V start. The injection spans the whole survey, so
        // fronts of other starts, or those before a late V start, fall outside the recording and
        // are dropped. Position 100.37 is reported as sample 100.
        if (position >= 0.0 && position < static_cast<double>(setup.voltageRecorder.sampleCount))
            fronts.push_back(static_cast<std::uint64_t>(std::floor(position)));
    }
    return fronts;
}

recordings::ExpectedPolarity expectedStack(const SurveyRecordings& survey, std::size_t start,
                                           std::size_t channel, std::uint64_t front,
                                           const recordings::Windows& windows) {
    // The expectation takes the current from the injection and the voltage from the channel's
    // model trace, so the noise and drift in the recorded samples do not enter it.
    const GeneratedStart& generated = startOf(survey, start);
    return recordings::expectPolarity(generated.setup.injection,
                                      generated.survey.voltages.at(channel).model, front, windows);
}

} // namespace viewerprojects
