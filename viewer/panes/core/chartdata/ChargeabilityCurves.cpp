/*
 * Turns an injection result into the twelve subsets of a chargeability chart. fillChargeability
 * first derives the two sets of x values, curve times and window centres, then announces the point
 * count and lets the helpers write the subsets through the sink. The helpers scale fractions to
 * mV/V on the way out, so the model data stays in fractions. A subset that is not shown is still
 * written, as chart::s_null_value. Some checks come between writes, and an exception leaves the
 * subsets already written as they are.
 */
#include "viewer/panes/core/chartdata/ChargeabilityCurves.h"

#include "chartbridge/ChartTypes.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Chargeabilities are fractions; the chart shows mV/V.
constexpr double s_per_mille = 1000.0;

std::vector<double> gaps(std::size_t count) {
    return std::vector<double>(count, chart::s_null_value);
}

std::vector<double> perMille(std::span<const double> fractions) {
    std::vector<double> values(fractions.size());
    std::transform(fractions.begin(), fractions.end(), values.begin(),
                   [](double fraction) { return fraction * s_per_mille; });
    return values;
}

const IPPartialResult& partOf(const IPResult& polarity, bool rising) {
    return rising ? polarity.getAsc() : polarity.getDesc();
}

double vSamplePeriod(const InjectionResult& result) {
    const std::shared_ptr<BareDeviceStatus> start = result.getVDevice();
    if (!start) {
        throw std::logic_error("result has no V channel");
    }
    return start->getSampleTime().toSeconds();
}

// The subsets of one polarity: 0 negative, 1 positive.
unsigned curveSubset(unsigned polarity) {
    return polarity;
}
// Bounds come in pairs per polarity: negative gives 2 and 3, positive 2 x 1 + 2 = 4 and 5. These
// formulas must stay in step with the values of ChargeabilitySubset.
unsigned errorLowSubset(unsigned polarity) {
    return 2 * polarity + 2;
}
unsigned errorUpSubset(unsigned polarity) {
    return 2 * polarity + 3;
}
unsigned modelSubset(unsigned polarity) {
    return polarity + 6;
}

// The curve of one polarity and its band. The bounds hold one value per
// curve value; points past the times have no time and are not drawn.
void fillPolarityCurves(SubsetSink& sink, std::span<const double> x, const IPPartialResult& part,
                        unsigned polarity, bool errorGraph) {
    if (!errorGraph) {
        const std::vector<double> none = gaps(x.size());
        sink.fillSubset(curveSubset(polarity), x, none);
        sink.fillSubset(errorLowSubset(polarity), x, none);
        sink.fillSubset(errorUpSubset(polarity), x, none);
        return;
    }
    const std::vector<double>& curve = part.getCurve();
    const std::vector<double>& error = part.getCurveError();
    // Written before the lengths are compared, so a mismatch stops the filling with this curve
    // already in the sink but without its band.
    sink.fillSubset(curveSubset(polarity), x, perMille(curve));
    if (curve.size() != error.size()) {
        throw std::range_error("invalid number of error values");
    }
    std::vector<double> lower(curve.size());
    std::vector<double> upper(curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The error is applied in fractions and the result scaled once: a value of 0.05 with an
        // error of 0.01 gives bounds of 40 and 60 mV/V.
        lower[i] = (curve[i] - error[i]) * s_per_mille;
        upper[i] = (curve[i] + error[i]) * s_per_mille;
    }
    sink.fillSubset(errorLowSubset(polarity), x, lower);
    sink.fillSubset(errorUpSubset(polarity), x, upper);
}

void fillModel(SubsetSink& sink, std::span<const double> x, const BareIPPartialResult& part,
               unsigned polarity, bool shown) {
    std::vector<double> y = gaps(x.size());
    if (shown) {
        // The amplitude is scaled before it enters the model, so the values of y need no further
        // factor.
        const double m = part.getColeColeM() * s_per_mille;
        for (std::size_t i = 0; i < x.size(); ++i) {
            y[i] = colecole(x[i], part.getColeColeTau(), part.getColeColeC(), m);
        }
    }
    sink.fillSubset(modelSubset(polarity), x, y);
}

