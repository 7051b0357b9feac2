#include "signalcore/filters/drift/NOKTSpline.h"

#include "platform/fft/DftiDescriptor.h"
#include "signalcore/filters/drift/ExtractionWindow.h"
#include "signalcore/filters/drift/MidQuantileMean.h"
#include "signalcore/filters/splines/HermiteCubicSpline.h"
#include "signalcore/filters/splines/NaturalCubicSpline.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>

namespace {

using Spectrum = std::vector<std::complex<double>>;

// The knots of the drift curve: sample indexes and levels.
struct Knots {
    std::vector<double> x;
    std::vector<double> y;
};

// The part of each stack over which its level is taken, in samples from
// the stack's start: the last (at most 10) samples before the V end margin.
struct MeasurementWindow {
    std::int64_t from;
    std::int64_t to;
};

HighPrecisionTime periodDuration(const HighPrecisionTime& sampleTime, std::uint64_t period) {
    std::int64_t nanoseconds = 0;
    if (period > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        __builtin_mul_overflow(sampleTime.toNanoseconds(), static_cast<std::int64_t>(period),
                               &nanoseconds)) {
        throw std::runtime_error("unknown injection time"); // no standard period is that long
    }
    return HighPrecisionTime::fromNanoseconds(nanoseconds);
}

MeasurementWindow measurementWindow(const HighPrecisionTime& sampleTime, std::uint64_t period,
                                    InjectionType type) {
    const InjectionData injection =
        InjectionFrequencyList::getDataFromPeriod(periodDuration(sampleTime, period), type);
    const auto timing = injection.getPeriodData();
    if (type != InjectionType::RhoOnly && type != InjectionType::RhoAndIP) {
        throw std::logic_error("unimplemented injection type");
    }
    auto from = static_cast<std::int64_t>(timing->getVDelay(sampleTime));
    const auto to = static_cast<std::int64_t>(timing->getInjectionTime(sampleTime)) -
                    static_cast<std::int64_t>(timing->getVEnd(sampleTime));
    if (to > from + 10) {
        from = to - 10;
    }
    if (to <= from) {
        throw std::runtime_error("empty measurement window");
    }
    return {from, to};
}

// The robust level of the samples [begin + window.from, begin + window.to),
// or false when they are not all inside the record.
bool levelAt(const std::vector<double>& data, std::int64_t begin, const MeasurementWindow& window,
             double& level) {
    const std::int64_t first = begin + window.from;
    const std::int64_t last = begin + window.to;
    if (first < 0 || last > static_cast<std::int64_t>(data.size())) {
        return false;
    }
    level = midQuantileMeanOfRange(data.cbegin() + first, data.cbegin() + last, 10, 1);
    return true;
}

// RhoAndIP: one knot in the middle of the off-time after each front, up to
// the first front whose off-time passes the record's end.
Knots offTimeKnots(const std::vector<double>& data, std::uint64_t period,
                   const std::vector<std::uint64_t>& fronts, const MeasurementWindow& window) {
    Knots knots;
    const auto quarter = static_cast<std::int64_t>(period / 4);
    for (const std::uint64_t front : fronts) {
        if (front > data.size()) {
            break;
        }
        const std::int64_t offTime = static_cast<std::int64_t>(front) + quarter;
        double level = 0.0;
        if (!levelAt(data, offTime, window, level)) {
            break;
        }
        knots.x.push_back(static_cast<double>(offTime + (window.from + window.to) / 2));
        knots.y.push_back(level);
    }
    return knots;
}

// RhoOnly: at each inner front, the mean of the levels of the stack that
// ends there and of the one that begins there, up to the first front f
// with f + h + window end beyond the record. A front too close to the
// record's start for the earlier stack makes no knot.
Knots frontKnots(const std::vector<double>& data, std::uint64_t period,
                 const std::vector<std::uint64_t>& fronts, const MeasurementWindow& window) {
    Knots knots;
    const auto half = static_cast<std::int64_t>(period / 2);
    const auto size = static_cast<std::int64_t>(data.size());
    for (std::size_t j = 1; j + 1 < fronts.size(); ++j) {
        if (fronts[j] > data.size()) {
            break;
        }
        const auto front = static_cast<std::int64_t>(fronts[j]);
        if (front + half + window.to > size) {
            break;
        }
        double ending = 0.0, beginning = 0.0;
        if (!levelAt(data, front, window, beginning) ||
            !levelAt(data, front - half, window, ending)) {
            continue;
        }
        knots.x.push_back(static_cast<double>(front));
        knots.y.push_back((ending + beginning) * 0.5);
    }
    return knots;
}

// The samples of a spectrum of compute_fft, at the curve's own length (odd
// lengths included), divided by that length.
std::vector<double> inverseSpectrum(const Spectrum& bins, std::size_t length) {
    DFTI_DESCRIPTOR descriptor(length);
    descriptor.commit();
    std::vector<double> samples(length);
    descriptor.computeBackward(bins.data(), samples.data());
    for (double& s : samples) {
        s /= static_cast<double>(length);
    }
    return samples;
}

// Replaces the bins of periods from about half an injection period to one
// and a half by a Hermite interpolation, in log-magnitude and phase, of
// the bins outside that band. Empty bins (no magnitude to take the log of)
// are left out of the interpolation.
void removeInjectionBand(std::vector<double>& curve, std::uint64_t period) {
    const std::size_t length = curve.size();
    Spectrum bins = compute_fft(curve.cbegin(), curve.cend());
    const std::size_t lastBin = bins.size() - 1;
    const std::size_t k1 = std::min<std::size_t>(2 * length / period, lastBin);
    const std::size_t k2 = 2 * length / (3 * period);
    std::vector<double> k, logMagnitude, phase;
    for (std::size_t bin = 0; bin <= lastBin; ++bin) {
        if ((bin < k2 || bin > k1) && std::abs(bins[bin]) > 0.0) {
            k.push_back(static_cast<double>(bin));
            logMagnitude.push_back(std::log(std::abs(bins[bin])));
            phase.push_back(std::atan2(bins[bin].imag(), bins[bin].real()));
        }
    }
    if (k.empty()) {
        return;
    }
    std::vector<double> band;
    for (std::size_t bin = k2; bin <= k1; ++bin) {
        band.push_back(static_cast<double>(bin));
    }
    const std::vector<double> bandLog = HermiteCubicSpline(k, logMagnitude).eval(band);
    const std::vector<double> bandPhase = HermiteCubicSpline(k, phase).eval(band);
    for (std::size_t j = 0; j < band.size(); ++j) {
        bins[k2 + j] = std::polar(std::exp(bandLog[j]), bandPhase[j]);
    }
    curve = inverseSpectrum(bins, length);
}

} // namespace

