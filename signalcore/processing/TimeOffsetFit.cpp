#include "signalcore/processing/TimeOffsetFit.h"

#include "platform/exceptions/MessageException.h"
#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/processing/DeltaTFitter.h"
#include "signalcore/processing/ProgressPump.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace timeoffset {

namespace {

constexpr unsigned int s_max_calls = 30000;
constexpr unsigned int s_max_iterations = 300000;
constexpr double s_coarse_tolerance = 0.1;
constexpr double s_fine_tolerance = 1e-4;
constexpr double s_shift_step = 1.0;
constexpr double s_offset_step = 1e-4;
// Multiplied by |R| to give its step, which so follows the size of R: 0.0003 for R = 3.
constexpr double s_relative_scale_step = 1e-4;
// The minimiser holds a variable without a positive step fixed.
constexpr double s_fixed = 0.0;

constexpr const char* s_invalid_index = "invalid sample index";

// One point of the fit: the variables and the objective there.
struct FitPoint {
    double shift;
    double scale;
    double offset;
    double minimum;
};

// A Migrad run from `start` with the shift free; R and Sp are free when
// their steps are positive. Nothing when the minimiser reports a failure.
std::optional<FitPoint> minimise(Minuit2Minimizer& minimizer, const FitPoint& start,
                                 double scaleStep, double offsetStep) {
    // The same minimiser serves the successive runs, so the variables of the previous one are
    // dropped first. The function is set just once, in configure, and stays in use across the
    // runs.
    minimizer.Clear();
    minimizer.SetVariable(deltaT_fitter::delta_sample, "delta_sample", start.shift, s_shift_step);
    minimizer.SetVariable(deltaT_fitter::R, "R", start.scale, scaleStep);
    minimizer.SetVariable(deltaT_fitter::Sp, "Sp", start.offset, offsetStep);
    if (!minimizer.Minimize())
        return std::nullopt;
    const double* x = minimizer.X();
    return FitPoint{x[deltaT_fitter::delta_sample], x[deltaT_fitter::R], x[deltaT_fitter::Sp],
                    minimizer.MinValue()};
}

// The candidate when it succeeded with a strictly lower minimum.
std::optional<FitPoint> better(const std::optional<FitPoint>& best,
                               const std::optional<FitPoint>& candidate) {
    // The strict comparison keeps the earlier point on a tie, and a candidate whose minimum is NaN
    // never replaces an existing best.
    if (candidate && (!best || candidate->minimum < best->minimum))
        return candidate;
    return best;
}

void configure(Minuit2Minimizer& minimizer, const deltaT_fitter& objective) {
    minimizer.SetPrintLevel(0);
    minimizer.SetMaxFunctionCalls(s_max_calls);
    minimizer.SetMaxIterations(s_max_iterations);
    minimizer.SetTolerance(s_coarse_tolerance);
    // The functor refers to the objective instead of copying it, so the objective has to outlive
    // the minimiser; in fitDeltaT it is declared first and thus destroyed last.
    minimizer.SetFunction(Functor(std::cref(objective), deltaT_fitter::s_dimension));
}

// The range must not be empty: minmax_element would then return the end iterator, which cannot be
// dereferenced.
double span(SampleIterator first, SampleIterator end) {
    const auto [low, high] = std::minmax_element(first, end);
    return *high - *low;
}

// The shift alone, with R at +scale and then at -scale, keeping the better.
std::optional<FitPoint> coarseFit(Minuit2Minimizer& minimizer, double startShift, double scale,
                                  double mean) {
    // Both runs begin at startShift, not at each other's result, so they differ in the sign of R
    // alone. If one fails the other is taken; nothing comes back only when both fail.
    const auto positive = minimise(minimizer, {startShift, scale, mean, 0.0}, s_fixed, s_fixed);
    const auto negative = minimise(minimizer, {startShift, -scale, mean, 0.0}, s_fixed, s_fixed);
    return better(positive, negative);
}

// The shift with R, then (when that converged) with R and Sp, from the best
// point so far and the V mean.
FitPoint fineFit(Minuit2Minimizer& minimizer, FitPoint best, double mean) {
    minimizer.SetTolerance(s_fine_tolerance);
    // A function rather than a value, because best changes between the two runs. The absolute
    // value keeps the step positive for a negative R; with R at zero the step is zero too and R
    // stays fixed.
    const auto scaleStep = [&] { return std::abs(best.scale) * s_relative_scale_step; };
    const auto withScale =
        minimise(minimizer, {best.shift, best.scale, mean, 0.0}, scaleStep(), s_fixed);
    // best holds a point here, so better cannot return nothing and the dereference is valid; a
    // failed or worse run leaves best as it was.
    best = *better(best, withScale);
    if (withScale)
        best = *better(best, minimise(minimizer, {best.shift, best.scale, mean, 0.0}, scaleStep(),
                                      s_offset_step));
    return best;
}

// Start time + sample time x index. An index whose time no 64-bit count
// holds lies past any data.
HighPrecisionTime timeOfSample(const BareDeviceStatus& status, std::uint64_t index) {
    std::int64_t offset = 0;
    std::int64_t time = 0;
    // The order of the tests matters: the index must fit a signed 64-bit integer before the cast,
    // and the product must be valid before the sum. With a start of 5 s and 1 ms samples, index
    // 2000 gives 7 s, while index 10^13 would need 10^19 ns, above the limit of about 9.2 x 10^18,
    // and throws.
    if (index > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        __builtin_mul_overflow(status.getSampleTime().toNanoseconds(),
                               static_cast<std::int64_t>(index), &offset) ||
        __builtin_add_overflow(status.getStartTime().toNanoseconds(), offset, &time))
        throw std::range_error(s_invalid_index);
    return HighPrecisionTime::fromNanoseconds(time);
}

template <class T> T& required(const std::shared_ptr<T>& object, const char* message) {
    if (!object)
        throw std::invalid_argument(message);
    return *object;
}

std::shared_ptr<IV_Channel> channelOf(const std::shared_ptr<IV_Injection>& injection,
                                      std::uint64_t channel) {
    return required(injection, "missing injection").getChannel(channel);
}

std::shared_ptr<IV_Injection> injectionOf(const std::shared_ptr<IV_OrganizedData>& data,
                                          std::uint64_t start) {
    return required(data, "missing organised data").getInjection(start);
}

} // namespace

