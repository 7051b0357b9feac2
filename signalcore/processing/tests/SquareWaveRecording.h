#pragma once

// A small maker of synthetic recordings for the synchronisation tests: a
// box-car sampled square-wave current with switching times between samples,
// the voltage R I with an exponential IP decay after every current step,
// and per recorder its own start, sample time, clock offset and PPS flags.

#include "signalcore/model/tests/FakeModel.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace squarewave {

// The injected current, in seconds of true time.
struct Injection {
    double firstSwitch = 5.1234; // the first switch-on
    double period = 8.0;
    int factor = 4;       // 4: +, 0, -, 0; 2: +, -
    int halfPeriods = 24; // stacks injected
    double amplitude = 1000.0;

    double switchTime(int k) const { return firstSwitch + k * period / 2.0; }
    double end() const { return switchTime(halfPeriods); }

    // The level of the current at true time t.
    double level(double t) const {
        if (t < firstSwitch || t >= end())
            return 0.0;
        const double phase = std::fmod(t - firstSwitch, period) / period;
        const double quarter = std::floor(phase * 4.0);
        if (factor == 2)
            return quarter < 2.0 ? amplitude : -amplitude;
        if (quarter == 0.0)
            return amplitude;
        return quarter == 2.0 ? -amplitude : 0.0;
    }

    // The times at which the level changes, within [a, b).
    std::vector<double> stepsWithin(double a, double b) const {
        std::vector<double> steps;
        const double step = period / static_cast<double>(factor == 2 ? 2 : 4);
        for (double t = firstSwitch; t <= end() + 1e-12; t += step) {
            if (t > a && t < b)
                steps.push_back(t);
        }
        return steps;
    }

    // The mean of the current over [a, b): exact for the piecewise level.
    double mean(double a, double b) const {
        double sum = 0.0;
        double from = a;
        for (const double t : stepsWithin(a, b)) {
            sum += level(0.5 * (from + t)) * (t - from);
            from = t;
        }
        sum += level(0.5 * (from + b)) * (b - from);
        return sum / (b - a);
    }
};

// One recorder: the true time of its sample 0, its sample time, the offset
// of its clock from true time and its PPS marks on the sample nearest each
// true whole second.
struct Recorder {
    double start = 0.0;
    double sampleTime = 0.01;
    double clockOffset = 0.0;
    std::uint64_t samples = 0;
    bool pps = true;

    double trueTime(std::uint64_t k) const { return start + sampleTime * static_cast<double>(k); }
    // The sample index whose interval holds true time t.
    double indexOf(double t) const { return (t - start) / sampleTime; }
};

// The seconds of the epoch that every recording counts from.
inline constexpr std::int64_t s_epoch = 1'700'000'000;

inline HighPrecisionTime clockTime(double seconds) {
    return fakes::seconds(s_epoch) + HighPrecisionTime(seconds);
}

inline std::shared_ptr<fakes::FakeStatus> statusOf(const Recorder& r, std::uint16_t serial,
                                                   double txCurrent = 0.0) {
    auto status = std::make_shared<fakes::FakeStatus>(
        std::make_shared<fakes::FakeDevice>(serial, serial), clockTime(r.start + r.clockOffset),
        HighPrecisionTime(r.sampleTime), r.samples);
    status->txCurrent = txCurrent;
    if (r.pps) {
        for (double w = std::ceil(r.start); w < r.trueTime(r.samples); w += 1.0) {
            const auto k = static_cast<std::int64_t>(std::llround(r.indexOf(w)));
            if (k >= 0 && static_cast<std::uint64_t>(k) < r.samples)
                status->pps[static_cast<std::uint64_t>(k)] = true;
        }
    }
    return status;
}

inline std::vector<double> current(const Injection& injection, const Recorder& r) {
    std::vector<double> samples(r.samples);
    for (std::uint64_t k = 0; k < r.samples; ++k)
        samples[k] = injection.mean(r.trueTime(k), r.trueTime(k + 1));
    return samples;
}

// V = R (I - m sum of the current steps decaying with tau), the decay taken
// at the middle of each sample.
inline std::vector<double> voltage(const Injection& injection, const Recorder& r, double resistance,
                                   double chargeability = 0.05, double tau = 0.2) {
    const std::vector<double> steps = injection.stepsWithin(-1e9, 1e9);
    std::vector<double> samples(r.samples);
    for (std::uint64_t k = 0; k < r.samples; ++k) {
        const double middle = r.trueTime(k) + 0.5 * r.sampleTime;
        double decay = 0.0;
        for (const double t : steps) {
            if (t < middle)
                decay += (injection.level(t + 1e-9) - injection.level(t - 1e-9)) *
                         std::exp(-(middle - t) / tau);
        }
        samples[k] =
            resistance * (injection.mean(r.trueTime(k), r.trueTime(k + 1)) - chargeability * decay);
    }
    return samples;
}

} // namespace squarewave
