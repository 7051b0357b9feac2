#include "signalcore/model/SignalTools.h"

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/fitting/MittagLeffler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double colecole(double t, double tau, double c, double m) {
    const double exponent = std::max(c, 0.0);
    return m * mittagleffler::eval(-std::pow(t / tau, exponent), exponent);
}

double gaus(double x, double mean, double sigma, bool normalise) {
    const double reduced = (x - mean) / sigma;
    const double value = std::exp(-reduced * reduced / 2.0);
    return normalise ? value / (sigma * 2.5066282746310002) : value;
}

double hammingWindow(std::uint64_t n, std::uint64_t N) {
    return (25.0 - 21.0 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) /
                                   static_cast<double>(N))) /
           46.0;
}

std::uint64_t cantorPairing(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    const std::uint64_t next = sum + 1;
    const std::uint64_t triangle = sum % 2 == 0 ? (sum / 2) * next : sum * (next / 2);
    return triangle + b;
}

std::uint64_t brasqueToUnixTimeStamp(int deviceSeconds) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(deviceSeconds) +
                                      HighPrecisionTime::s_brasque_epoch);
}