double NOKTSpline::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                  const HighPrecisionTime& sampleTime,
                                  const std::vector<std::uint64_t>& fronts,
                                  InjectionType type) const {
    if (fronts.empty() || period < 2) {
        return 0.0;
    }
    const MeasurementWindow window = measurementWindow(sampleTime, period, type);
    const Knots knots = type == InjectionType::RhoAndIP ? offTimeKnots(data, period, fronts, window)
                                                        : frontKnots(data, period, fronts, window);
    const NaturalCubicSpline drift(knots.x, knots.y);

    // The curve runs from the first front over the stacks, within the record.
    const std::uint64_t first = std::min<std::uint64_t>(fronts.front(), data.size());
    std::uint64_t length = data.size() - first;
    if (fronts.size() <= std::numeric_limits<std::uint64_t>::max() / period) {
        length = std::min<std::uint64_t>(length, fronts.size() * period / 2);
    }
    std::vector<double> curve(static_cast<std::size_t>(length));
    for (std::size_t j = 0; j < curve.size(); ++j) {
        curve[j] = static_cast<double>(first + j);
    }
    curve = drift.eval(std::move(curve));
    if (type == InjectionType::RhoAndIP && !curve.empty()) {
        removeInjectionBand(curve, period);
    }

    zeroBefore(data, static_cast<std::size_t>(first));
    double largest = 0.0;
    for (std::size_t j = 0; j < curve.size(); ++j) {
        data[first + j] -= curve[j];
        largest = std::max(largest, std::abs(curve[j]));
    }
    zeroFrom(data, static_cast<std::size_t>(first + curve.size()));
    return largest;
}
