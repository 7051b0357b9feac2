#include "signalcore/processing/SynchronizedProcessing.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/fitting/WeightedExpoFitters.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/processing/InjectionSamples.h"
#include "signalcore/processing/Statistics.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

// Injection times below this are too short for the "V0" fit.
const HighPrecisionTime s_shortest_fitted_injection = HighPrecisionTime::s_millisecond * 600;
// Where the "V0" fit starts after the front when there are no IP windows.
const HighPrecisionTime s_default_fit_start = HighPrecisionTime::s_millisecond * 15 * 8;

// What one stack's processing derives from the injection and the scheme, in
// V samples.
struct StackTiming {
    std::uint64_t period = 0; // one period, lowered to the samples given
    std::uint64_t onTime = 0;
    std::vector<std::uint64_t> tm;
    std::uint64_t vDelay = 0;
    std::uint64_t vEnd = 0;
    InjectionType type = InjectionType::Undefined;
    HighPrecisionTime injectionTime;

    // The window of the polarisation voltage, [vDelay, onTime - vEnd); empty
    // when the delays leave nothing.
    std::pair<std::uint64_t, std::uint64_t> vWindow() const {
        const std::uint64_t end = onTime > vEnd ? onTime - vEnd : 0;
        return {std::min(vDelay, end), end};
    }
};

std::vector<std::uint64_t> windowBoundaries(const InjectionAnalysisScheme& scheme,
                                            const HighPrecisionTime& vSampleTime) {
    std::vector<std::uint64_t> tm = scheme.get_m_windows(vSampleTime);
    if (!std::is_sorted(tm.begin(), tm.end()))
        throw std::runtime_error(" M time windows are not sorted ");
    return tm;
}

StackTiming stackTiming(const InjectionData& injection, std::uint64_t samples,
                        const HighPrecisionTime& vSampleTime,
                        const InjectionAnalysisScheme& scheme) {
    StackTiming timing;
    const std::uint64_t fullPeriod = injection.getPeriod(vSampleTime);
    timing.type = injection.getInjectionType();
    timing.onTime = onTimeSamples(fullPeriod, timing.type);
    timing.period = std::min(fullPeriod, samples);
    const InjectionPeriodData& periodData = periodDataOf(injection);
    timing.tm = windowBoundaries(scheme, vSampleTime);
    timing.vDelay = periodData.getVDelay(vSampleTime);
    timing.vEnd = periodData.getVEnd(vSampleTime);
    timing.injectionTime = periodData.getInjectionTime();
    return timing;
}

// The "V0" fit needs a long enough injection: shorter ones use the standard
// polarisation voltage.
PolarizationComputeType effectiveComputeType(PolarizationComputeType requested,
                                             const HighPrecisionTime& injectionTime) {
    if (requested == PolarizationComputeType::ExpoFit &&
        injectionTime < s_shortest_fitted_injection)
        return PolarizationComputeType::Standard;
    return requested;
}

std::uint64_t windowCount(const std::vector<std::uint64_t>& tm) {
    return tm.empty() ? 0 : tm.size() - 1;
}

std::uint64_t curveLength(const std::vector<std::uint64_t>& tm) {
    return tm.empty() ? 0 : tm.back() - tm.front();
}

// The level of the last IP window, or the polarisation voltage when there is
// no window.
double lastWindowLevel(const StackTiming& timing, SampleIterator v, double vValue,
                       StatisticFunctionType statFunction) {
    const std::vector<std::uint64_t>& tm = timing.tm;
    if (tm.size() < 2)
        return vValue;
    return makeStatisticFunction(statFunction)(v + tm[tm.size() - 2], v + tm.back());
}

// The late-decay level of the "V0" method: the asymptote of an exponential
// fitted from the first window (or 120 ms) to the end of the on time. None
// when that span is empty.
bool fittedLevel(const StackTiming& timing, SampleIterator v, const HighPrecisionTime& vSampleTime,
                 double& level) {
    const std::uint64_t start =
        timing.tm.empty() ? s_default_fit_start / vSampleTime : timing.tm.front();
    if (timing.onTime <= timing.vEnd || start >= timing.onTime - timing.vEnd)
        return false;
    const std::uint64_t count = timing.onTime - timing.vEnd - start;
    PPVpExpoFitter fitter(timing.injectionTime.toSeconds());
    fitter.reserve_points(count);
    const double dt = vSampleTime.toSeconds();
    for (std::uint64_t i = 0; i < count; ++i)
        fitter.add_point(static_cast<double>(i) * dt, v[static_cast<std::ptrdiff_t>(start + i)],
                         1.0);
    if (!fitter.Minimize())
        return false;
    level = fitter.getVinf();
    return true;
}

