/*
 * Validates the notch parameters, derives the coefficients and runs the recursion over the record
 * in place. The checks come before the length test, so bad parameters throw even for an empty
 * record.
 */
#include "signalcore/filters/smoothing/HarmonicNotch.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const std::string& what, double frequency, double bandwidth, double dt) {
    std::ostringstream message;
    message << "notch filter refused: " << what << " (frequency " << frequency << " Hz, bandwidth "
            << bandwidth << " Hz, sample time " << dt << " s)";
    throw std::invalid_argument(message.str());
}

} // namespace

void notchInPlace(std::vector<double>& samples, const HighPrecisionTime& sampleTime,
                  double frequency, double bandwidth) {
    const double dt = sampleTime.toSeconds();
    // Written as a negated comparison so that NaN is refused too; the two checks below work the
    // same way.
    if (!(dt > 0.0)) {
        refuse("the sample time is not positive", frequency, bandwidth, dt);
    }
    if (!(frequency > 0.0 && frequency < 0.5 / dt)) {
        refuse("the frequency must lie between 0 and the Nyquist frequency", frequency, bandwidth,
               dt);
    }
    const double r = 1.0 - std::numbers::pi * bandwidth * dt;
    if (!(r > -1.0)) {
        refuse("the bandwidth makes the filter unstable", frequency, bandwidth, dt);
    }
    if (samples.size() < 2) {
        return;
    }
    const double e = -2.0 * std::cos(2.0 * std::numbers::pi * frequency * dt);
    // Makes the gain at z = 1 exactly one. The divisor e + 2 is zero only at frequency 0, which is
    // refused above.
    const double g = (1.0 + e * r + r * r) / (e + 2.0);
    const double a1 = e * r;
    const double a2 = r * r;

    double x1 = samples[0]; // x[i-1]
    double x2 = 0.0;        // x[i-2]
    double y1 = samples[0]; // y[i-1]
    double y2 = 0.0;        // y[i-2]
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Saved before the slot is overwritten, since the next two steps need the raw input.
        const double x = samples[i];
        const double y = g * (x + e * x1 + x2) - a1 * y1 - a2 * y2;
        samples[i] = y;
        // The older value moves first; otherwise x2 would receive the new x.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
    }
}