void fillPolarityWindows(SubsetSink& sink, std::span<const double> centres,
                         const BareIPPartialResult& part, unsigned subset, bool errorGraph) {
    // Whichever temporary vector is chosen lives until the call returns, so the sink must not keep
    // the span it receives. The subset is passed in because the windows are numbered positive
    // first (8, then 9), unlike the curves.
    sink.fillSubset(subset, centres, errorGraph ? perMille(part.getMIp()) : gaps(centres.size()));
}

void fillWithoutCurves(SubsetSink& sink, std::span<const double> x) {
    const std::vector<double> none = gaps(x.size());
    // Relies on the curve, band and model subsets being numbered 0 to 7 without a hole; the window
    // and PP subsets are left to the caller.
    for (unsigned subset = negativeCurveSubset; subset <= positiveModelSubset; ++subset) {
        sink.fillSubset(subset, x, none);
    }
}

} // namespace

std::vector<double> curveTimes(std::size_t count, std::uint64_t firstBoundary,
                               double samplePeriod) {
    std::vector<double> times(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Computed from the index and not by adding up periods, so rounding errors do not
        // accumulate. With a first boundary of 10 and a period of 0.02 s, sample 2 lies at 12 x
        // 0.02 = 0.24 s.
        times[i] = static_cast<double>(firstBoundary + i) * samplePeriod;
    }
    return times;
}

std::vector<double> windowCentres(std::span<const std::uint64_t> boundaries, double samplePeriod) {
    std::vector<double> centres;
    // Starting at 1 pairs each boundary with the one before it and skips the loop for an empty
    // span. Boundaries 10, 20 and 40 at 0.01 s give centres at 0.15 and 0.30 s.
    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        const double middle =
            (static_cast<double>(boundaries[i - 1]) + static_cast<double>(boundaries[i])) * 0.5;
        centres.push_back(middle * samplePeriod);
    }
    return centres;
}

void fillChargeability(SubsetSink& sink, const InjectionResult& result, double curvePeriod,
                       const ChargeabilityDisplay& display) {
    const std::vector<std::uint64_t>& boundaries = result.getTM();
    // Taken from the positive rising curve even when the decay is shown, and used for both
    // polarities.
    const std::size_t count = result.getPosResult().getAsc().getCurve().size();
    // Without curve values missing boundaries are accepted; the first boundary then counts as 0
    // below, because front() must not be called on an empty vector.
    if (count > 0 && boundaries.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    const bool withoutCurves =
        !display.rising && result.getInjectionType() == InjectionType::RhoOnly;
    const std::vector<double> times =
        withoutCurves ? gaps(count)
                      : curveTimes(count, boundaries.empty() ? 0 : boundaries.front(), curvePeriod);
    const std::vector<double> centres = windowCentres(boundaries, vSamplePeriod(result));
    // Curves and windows share one point count, so the longer set decides: 200 times and 10
    // centres give 200 points.
    sink.setPointCount(static_cast<unsigned>(std::max(times.size(), centres.size())));

    const IPPartialResult& positive = partOf(result.getPosResult(), display.rising);
    const IPPartialResult& negative = partOf(result.getNegResult(), display.rising);
    // The order of the calls decides what is written if a band's lengths do not match. The rising
    // part has both models in the sink by then; the decay stops before the model of the failing
    // polarity.
    if (display.rising) {
        fillModel(sink, times, positive, 1, display.showColeCole);
        fillModel(sink, times, negative, 0, display.showColeCole);
        fillPolarityCurves(sink, times, positive, 1, display.errorGraph);
        fillPolarityCurves(sink, times, negative, 0, display.errorGraph);
    } else if (withoutCurves) {
        fillWithoutCurves(sink, times);
    } else {
        fillPolarityCurves(sink, times, positive, 1, display.errorGraph);
        fillModel(sink, times, positive, 1, display.showColeCole);
        fillPolarityCurves(sink, times, negative, 0, display.errorGraph);
        fillModel(sink, times, negative, 0, display.showColeCole);
    }
    fillPolarityWindows(sink, centres, positive, positiveWindowsSubset, display.errorGraph);
    fillPolarityWindows(sink, centres, negative, negativeWindowsSubset, display.errorGraph);
    // The PP subsets are written whatever the display flags say; for a decay without curves the
    // times passed here are gaps.
    sink.fillSubset(ppCurveSubset, times, perMille(result.getIpCurve(display.rising)));
    sink.fillSubset(ppWindowsSubset, centres, perMille(result.getMIp(display.rising)));
}

void clearChargeability(SubsetSink& sink) {
    sink.setPointCount(0);
}
