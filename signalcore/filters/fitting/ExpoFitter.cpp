/*
 * Fits a weighted exponential decay with an asymptote. Minimize lets prepare_weights rewrite the
 * weights, estimates the noise of the points, and gives Migrad the weighted sum of squares in
 * units of that noise. Insertion order matters: the first and last points give the start values,
 * and neighbouring points give the noise.
 */
#include "signalcore/filters/fitting/ExpoFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitPattern.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr unsigned int s_dimension = 3;
constexpr double s_tolerance = 10.0;
// The finest unit of the residuals, relative to the largest value: that of
// noise-free points.
constexpr double s_finest_unit = 1e-9;

enum Parameter { V_inf, PP_ampl, PP_f };

} // namespace

void ExpoFitter::reserve_points(std::uint64_t n) {
    m_points.reserve(n);
}

void ExpoFitter::add_point(double t, double value, double weight) {
    // The braces follow the field order of Point, weight first, not the argument order.
    m_points.push_back(Point{weight, value, t});
}

double ExpoFitter::model(double t, const double* parameters) {
    return parameters[V_inf] + parameters[PP_ampl] * std::exp(-t * parameters[PP_f]);
}

double ExpoFitter::residual(double t, double value, const double* parameters) {
    return model(t, parameters) - value;
}

double ExpoFitter::operator()(const double* parameters) const {
    return parallelSum(m_points.size(), [&](std::size_t i) {
        const Point& p = m_points[i];
        const double r = residual(p.t, p.value, parameters);
        // The weight multiplies the square: weight 4 and residual 0.5 give 1.
        return p.weight * r * r;
    });
}

double ExpoFitter::residualUnit() const {
    double level = 0.0;
    for (const Point& p : m_points)
        level = std::max(level, std::fabs(p.value));
    double sum = 0.0;
    double weights = 0.0;
    // Written as i + 1 < size because size - 1 would wrap round for an empty vector. Fewer than
    // three points have no second difference and leave both sums at 0.
    for (std::size_t i = 1; i + 1 < m_points.size(); ++i) {
        const double d = m_points[i - 1].value - 2.0 * m_points[i].value + m_points[i + 1].value;
        sum += m_points[i].weight * d * d;
        weights += m_points[i].weight;
    }
    // A second difference cancels a straight line, and independent noise of variance s^2 gives it
    // the variance (1 + 4 + 1) s^2, hence the 6. Values 0, 1, 0 with equal weights give d = -2 and
    // a noise of sqrt(4 / 6), about 0.82.
    const double noise = weights > 0.0 ? std::sqrt(sum / (6.0 * weights)) : 0.0;
    const double unit = std::max(noise, s_finest_unit * level);
    // The 1 replaces a unit of 0, by which Minimize would divide.
    return unit > 0.0 ? unit : 1.0;
}

bool ExpoFitter::Minimize() {
    // Must precede residualUnit and the fit, which both read the weights. It is called even when
    // there is no point.
    prepare_weights();
    if (m_points.empty()) {
        setFailureValues();
        return false;
    }
    const Point& first = m_points.front();
    const Point& last = m_points.back();
    // 10 / (t_first - t_last) is negative for points in increasing time, so
    // the start of PP_f lies below its limit and is moved onto it. With equal
    // first and last times the start is that limit.
    const double span = first.t - last.t;
    const double rateStart = span != 0.0 ? 10.0 / span : 0.0;

    const double unit = residualUnit();
    // One common factor leaves the place of the minimum unchanged and alters only the scale on
    // which the tolerance is judged: a unit of 0.1 gives a factor of 100. Direct calls of
    // operator() stay unscaled.
    const double scale = 1.0 / (unit * unit);
    Minuit2Minimizer minimizer;
    configureFit(minimizer,
                 Functor([this, scale](const double* p) { return scale * (*this)(p); },
                         s_dimension),
                 s_tolerance);
    minimizer.SetVariable(V_inf, "V_inf", last.value, s_fit_step);
    minimizer.SetVariable(PP_ampl, "PP_ampl", first.value - last.value, s_fit_step);
    minimizer.SetLowerLimitedVariable(PP_f, "PP_f", rateStart, s_fit_step, 0.0);

    if (!minimizer.Minimize()) {
        setFailureValues();
        return false;
    }
    const double* x = minimizer.X();
    const double* errors = minimizer.Errors();
    m_V_inf = x[V_inf];
    m_PP_ampl = x[PP_ampl];
    m_PP_f = x[PP_f];
    m_V_inf_error = errors[V_inf];
    m_PP_ampl_error = errors[PP_ampl];
    m_PP_f_error = errors[PP_f];
    return true;
}

void ExpoFitter::setFailureValues() {
    // With PP_ampl at 0 the fallback is a flat line at the last value. The empty case is tested
    // first because back() needs a point.
    m_V_inf = m_points.empty() ? 0.0 : m_points.back().value;
    m_PP_ampl = 0.0;
    m_PP_f = 0.0;
    m_V_inf_error = 0.0;
    m_PP_ampl_error = 0.0;
    m_PP_f_error = 0.0;
}