// The injected current: the statistic over the I samples of the V window,
// scaled to the I sample rate and limited to the I samples there are. An
// empty I range stands for a V channel alone, whose current is the value at
// iFirst.
double injectedCurrent(const StackTiming& timing, SampleIterator iFirst, SampleIterator iLast,
                       double ratio, StatisticFunctionType statFunction) {
    const auto available = static_cast<std::uint64_t>(iLast - iFirst);
    if (available == 0)
        return *iFirst;
    const auto [vBegin, vEnd] = timing.vWindow();
    const auto end = std::min(available, static_cast<std::uint64_t>(vEnd / ratio));
    const auto begin = std::min(end, static_cast<std::uint64_t>(vBegin / ratio));
    if (begin == end)
        return *iFirst;
    return makeStatisticFunction(statFunction)(iFirst + static_cast<std::ptrdiff_t>(begin),
                                               iFirst + static_cast<std::ptrdiff_t>(end));
}

// The curves and window values of one polarity, written into the vectors
// of its ascending and descending parts (sized by the windows).
struct PartVectors {
    std::vector<double>& ascendingCurve;
    std::vector<double>& descendingCurve;
    std::vector<double>& ascendingWindows;
    std::vector<double>& descendingWindows;
};

class PolarityCurves {
public:
    PolarityCurves(const StackTiming& timing, PolarizationComputeType computeType,
                   StatisticFunctionType statFunction, double normaliser, double vValue)
        : m_timing(timing), m_compute_type(computeType),
          m_statistic(makeStatisticFunction(statFunction)), m_normaliser(normaliser),
          m_v_value(vValue) {}

    // A window whose two boundaries are equal keeps its values at 0.
    void fill(SampleIterator v, const PartVectors& parts) const {
        const std::vector<std::uint64_t>& tm = m_timing.tm;
        std::uint64_t c = 0;
        for (std::size_t j = 0; j + 1 < tm.size(); ++j) {
            std::vector<double> ascending;
            std::vector<double> descending;
            for (std::uint64_t t = tm[j]; t < tm[j + 1]; ++t, ++c) {
                const auto [asc, desc] = curveValues(v, t);
                parts.ascendingCurve[c] = asc;
                parts.descendingCurve[c] = desc;
                ascending.push_back(asc);
                descending.push_back(desc);
            }
            if (ascending.empty())
                continue;
            parts.ascendingWindows[j] = m_statistic(ascending.cbegin(), ascending.cend());
            parts.descendingWindows[j] = m_statistic(descending.cbegin(), descending.cend());
        }
    }

private:
    // The factor-2 injection has no off time: its ascending values are
    // halved and it has no descending curve.
    std::pair<double, double> curveValues(SampleIterator v, std::uint64_t t) const {
        const double a = v[static_cast<std::ptrdiff_t>(t)] / m_normaliser;
        double asc = m_compute_type == PolarizationComputeType::OhmicDrop ? a : 1.0 - a;
        double desc = 0.0;
        if (m_timing.type == InjectionType::RhoAndIP)
            desc = v[static_cast<std::ptrdiff_t>(m_timing.onTime + t)] / m_v_value;
        else
            asc *= 0.5;
        return {asc, desc};
    }

    const StackTiming& m_timing;
    PolarizationComputeType m_compute_type;
    StatisticFunction m_statistic;
    double m_normaliser;
    double m_v_value;
};

} // namespace

