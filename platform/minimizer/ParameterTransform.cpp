/*
 * Converts values and errors between the caller's coordinates and the unbounded ones the minimiser
 * moves in. The constructor lists the free variables, and that list translates each internal index
 * into an external one. Each conversion picks its formula from the limits the variable has, and
 * the two directions must stay inverse to each other.
 */
#include "platform/minimizer/ParameterTransform.h"

#include "platform/minimizer/MachinePrecision.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Internal 0 is the middle of the range, and the sine keeps the result between the limits for any
// finite input.
double sineToExternal(double value, double lower, double upper) {
    return lower + 0.5 * (upper - lower) * (std::sin(value) + 1.0);
}

double sineToInternal(double value, double lower, double upper) {
    // The sine is flat at ±pi/2, so a start exactly there would show no gradient. The margin,
    // about 0.002, keeps a start near a limit movable.
    const double margin = 8.0 * std::sqrt(machineprecision::eps2);
    const double y = 2.0 * (value - lower) / (upper - lower) - 1.0;
    // Also catches values outside the limits, for which asin would return NaN.
    if (y * y > 1.0 - machineprecision::eps2) {
        return y < 0.0 ? -std::numbers::pi / 2 + margin : std::numbers::pi / 2 - margin;
    }
    return std::asin(y);
}

// Distance from the limit as sqrt(v^2 + 1) - 1, for a lower or an upper limit.
double rootToInternal(double distanceFromLimit) {
    const double y = distanceFromLimit + 1.0;
    // A distance of 2 gives sqrt(9 - 1) = 2.83, which rootDistance() turns back into 2. The test
    // avoids the root of a negative number when the value lies slightly beyond the limit.
    return y * y < 1.0 ? 0.0 : std::sqrt(y * y - 1.0);
}

double rootDistance(double value) {
    return std::sqrt(value * value + 1.0) - 1.0;
}

// A start on a two-sided limit, or beyond any limit, moves a tenth of the step inside.
double startInside(const MinimizerVariable& v) {
    // With a lower limit of 0 and a step of 0.5, a start of -1 becomes 0.05. A start exactly on a
    // single limit is kept.
    const bool belowLower = v.lower && (v.upper ? v.value <= *v.lower : v.value < *v.lower);
    const bool aboveUpper = v.upper && (v.lower ? v.value >= *v.upper : v.value > *v.upper);
    if (belowLower)
        return *v.lower + 0.1 * v.step;
    if (aboveUpper)
        return *v.upper - 0.1 * v.step;
    return v.value;
}

} // namespace

ParameterTransform::ParameterTransform(std::vector<MinimizerVariable> variables)
    : m_variables(std::move(variables)) {
    // With the second of three variables fixed, m_free is {0, 2}, and internal index 1 means
    // external index 2.
    for (unsigned int e = 0; e < m_variables.size(); ++e) {
        if (!m_variables[e].fixed)
            m_free.push_back(e);
    }
}

bool ParameterTransform::hasLimits(unsigned int i) const {
    const MinimizerVariable& v = freeVariable(i);
    return v.lower.has_value() || v.upper.has_value();
}

Eigen::VectorXd ParameterTransform::initialInternal() const {
    Eigen::VectorXd internal(freeCount());
    for (unsigned int i = 0; i < freeCount(); ++i)
        internal(i) = toInternal(i, startInside(freeVariable(i)));
    return internal;
}

void ParameterTransform::toExternal(const Eigen::VectorXd& internal,
                                    std::vector<double>& external) const {
    external.resize(m_variables.size());
    // Writes the declared values first, which are final for fixed variables, and then overwrites
    // the free ones.
    for (unsigned int e = 0; e < m_variables.size(); ++e)
        external[e] = m_variables[e].value;
    for (unsigned int i = 0; i < freeCount(); ++i)
        external[m_free[i]] = toExternal(i, internal(i));
}

double ParameterTransform::toExternal(unsigned int i, double value) const {
    const MinimizerVariable& v = freeVariable(i);
    if (v.lower && v.upper)
        return sineToExternal(value, *v.lower, *v.upper);
    if (v.lower)
        return *v.lower + rootDistance(value);
    if (v.upper)
        return *v.upper - rootDistance(value);
    return value;
}

double ParameterTransform::toInternal(unsigned int i, double value) const {
    const MinimizerVariable& v = freeVariable(i);
    if (v.lower && v.upper)
        return sineToInternal(value, *v.lower, *v.upper);
    if (v.lower)
        return rootToInternal(value - *v.lower);
    if (v.upper)
        return rootToInternal(*v.upper - value);
    return value;
}

// For limits 0 and 10, an internal value of 0 and an error of 0.1, both sides move by about 0.499,
// which is the result.
double ParameterTransform::externalError(unsigned int i, double value, double error) const {
    if (!hasLimits(i))
        return error;
    const MinimizerVariable& v = freeVariable(i);
    const double centre = toExternal(i, value);
    double up = toExternal(i, value + error) - centre;
    const double down = toExternal(i, value - error) - centre;
    // The sine folds back on itself, so a large internal error could look small: at value 0 an
    // error of pi lands on the same point again. Above 1 the upward side therefore counts as the
    // full range.
    if (v.lower && v.upper && error > 1.0)
        up = *v.upper - *v.lower;
    return 0.5 * (std::fabs(up) + std::fabs(down));
}