double fitDeltaT(SampleIterator vFirst, SampleIterator vEnd, SampleIterator iFirst,
                 SampleIterator iEnd, double startShift, double ratio, double* R, double* Sp) {
    const deltaT_fitter objective(vFirst, vEnd, iFirst, iEnd, ratio);
    // Comes before the mean and the spans, which divide by the count and dereference iterators
    // into the ranges.
    if (objective.nV() < 1 || objective.nI() < 1)
        throw std::range_error("cannot search in empty data");
    const double mean = std::accumulate(vFirst, vEnd, 0.0) / static_cast<double>(objective.nV());
    const double scale = span(vFirst, vEnd) / span(iFirst, iEnd);

    Minuit2Minimizer minimizer;
    configure(minimizer, objective);
    const auto coarse = coarseFit(minimizer, startShift, scale, mean);
    if (!coarse)
        throw std::runtime_error("cannot fit the time offset");
    const FitPoint best = fineFit(minimizer, *coarse, mean);
    if (R)
        *R = best.scale;
    if (Sp)
        *Sp = best.offset;
    return best.shift;
}

double fitDeltaT(SampleIterator vFirst, SampleIterator vEnd, SampleIterator iFirst,
                 SampleIterator iEnd, double startShift, double ratio, double* R, double* Sp,
                 ProgressCallback& progress) {
    // Stands outside the try block, so a pump that fails to start keeps its own exception type. It
    // lasts until the function is left, by return or by throw.
    const progresspump::ScopedPump pump(progresspump::pumpA, progress);
    try {
        return fitDeltaT(vFirst, vEnd, iFirst, iEnd, startShift, ratio, R, Sp);
    } catch (const std::exception& e) {
        // Only the text survives, so callers can tell failures of the fit apart by message, not by
        // type.
        throw MessageException(e.what());
    }
}

ClockError fitDeltaT(const std::shared_ptr<IV_Channel>& v, std::uint64_t vFirst, std::uint64_t vEnd,
                     const std::shared_ptr<IV_Channel>& i, std::uint64_t iFirst, std::uint64_t iEnd,
                     double* R, double* Sp, ProgressCallback& progress) {
    const IV_Channel& vChannel = required(v, "missing channel");
    const IV_Channel& iChannel = required(i, "missing channel");
    const auto vStatus = vChannel.getDeviceStatus();
    const auto iStatus = iChannel.getDeviceStatus();
    // The indices are not yet compared with the data sizes here, so the overflow guard of
    // timeOfSample matters.
    const HighPrecisionTime vFirstTime = timeOfSample(*vStatus, vFirst);
    const HighPrecisionTime iFirstTime = timeOfSample(*iStatus, iFirst);
    if (vFirstTime > timeOfSample(*iStatus, iEnd) || iFirstTime > timeOfSample(*vStatus, vEnd))
        throw std::domain_error("v and i data does not overlap");

    const std::vector<double>& vData = vChannel.getData();
    const std::vector<double>& iData = iChannel.getData();
    // Has to pass before the iterators below are formed. An empty range, first equal to end, gets
    // through and is rejected by the iterator form.
    if (vFirst > vEnd || iFirst > iEnd || vEnd > vData.size() || iEnd > iData.size())
        throw std::range_error(s_invalid_index);
    const std::vector<double> vRange(vData.begin() + static_cast<std::ptrdiff_t>(vFirst),
                                     vData.begin() + static_cast<std::ptrdiff_t>(vEnd));

    const double vStep = vStatus->getSampleTime().toSeconds();
    const double ratio = iStatus->getSampleTime().toSeconds() / vStep;
    const HighPrecisionTime d0 = vFirstTime - iFirstTime;
    const double shift = fitDeltaT(vRange.cbegin(), vRange.cend(),
                                   iData.cbegin() + static_cast<std::ptrdiff_t>(iFirst),
                                   iData.cbegin() + static_cast<std::ptrdiff_t>(iEnd),
                                   d0.toSeconds() / vStep, ratio, R, Sp, progress);
    return clockError(d0, shift, vStatus->getSampleTime());
}

