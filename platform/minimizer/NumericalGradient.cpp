/*
 * Estimates derivatives in internal coordinates by probing the objective on both sides of a point.
 * initialGradient() derives starting curvatures and steps from the declared uncertainties, and
 * numericalGradient() refines such an estimate, or the gradient of an earlier point, one parameter
 * at a time. The previous gradient therefore matters: its g2 and gstep choose the first probe
 * distance.
 */
#include "platform/minimizer/NumericalGradient.h"

#include "platform/minimizer/MachinePrecision.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each round makes two calls, so a gradient costs at most six per parameter.
constexpr unsigned int s_cycles = 3;
constexpr double s_step_tolerance = 0.3;
constexpr double s_gradient_tolerance = 0.05;

// Central difference at x(i) ± step; the one-sided form when a probe is
// rejected (g2 is then kept), NaN when both are.
void differentiate(double fval, double plus, double minus, double step, double& grad, double& g2) {
    const bool plusOk = std::isfinite(plus);
    const bool minusOk = std::isfinite(minus);
    if (plusOk && minusOk) {
        // For x^2 at 1 with step 0.1 the probes are 1.21 and 0.81, giving a slope of 2 and a
        // curvature of 2.
        grad = 0.5 * (plus - minus) / step;
        g2 = (plus + minus - 2.0 * fval) / step / step;
    } else if (plusOk) {
        grad = (plus - fval) / step;
    } else if (minusOk) {
        grad = (fval - minus) / step;
    } else {
        grad = std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

Gradient initialGradient(const ParameterTransform& transform, const Eigen::VectorXd& x, double up) {
    const unsigned int n = transform.freeCount();
    Gradient g{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::VectorXd(n)};
    for (unsigned int i = 0; i < n; ++i) {
        const MinimizerVariable& v = transform.freeVariable(i);
        const double external = transform.toExternal(i, x(i));
        // Probing stops at the limits, so the two internal distances below can differ; their mean
        // is used.
        double plus = external + v.step;
        if (v.upper && plus > *v.upper)
            plus = *v.upper;
        double minus = external - v.step;
        if (v.lower && minus < *v.lower)
            minus = *v.lower;
        const double dplus = transform.toInternal(i, plus) - x(i);
        const double dminus = transform.toInternal(i, minus) - x(i);
        const double gsmin =
            8.0 * machineprecision::eps2 * (std::fabs(x(i)) + machineprecision::eps2);
        const double dirin = std::max(0.5 * (std::fabs(dplus) + std::fabs(dminus)), gsmin);
        // Models a parabola that rises by up over the distance dirin. With up 1 and dirin 0.5, g2
        // is 8, grad is 4 and gstep is 0.05. The gradient's sign is not measured here and comes
        // out positive.
        g.g2(i) = 2.0 * up / (dirin * dirin);
        g.grad(i) = g.g2(i) * dirin;
        g.gstep(i) = std::max(gsmin, 0.1 * dirin);
        if (transform.hasLimits(i))
            g.gstep(i) = std::min(g.gstep(i), 0.5);
    }
    return g;
}

Gradient numericalGradient(CountedObjective& objective, const Eigen::VectorXd& x, double fval,
                           double up, const Gradient& previous) {
    const double eps2 = machineprecision::eps2;
    // The smallest change of the function taken as distinguishable from rounding; up keeps it
    // above zero when the value is 0.
    const double dfmin = 8.0 * eps2 * (std::fabs(fval) + up);
    const double vrysml = 8.0 * machineprecision::eps * machineprecision::eps;
    Gradient g = previous;
    Eigen::VectorXd probe = x;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        const double epspri = eps2 + std::fabs(g.grad(i) * eps2);
        double stepBefore = 0.0;
        for (unsigned int cycle = 0; cycle < s_cycles; ++cycle) {
            // High curvature shortens the step and low curvature lengthens it; epspri prevents a
            // division by zero when g2 is 0.
            const double optimal = std::sqrt(dfmin / (std::fabs(g.g2(i)) + epspri));
            double step = std::max(optimal, std::fabs(0.1 * g.gstep(i)));
            if (objective.transform().hasLimits(static_cast<unsigned int>(i)))
                step = std::min(step, 0.5);
            step = std::min(step, 10.0 * std::fabs(g.gstep(i)));
            // Applied last so that the lower bound wins over the caps: a step too small relative
            // to x(i) would be lost in rounding.
            step = std::max(step, std::max(vrysml, 8.0 * std::fabs(eps2 * x(i))));
            // In the first round stepBefore is 0 and the ratio is 1, so at least one pair of
            // probes is made.
            if (std::fabs((step - stepBefore) / step) < s_step_tolerance)
                break;
            g.gstep(i) = step;
            stepBefore = step;
            probe(i) = x(i) + step;
            const double plus = objective(probe);
            probe(i) = x(i) - step;
            const double minus = objective(probe);
            // Restored so that the next parameter is probed from x itself.
            probe(i) = x(i);
            const double gradBefore = g.grad(i);
            differentiate(fval, plus, minus, step, g.grad(i), g.g2(i));
            // The NaN stays in the gradient, and Migrad detects it with allFinite().
            if (!std::isfinite(g.grad(i)))
                break;
            // The dfmin / step term is the noise of the slope, which lets a gradient near zero
            // settle too.
            if (std::fabs(gradBefore - g.grad(i)) / (std::fabs(g.grad(i)) + dfmin / step) <
                s_gradient_tolerance)
                break;
        }
    }
    return g;
}
