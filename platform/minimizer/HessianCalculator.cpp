/*
 * Measures second derivatives by finite differences and inverts the resulting matrix.
 * computeHessian first gets the diagonal, with a step tuned for each parameter, then sharpens the
 * gradient, then fills the off-diagonal elements from one extra probe per pair. Those probes reuse
 * the values and steps of the diagonal pass, so the order matters. Nothing here catches
 * CallBudgetExhausted: it passes to the caller, and no result is returned.
 */
#include "platform/minimizer/HessianCalculator.h"

#include "platform/minimizer/MachinePrecision.h"
#include "platform/minimizer/PositiveDefinite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned int s_cycles = 5;
constexpr unsigned int s_gradient_cycles = 2;
constexpr double s_step_tolerance = 0.3;
constexpr double s_g2_tolerance = 0.05;

Eigen::MatrixXd diagonalFallback(const Eigen::VectorXd& g2) {
    const double eps2 = machineprecision::eps2;
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(g2.size(), g2.size());
    for (Eigen::Index j = 0; j < g2.size(); ++j) {
        // Negative, zero or tiny curvature gives 1, and so does a curvature so large that its
        // inverse vanishes. For example 4 gives 0.25 and -3 gives 1, so each diagonal element
        // stays positive.
        const double inverse = g2(j) < eps2 ? 1.0 : 1.0 / g2(j);
        m(j, j) = inverse < eps2 ? 1.0 : inverse;
    }
    return m;
}

// Enters diagonalDerivative with the earlier estimates and leaves with those of the last accepted
// probe. After a failure its contents are not used.
struct Diagonal {
    double g2;
    double grad;
    double step;
    double plusValue;
};

// Second derivative along parameter i, refining the step until it is
// stable; false when the curvature stays zero or a probe is rejected.
bool diagonalDerivative(CountedObjective& objective, Eigen::VectorXd& x, Eigen::Index i,
                        double amin, double aimsag, Diagonal& d) {
    const double eps2 = machineprecision::eps2;
    const bool limited = objective.transform().hasLimits(static_cast<unsigned int>(i));
    const double xtf = x(i);
    // Scales with the parameter, and the added eps2 keeps the step above zero when the parameter
    // is 0.
    const double dmin = 8.0 * eps2 * (std::fabs(xtf) + eps2);
    double step = std::max(std::fabs(d.step), dmin);
    for (unsigned int cycle = 0; cycle < s_cycles; ++cycle) {
        double sag = 0.0;
        double plus = 0.0;
        double minus = 0.0;
        for (unsigned int widen = 0; widen < 5; ++widen) {
            x(i) = xtf + step;
            plus = objective(x);
            x(i) = xtf - step;
            minus = objective(x);
            x(i) = xtf;
            if (!std::isfinite(plus) || !std::isfinite(minus))
                return false;
            // Half the second difference, equal to 0.5 * g2 * step^2 on a parabola. If it is lost
            // in rounding, the step grows tenfold and the probe is repeated.
            sag = 0.5 * (plus + minus - 2.0 * amin);
            if (sag > eps2)
                break;
            if (limited && step > 0.5)
                return false;
            step *= 10.0;
            // A limited parameter gets one last try at 0.51: a step of 0.1 goes to 1.0, is cut to
            // 0.51, and a flat result there ends in failure above.
            if (limited && step > 0.5)
                step = 0.51;
        }
        if (!(sag > eps2))
            return false;
        const double g2Before = d.g2;
        // For f = 2x^2 around 0 with step 0.1, sag is 0.02 and g2 is 0.04 / 0.01 = 4.
        d.g2 = 2.0 * sag / (step * step);
        d.grad = (plus - minus) / (2.0 * step);
        // step and plusValue must stay a pair, because the off-diagonal formula needs the value at
        // exactly this step. The next proposal therefore goes only into the local step.
        d.step = step;
        d.plusValue = plus;
        const double last = step;
        // The step at which a parabola of this curvature would rise by aimsag.
        step = std::sqrt(2.0 * aimsag / std::fabs(d.g2));
        if (limited)
            step = std::min(0.5, step);
        step = std::max(step, dmin);
        if (std::fabs((step - last) / step) < s_step_tolerance)
            break;
        if (std::fabs((d.g2 - g2Before) / d.g2) < s_g2_tolerance)
            break;
        step = std::clamp(step, 0.1 * last, 10.0 * last);
    }
    return true;
}

