#include "testsupport/recordings/EarthResponse.h"

#include "testsupport/recordings/ColeColeSpectrum.h"

#include <cmath>
#include <span>

namespace recordings {

namespace {

// One decay exp(-rate·(t − t_k)) of the spectrum, summed over the steps
// seen so far: `state` is its value at the start of the current sample.
struct Decay {
    double weight;
    double rate;
    double carry; // exp(-rate·dt): the state one sample later
    double fill;  // the mean of exp(-rate·s) over s in [0, dt)
    double state = 0.0;
};

std::vector<Decay> decays(const Earth& earth, double dt) {
    std::vector<Decay> result;
    for (const Relaxation& relaxation : coleColeSpectrum(earth.exponent)) {
        const double rate = std::exp(relaxation.logRate) / earth.tau;
        // Decays too fast to be represented are over within a nanosecond
        // of their step: their samples are below any rounding.
        if (!std::isfinite(rate))
            continue;
        result.push_back(
            {relaxation.weight, rate, std::exp(-rate * dt), -std::expm1(-rate * dt) / (rate * dt)});
    }
    return result;
}

// Σ weight·(mean over the sample of the decays) for the sample that ends
// at `end`, with `inside` the steps in (end − dt, end]; advances every
// state to `end`.
double polarisationOfSample(std::vector<Decay>& modes, std::span<const Step> inside, double end,
                            double dt) {
    double sum = 0.0;
    for (Decay& mode : modes) {
        double mean = mode.state * mode.fill;
        mode.state *= mode.carry;
        for (const Step& step : inside) {
            const double elapsed = end - step.time;
            mean += step.change * -std::expm1(-mode.rate * elapsed) / (mode.rate * dt);
            mode.state += step.change * std::exp(-mode.rate * elapsed);
        }
        sum += mode.weight * mean;
    }
    return sum;
}

} // namespace

std::vector<double> earthResponse(const Earth& earth, const SquareCurrent& current, double first,
                                  double dt, std::size_t count) {
    std::vector<Decay> modes = decays(earth, dt);
    const std::vector<Step>& steps = current.steps();
    std::size_t next = 0;
    for (; next < steps.size() && steps[next].time <= first; ++next)
        for (Decay& mode : modes)
            mode.state += steps[next].change * std::exp(-mode.rate * (first - steps[next].time));
    std::vector<double> samples(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double start = first + static_cast<double>(n) * dt;
        const double end = first + static_cast<double>(n + 1) * dt;
        std::size_t last = next;
        while (last < steps.size() && steps[last].time <= end)
            ++last;
        const double polarisation = polarisationOfSample(
            modes, std::span<const Step>(steps.data() + next, last - next), end, dt);
        samples[n] =
            earth.resistance * (current.meanOver(start, end) - earth.chargeability * polarisation);
        next = last;
    }
    return samples;
}

} // namespace recordings
