#pragma once

// The voltage of an earth with a Debye (c = 1) response under one periodic
// square-wave sequence, in closed form: every step repeats once a period,
// so the memory of the earlier periods is a finite geometric series.

#include <cmath>
#include <vector>

namespace closedform {

struct PeriodicStep {
    double phase;  // within the period
    double change; // repeated every period
};

struct SingleStep {
    double time;
    double change;
};

struct DebyeSequence {
    double resistance;
    double chargeability;
    double tau;
    double period;
    unsigned periods;
    std::vector<PeriodicStep> periodic;
    std::vector<SingleStep> single; // once, at the given time
};

// +I0, 0, −I0, 0.
inline DebyeSequence factor4(double r0, double m, double tau, double period, unsigned periods,
                             double current) {
    return {
        r0,
        m,
        tau,
        period,
        periods,
        {{0.0, current}, {period / 4, -current}, {period / 2, -current}, {3 * period / 4, current}},
        {}};
}

// +I0, −I0: a switch of 2·I0 each half period, except the first, of I0.
inline DebyeSequence factor2(double r0, double m, double tau, double period, unsigned periods,
                             double current) {
    return {r0,
            m,
            tau,
            period,
            periods,
            {{0.0, 2 * current}, {period / 2, -2 * current}},
            {{0.0, -current}}};
}

// The mean of exp(-(t − t0)/τ) over [a, b], t0 ≤ a.
inline double meanDecay(double tau, double t0, double a, double b) {
    return tau * (std::exp(-(a - t0) / tau) - std::exp(-(b - t0) / tau)) / (b - a);
}

// The mean voltage over [a, b] (seconds from the sequence start), an
// interval of the sequence's first `periods` periods that holds no step.
inline double meanVoltage(const DebyeSequence& s, double a, double b) {
    const double p = std::floor(a / s.period);
    const double phase = a - p * s.period;
    const double q = std::exp(-s.period / s.tau);
    double level = 0.0;
    double decay = 0.0;
    for (const PeriodicStep& step : s.periodic) {
        // The latest occurrence, and how many there have been.
        const bool thisPeriod = step.phase <= phase;
        const double count = thisPeriod ? p + 1 : p;
        const double latest = (thisPeriod ? p : p - 1) * s.period + step.phase;
        level += step.change * count;
        decay += step.change * meanDecay(s.tau, latest, a, b) * (1 - std::pow(q, count)) / (1 - q);
    }
    for (const SingleStep& step : s.single) {
        level += step.change;
        decay += step.change * meanDecay(s.tau, step.time, a, b);
    }
    return s.resistance * (level - s.chargeability * decay);
}

} // namespace closedform
