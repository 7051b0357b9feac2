#pragma once

// Synthetic curves for the fitter tests: each model with a small
// deterministic ripple, so that the residuals at the optimum are not zero.

#include "signalcore/model/SignalTools.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace fittersamples {

struct Sample {
    double t;
    double value;
    double weight;
};

inline double ripple(int k, double amplitude) {
    return amplitude * std::sin(3.7 * k + 1.0);
}

// 20 windows 0.1 s apart of 10 E_0.5(-(t / 1)^0.5) + offset.
inline std::vector<Sample> coleColeCurve(double offset, int count = 20, double step = 0.1) {
    std::vector<Sample> samples;
    for (int k = 0; k < count; ++k) {
        const double t = step * k;
        samples.push_back({t, colecole(t, 1.0, 0.5, 10.0) + offset + ripple(k, 0.01), 1.0});
    }
    return samples;
}

// 0.5 + 2 exp(-1.5 t) over 2 s, with weights that vary.
inline std::vector<Sample> decayCurve(int count = 200) {
    std::vector<Sample> samples;
    const double step = 2.0 / count;
    for (int k = 0; k < count; ++k) {
        const double t = step * k;
        samples.push_back({t, 0.5 + 2.0 * std::exp(-1.5 * t) + ripple(k, 0.002),
                           1.0 + 0.5 * std::cos(0.3 * k)});
    }
    return samples;
}

// 2 sin(2 pi f t + phase) + 0.1 sampled at 1 kHz for 0.2 s; phase in degrees.
inline std::vector<Sample> sineCurve(double frequency, double phase = 30.0) {
    std::vector<Sample> samples;
    for (int k = 0; k < 200; ++k) {
        const double t = 0.001 * k;
        const double angle = 2 * std::numbers::pi * frequency * t + phase * std::numbers::pi / 180;
        samples.push_back({t, 2.0 * std::sin(angle) + 0.1 + ripple(k, 0.01), 1.0});
    }
    return samples;
}

// Three harmonics of 50 Hz plus 0.2, sampled at 1 kHz for 0.1 s.
inline std::vector<Sample> harmonicCurve() {
    const double s[] = {1.0, 0.3, -0.2};
    const double c[] = {0.5, -0.1, 0.05};
    std::vector<Sample> samples;
    for (int k = 0; k < 100; ++k) {
        const double t = 0.001 * k;
        double v = 0.2 + ripple(k, 0.01);
        for (int h = 0; h < 3; ++h) {
            const double angle = 2 * std::numbers::pi * (h + 1) * 50 * t;
            v += s[h] * std::sin(angle) + c[h] * std::cos(angle);
        }
        samples.push_back({t, v, 1.0});
    }
    return samples;
}

// Adds (t, value) or (t, value, weight) to any fitter.
template <typename Fitter>
void addSamples(Fitter& fitter, const std::vector<Sample>& samples) {
    fitter.reserve_points(samples.size());
    for (const Sample& s : samples) {
        if constexpr (requires { fitter.add_point(s.t, s.value, s.weight); })
            fitter.add_point(s.t, s.value, s.weight);
        else
            fitter.add_point(s.t, s.value);
    }
}

} // namespace fittersamples