ComputedIPResult SynchronizedProcessing::processSquarePhase(
    const InjectionData& injection, SampleIterator vFirst, SampleIterator vLast,
    const HighPrecisionTime& vSampleTime, const InjectionAnalysisScheme& scheme,
    SampleIterator iFirst, SampleIterator iLast, const HighPrecisionTime& iSampleTime,
    bool& fitFailed, StatisticFunctionType statFunction, PolarizationComputeType computeType) {
    fitFailed = false;
    const StackTiming timing =
        stackTiming(injection, static_cast<std::uint64_t>(vLast - vFirst), vSampleTime, scheme);
    ComputedIPResult result(windowCount(timing.tm), curveLength(timing.tm));
    const PolarizationComputeType effective =
        effectiveComputeType(computeType, timing.injectionTime);

    const auto [vBegin, vEnd] = timing.vWindow();
    const auto [vValue, vError] =
        makeStatisticWithDeviationFunction(statFunction)(vFirst + vBegin, vFirst + vEnd);
    double normaliser = vValue;
    switch (effective) {
    case PolarizationComputeType::Standard:
        result.m_polarization_voltage = vValue;
        result.m_polarization_voltage_error = vError;
        normaliser = lastWindowLevel(timing, vFirst, vValue, statFunction);
        break;
    case PolarizationComputeType::OhmicDrop: {
        // The voltage just before the current is switched off: the sample
        // before the last of the on time (of the stack, when it is shorter).
        const std::uint64_t onSamples = std::min(timing.period, timing.onTime);
        if (onSamples < 2)
            throw std::out_of_range("stack too short for its polarisation voltage");
        result.m_polarization_voltage = vFirst[static_cast<std::ptrdiff_t>(onSamples - 2)];
        normaliser = result.m_polarization_voltage;
        break;
    }
    case PolarizationComputeType::ExpoFit:
        result.m_polarization_voltage = vValue;
        result.m_polarization_voltage_error = vError;
        if (!fittedLevel(timing, vFirst, vSampleTime, normaliser)) {
            normaliser = lastWindowLevel(timing, vFirst, vValue, statFunction);
            fitFailed = true;
        }
        break;
    default:
        throw std::logic_error("cannot compute using an unknown polarization compute type");
    }

    const double ratio = iSampleTime.toSeconds() / vSampleTime.toSeconds();
    result.m_injected_current = injectedCurrent(timing, iFirst, iLast, ratio, statFunction);
    ComputedIPPartialResult& asc = result.m_asc;
    ComputedIPPartialResult& desc = result.m_desc;
    PolarityCurves(timing, effective, statFunction, normaliser, vValue)
        .fill(vFirst, {asc.m_curve, desc.m_curve, asc.m_m_ip, desc.m_m_ip});
    std::tie(asc.m_ip, asc.m_ip_error) =
        meanAndDeviationOfRange(asc.m_m_ip.cbegin(), asc.m_m_ip.cend());
    std::tie(desc.m_ip, desc.m_ip_error) =
        meanAndDeviationOfRange(desc.m_m_ip.cbegin(), desc.m_m_ip.cend());
    return result;
}

namespace {

// The samples one half period must hold for every read of its processing.
void checkHalfPeriod(const StackTiming& timing, std::uint64_t samples) {
    std::uint64_t needed = timing.vWindow().second;
    if (!timing.tm.empty())
        needed = std::max(needed, timing.tm.back() +
                                      (timing.type == InjectionType::RhoAndIP ? timing.onTime : 0));
    if (needed > samples)
        throw std::out_of_range("averaged period too short for its IP windows");
}

} // namespace