ClockError fitDeltaT(const std::shared_ptr<IV_Channel>& v, std::uint64_t vFirst, std::uint64_t vEnd,
                     const std::shared_ptr<IV_Channel>& i, std::uint64_t iFirst, std::uint64_t iEnd,
                     double* R, double* Sp) {
    // The dummy still goes through the progress form, so the pump runs here too and fit errors
    // arrive as MessageException.
    DummyProgressCallback progress;
    return fitDeltaT(v, vFirst, vEnd, i, iFirst, iEnd, R, Sp, progress);
}

ClockError fitDeltaT(const std::shared_ptr<IV_Injection>& a, std::uint64_t aChannel,
                     std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_Injection>& b, std::uint64_t bChannel,
                     std::uint64_t bFirst, std::uint64_t bEnd, double* R, double* Sp,
                     ProgressCallback& progress) {
    // The channel pointers are temporaries that live until this call returns, so they keep their
    // share of the channels throughout the fit.
    return fitDeltaT(channelOf(a, aChannel), aFirst, aEnd, channelOf(b, bChannel), bFirst, bEnd, R,
                     Sp, progress);
}

ClockError fitDeltaT(const std::shared_ptr<IV_Injection>& a, std::uint64_t aChannel,
                     std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_Injection>& b, std::uint64_t bChannel,
                     std::uint64_t bFirst, std::uint64_t bEnd, double* R, double* Sp) {
    DummyProgressCallback progress;
    return fitDeltaT(a, aChannel, aFirst, aEnd, b, bChannel, bFirst, bEnd, R, Sp, progress);
}

ClockError fitDeltaT(const std::shared_ptr<IV_OrganizedData>& a, std::uint64_t aStart,
                     std::uint64_t aChannel, std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_OrganizedData>& b, std::uint64_t bStart,
                     std::uint64_t bChannel, std::uint64_t bFirst, std::uint64_t bEnd, double* R,
                     double* Sp, ProgressCallback& progress) {
    return fitDeltaT(injectionOf(a, aStart), aChannel, aFirst, aEnd, injectionOf(b, bStart),
                     bChannel, bFirst, bEnd, R, Sp, progress);
}

ClockError fitDeltaT(const std::shared_ptr<IV_OrganizedData>& a, std::uint64_t aStart,
                     std::uint64_t aChannel, std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_OrganizedData>& b, std::uint64_t bStart,
                     std::uint64_t bChannel, std::uint64_t bFirst, std::uint64_t bEnd, double* R,
                     double* Sp) {
    DummyProgressCallback progress;
    return fitDeltaT(a, aStart, aChannel, aFirst, aEnd, b, bStart, bChannel, bFirst, bEnd, R, Sp,
                     progress);
}

ClockError clockError(const HighPrecisionTime& d0, double shift,
                      const HighPrecisionTime& vSampleTime) {
    const double m = std::abs(shift) * static_cast<double>(vSampleTime.toNanoseconds());
    // Written as a negation so that a NaN shift throws as well. The limit becomes 2^63 as a
    // double, so the strict comparison guarantees that the cast below fits.
    if (!(m < static_cast<double>(std::numeric_limits<std::int64_t>::max())))
        throw std::range_error("time offset out of range");
    const auto fitted = HighPrecisionTime::fromNanoseconds(static_cast<std::int64_t>(m));
    const double f = shift * vSampleTime.toSeconds();
    const double d = d0.toSeconds();
    // Builds |d - f| from magnitudes: equal signs subtract, opposite signs add. With f = 1.5 s, a
    // d0 of 2 s gives 0.5 s and false, while a d0 of -2 s gives 3.5 s and true, since e is then
    // -3.5 s.
    const HighPrecisionTime d0Magnitude = d < 0.0 ? -d0 : d0;
    const HighPrecisionTime magnitude =
        f * d > 0.0 ? absDiff(d0Magnitude, fitted) : d0Magnitude + fitted;
    return {magnitude, f > d};
}

} // namespace timeoffset
