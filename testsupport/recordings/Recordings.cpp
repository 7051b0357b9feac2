/*
 * Simulates the recorders of a survey. Each channel takes the same path: the injected current is
 * averaged over the sample intervals, directly or through the earth's response, the ripple scales
 * the result, and record() adds drift, mains, noise and spikes beside a kept model. Both recorders
 * work from one injection in true time, so a clock offset shifts a recorder's grid against the
 * signal.
 */
#include "testsupport/recordings/Recordings.h"

#include "testsupport/recordings/GaussianNoise.h"

#include <cmath>
#include <stdexcept>

namespace recordings {

namespace {

struct SampleGrid {
    double first; // true seconds after the origin
    double dt;
    std::size_t count;

    // Multiplying from the first sample, instead of adding dt repeatedly, keeps rounding errors
    // from piling up, and the end of sample n is exactly the start of sample n + 1.
    double startOf(std::size_t n) const { return first + static_cast<double>(n) * dt; }
    double middleOf(std::size_t n) const { return first + (static_cast<double>(n) + 0.5) * dt; }
};

SampleGrid gridOf(const Injection& injection, const Recorder& recorder) {
    // A mean over a sample divides by the sample's length, so zero cannot be allowed.
    if (recorder.sampleTime <= HighPrecisionTime())
        throw std::invalid_argument("sample time must be positive");
    return {firstSampleTime(recorder, injection.origin), recorder.sampleTime.toSeconds(),
            static_cast<std::size_t>(recorder.sampleCount)};
}

void applyRipple(const Ripple& ripple, const SampleGrid& grid, std::vector<double>& model) {
    for (std::size_t n = 0; n < grid.count; ++n)
        model[n] *= ripple.factorAt(grid.middleOf(n));
}

double mainsOfSample(const std::vector<Harmonic>& harmonics, const SampleGrid& grid,
                     std::size_t n) {
    double sum = 0.0;
    for (const Harmonic& harmonic : harmonics)
        sum += harmonic.meanOver(grid.startOf(n), grid.startOf(n + 1));
    return sum;
}

// The model plus everything the recorder adds.
Trace record(std::vector<double> model, const SampleGrid& grid, const Disturbances& disturbances) {
    Trace trace;
    trace.model = std::move(model);
    trace.drift.resize(grid.count);
    trace.samples.resize(grid.count);
    // One deviate is drawn per sample, in order, so two channels with equal seed and deviation get
    // the same noise.
    GaussianNoise noise(disturbances.noiseSeed, disturbances.noiseSigma);
    for (std::size_t n = 0; n < grid.count; ++n) {
        // Drift counts from the recorder's own first sample, unlike the mains, which runs on true
        // time after the origin.
        const double u = static_cast<double>(n) * grid.dt;
        trace.drift[n] = disturbances.drift.meanOver(u, u + grid.dt);
        trace.samples[n] = trace.model[n] + trace.drift[n] +
                           mainsOfSample(disturbances.harmonics, grid, n) + noise.next();
    }
    // Spikes that name the same sample add up.
    for (const Spike& spike : disturbances.spikes) {
        if (spike.sample >= grid.count)
            throw std::out_of_range("spike past the end of the recording");
        trace.samples[spike.sample] += spike.amplitude;
    }
    trace.overloads.resize(grid.count);
    // Judged last, so that noise or a spike can cause an overload. The sample itself is not
    // clipped, and a range of 0 turns the flags off.
    for (std::size_t n = 0; n < grid.count; ++n)
        trace.overloads[n] =
            disturbances.range > 0.0 && std::abs(trace.samples[n]) > disturbances.range;
    return trace;
}

} // namespace

Trace recordCurrent(const Injection& injection, const Recorder& recorder,
                    const Disturbances& disturbances) {
    const SampleGrid grid = gridOf(injection, recorder);
    const SquareCurrent current(currentSteps(injection));
    std::vector<double> model(grid.count);
    for (std::size_t n = 0; n < grid.count; ++n)
        model[n] = current.meanOver(grid.startOf(n), grid.startOf(n + 1));
    // Applied before record(), so the ripple belongs to the kept model, while drift, mains and
    // noise are left unscaled.
    applyRipple(injection.ripple, grid, model);
    return record(std::move(model), grid, disturbances);
}

Trace recordVoltage(const Injection& injection, const Earth& earth, const Recorder& recorder,
                    const Disturbances& disturbances) {
    const SampleGrid grid = gridOf(injection, recorder);
    std::vector<double> model = earthResponse(earth, SquareCurrent(currentSteps(injection)),
                                              grid.first, grid.dt, grid.count);
    applyRipple(injection.ripple, grid, model);
    return record(std::move(model), grid, disturbances);
}

Survey generate(const SurveySetup& setup) {
    Survey survey;
    survey.currentPps = ppsMarks(setup.currentRecorder);
    survey.current =
        recordCurrent(setup.injection, setup.currentRecorder, setup.currentDisturbances);
    // record() leaves rsCheck at 0, so it is filled in here from the setup.
    survey.current.rsCheck = setup.abRsCheck;
    survey.voltagePps = ppsMarks(setup.voltageRecorder);
    for (const VoltageChannel& channel : setup.channels) {
        survey.voltages.push_back(recordVoltage(setup.injection, channel.earth,
                                                setup.voltageRecorder, channel.disturbances));
        survey.voltages.back().rsCheck = channel.rsCheck;
    }
    return survey;
}

} // namespace recordings