// Sharper first derivatives with steps shrinking by five (two rounds).
void refineGradient(CountedObjective& objective, Eigen::VectorXd x, double fval, double up,
                    Gradient& g) {
    const double eps2 = machineprecision::eps2;
    const double eps = machineprecision::eps;
    const double dfmin = 4.0 * eps2 * (std::fabs(fval) + up);
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        const double xtf = x(i);
        const double dmin = 4.0 * eps2 * (std::fabs(xtf) + eps2);
        const double epspri = eps2 + std::fabs(g.grad(i) * eps2);
        // The step shrinks as curvature grows, and epspri keeps the divisor above zero when g2 is
        // 0.
        const double optimal = std::sqrt(dfmin / (std::fabs(g.g2(i)) + epspri));
        double step = std::max(std::min(0.2 * std::fabs(g.gstep(i)), optimal), dmin);
        double previousChange = 10000.0;
        for (unsigned int cycle = 0; cycle < s_gradient_cycles; ++cycle) {
            x(i) = xtf + step;
            const double plus = objective(x);
            x(i) = xtf - step;
            const double minus = objective(x);
            x(i) = xtf;
            const double grad = (plus - minus) / (2.0 * step);
            // A zero gradient would be a divisor below. Stopping here keeps the estimate from
            // before this round.
            if (!std::isfinite(grad) || grad == 0.0)
                break;
            const double change = std::fabs((g.grad(i) - grad) / grad);
            if (change > previousChange && cycle > 1)
                break;
            previousChange = change;
            // Rounding noise of the difference quotient; a gradient change smaller than this
            // carries no information, so the loop ends.
            const double smallest = eps * (std::fabs(plus) + std::fabs(minus)) / step;
            const double difference = std::fabs(g.grad(i) - grad);
            g.grad(i) = grad;
            g.gstep(i) = step;
            if (change < 0.05 || difference < smallest || step < dmin)
                break;
            step *= 0.2;
        }
    }
}

} // namespace

HessianResult computeHessian(CountedObjective& objective, const Eigen::VectorXd& point, double up,
                             const Gradient& gradient) {
    const Eigen::Index n = point.size();
    Eigen::VectorXd x = point;
    const double amin = objective(x);
    // Starts as a failed result holding the fallback matrix, so each early return still hands back
    // a full matrix with ok false.
    HessianResult result{diagonalFallback(gradient.g2), gradient};
    if (!std::isfinite(amin))
        return result;
    const double aimsag = std::sqrt(machineprecision::eps2) * (std::fabs(amin) + up);

    Gradient& g = result.gradient;
    Eigen::MatrixXd hessian = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd plusValues(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        Diagonal d{g.g2(i), g.grad(i), g.gstep(i), 0.0};
        if (!diagonalDerivative(objective, x, i, amin, aimsag, d)) {
            // g2 now has new values for the parameters before i and the incoming ones from i on.
            result.inverse = diagonalFallback(g.g2);
            return result;
        }
        g.g2(i) = d.g2;
        g.grad(i) = d.grad;
        g.gstep(i) = d.step;
        plusValues(i) = d.plusValue;
        hessian(i, i) = d.g2;
    }
    // Copied because refineGradient overwrites gstep, while plusValues belong to the steps of the
    // diagonal pass.
    const Eigen::VectorXd steps = g.gstep;
    refineGradient(objective, x, amin, up, g);

    for (Eigen::Index i = 0; i < n; ++i) {
        x(i) += steps(i);
        for (Eigen::Index j = i + 1; j < n; ++j) {
            x(j) += steps(j);
            const double both = objective(x);
            // Mixed second difference. For f = x*y at the origin with steps 0.1 and 0.2, both is
            // 0.02, the other three values are 0, and the quotient is 0.02 / 0.02 = 1.
            hessian(i, j) = hessian(j, i) =
                (both + amin - plusValues(i) - plusValues(j)) / (steps(i) * steps(j));
            x(j) -= steps(j);
        }
        x(i) -= steps(i);
    }
    // Off-diagonal probes are not checked one by one; a non-finite value ends up in the matrix and
    // is caught here.
    if (!hessian.allFinite())
        return result;

    const PositiveDefiniteResult positive = makePositiveDefinite(hessian);
    const Eigen::LLT<Eigen::MatrixXd> cholesky(positive.matrix);
    if (cholesky.info() != Eigen::Success)
        return result;
    result.inverse = cholesky.solve(Eigen::MatrixXd::Identity(n, n));
    // The solve can still overflow after a successful factorisation, hence the check on the
    // inverse itself.
    result.ok = result.inverse.allFinite();
    result.madePositiveDefinite = positive.changed;
    if (!result.ok)
        result.inverse = diagonalFallback(g.g2);
    return result;
}
