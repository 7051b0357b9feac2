#include "testsupport/recordings/Disturbances.h"

#include <cmath>
#include <numbers>

namespace recordings {

namespace {

// Σ polynomial[i]·u^(i+1) / (i + 1), by Horner's rule.
double polynomialIntegral(const std::vector<double>& polynomial, double u) {
    double sum = 0.0;
    for (std::size_t i = polynomial.size(); i-- > 0;)
        sum = sum * u + polynomial[i] / static_cast<double>(i + 1);
    return sum * u;
}

} // namespace

double Drift::meanOver(double u0, double u1) const {
    const double width = u1 - u0;
    double integral = polynomialIntegral(polynomial, u1) - polynomialIntegral(polynomial, u0);
    // ∫ A·exp(-u/T) du over [u0, u1] = A·T·exp(-u0/T)·(1 − exp(-(u1 − u0)/T)).
    integral += exponentialAmplitude * exponentialTime * std::exp(-u0 / exponentialTime) *
                -std::expm1(-width / exponentialTime);
    return integral / width;
}

double Harmonic::meanOver(double t0, double t1) const {
    const double omega = 2.0 * std::numbers::pi * frequency;
    const double half = 0.5 * omega * (t1 - t0);
    const double middle = 0.5 * omega * (t0 + t1) + phase;
    // (cos(ωt0 + φ) − cos(ωt1 + φ)) / (ω·(t1 − t0)), written without the
    // cancellation of the difference.
    return amplitude * std::sin(middle) * (half == 0.0 ? 1.0 : std::sin(half) / half);
}

} // namespace recordings