ComputedInjectionResult SynchronizedProcessing::processSquareStack(
    const InjectionData& injection, SampleIterator vFirst, SampleIterator vLast,
    const HighPrecisionTime& vSampleTime, const InjectionAnalysisScheme& scheme,
    SampleIterator iFirst, SampleIterator iLast, const HighPrecisionTime& iSampleTime,
    StatisticFunctionType statFunction, PolarizationComputeType computeType) {
    const auto vSamples = static_cast<std::uint64_t>(vLast - vFirst);
    const auto iSamples = static_cast<std::uint64_t>(iLast - iFirst);
    if (iSamples == 0)
        throw std::invalid_argument("an averaged period needs its I samples");
    const StackTiming timing = stackTiming(injection, vSamples, vSampleTime, scheme);
    const std::uint64_t periodI = std::min(injection.getPeriod(iSampleTime), iSamples);
    checkHalfPeriod(timing, timing.period / 2);
    checkHalfPeriod(timing, vSamples - timing.period / 2);

    ComputedInjectionResult result(windowCount(timing.tm), curveLength(timing.tm), timing.period,
                                   0);
    const PolarizationComputeType effective =
        effectiveComputeType(computeType, timing.injectionTime);
    result.m_v_delay = timing.vDelay;
    result.m_v_end = timing.vEnd;
    result.m_injection_type = timing.type;
    result.m_stat_function = statFunction;
    result.m_polarization_compute_type = effective;

    const auto vMiddle = vFirst + static_cast<std::ptrdiff_t>(timing.period / 2);
    const auto iMiddle = iFirst + static_cast<std::ptrdiff_t>(periodI / 2);
    bool positiveFitFailed = false;
    bool negativeFitFailed = false;
    result.m_pos_result =
        processSquarePhase(injection, vFirst, vMiddle, vSampleTime, scheme, iFirst, iMiddle,
                           iSampleTime, positiveFitFailed, statFunction, effective);
    result.m_neg_result =
        processSquarePhase(injection, vMiddle, vLast, vSampleTime, scheme, iMiddle, iLast,
                           iSampleTime, negativeFitFailed, statFunction, effective);
    result.m_ignore_m = positiveFitFailed || negativeFitFailed;
    return result;
}

bool SynchronizedProcessing::fit_data(ComputedIPPartialResult& part, double sampleSeconds) {
    part.m_cole_cole_m = 0.0;
    part.m_cole_cole_tau = 0.0;
    part.m_cole_cole_c = 1.0;
    part.m_cole_cole_m_error = 0.0;
    part.m_cole_cole_tau_error = 0.0;
    part.m_cole_cole_c_error = 0.0;
    if (part.m_curve.empty())
        return false;
    ColeColeFitter fitter;
    fitter.reserve_points(part.m_curve.size());
    for (std::size_t j = 0; j < part.m_curve.size(); ++j)
        fitter.add_point(static_cast<double>(j) * sampleSeconds, part.m_curve[j]);
    if (!fitter.Minimize())
        return false;
    part.m_cole_cole_m = fitter.getM();
    part.m_cole_cole_tau = fitter.getTau();
    part.m_cole_cole_c = fitter.getC();
    part.m_cole_cole_m_error = fitter.getMError();
    part.m_cole_cole_tau_error = fitter.getTauError();
    part.m_cole_cole_c_error = fitter.getCError();
    return true;
}

namespace {

// The next front after `from`, searched from startSixteenths / 16 of a
// period on and accepted up to limitSixteenths / 16 of a period after
// `from`. A period so large that the fractions overflow finds nothing.
bool nextFront(const std::vector<double>& samples, const FrontDetector& detector,
               std::uint64_t period, std::uint64_t from, std::uint64_t& front, double threshold,
               std::uint64_t startSixteenths, std::uint64_t limitSixteenths) {
    std::uint64_t startOffset = 0;
    std::uint64_t start = 0;
    std::uint64_t limit = 0;
    if (__builtin_mul_overflow(period, startSixteenths, &startOffset) ||
        __builtin_add_overflow(from, startOffset / 16, &start) ||
        __builtin_mul_overflow(period, limitSixteenths, &limit)) {
        front = FrontDetector::notFound().first;
        return false;
    }
    DummyProgressCallback progress;
    front = detector.detect(progress, samples, start, threshold, period).first;
    return front - from <= limit / 16;
}

} // namespace

bool SynchronizedProcessing::getNextPhaseFront(const std::vector<double>& samples,
                                               const FrontDetector& detector, std::uint64_t period,
                                               std::uint64_t from, std::uint64_t& front,
                                               double threshold) {
    return nextFront(samples, detector, period, from, front, threshold, 7, 9);
}

bool SynchronizedProcessing::getNextPeriodFront(const std::vector<double>& samples,
                                                const FrontDetector& detector, std::uint64_t period,
                                                std::uint64_t from, std::uint64_t& front,
                                                double threshold) {
    return nextFront(samples, detector, period, from, front, threshold, 15, 17);
}
