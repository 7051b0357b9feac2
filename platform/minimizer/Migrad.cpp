/*
 * Runs the variable-metric minimisation in passes. run() resets the shared state, and minimize()
 * seeds a point and then alternates iterate(), which moves the point and updates the error matrix,
 * with hessianStep(), which measures the matrix afresh when the updates have left it uncertain.
 * The field dcovar carries that uncertainty between them, and madePositiveDefinite tells
 * minimize() that the matrix was forced. accept() copies finished states into m_last, which run()
 * hands back when the call budget runs out midway.
 */
#include "platform/minimizer/Migrad.h"

#include "journal/Journal.h"
#include "platform/minimizer/DavidonUpdate.h"
#include "platform/minimizer/HessianCalculator.h"
#include "platform/minimizer/LineSearch.h"
#include "platform/minimizer/MachinePrecision.h"
#include "platform/minimizer/PositiveDefinite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double s_dcovar_for_hessian = 0.05;

// A second derivative of 4 gives an entry of 0.25, and one near zero gives 1 instead of a huge
// step. A negative one keeps its sign, -0.5 giving -2, so the matrix may be indefinite; iterate()
// tests for that through gdel.
Eigen::MatrixXd diagonalSeed(const Eigen::VectorXd& g2) {
    Eigen::MatrixXd v = Eigen::MatrixXd::Zero(g2.size(), g2.size());
    for (Eigen::Index i = 0; i < g2.size(); ++i) {
        v(i, i) = std::fabs(g2(i)) > machineprecision::eps2 ? 1.0 / g2(i) : 1.0;
    }
    return v;
}

// Setting dcovar to 1 puts a changed matrix above the Hessian threshold, so minimize() replaces it
// by measured second derivatives if no later update lowers dcovar first.
void makeErrorMatrixPositive(MigradState& state) {
    const PositiveDefiniteResult positive = makePositiveDefinite(state.invHessian);
    state.invHessian = positive.matrix;
    state.madePositiveDefinite = positive.changed;
    if (positive.changed)
        state.dcovar = 1.0;
}

} // namespace

// With tolerance 0.01 and up 1 the goal is 2e-5. The eps2 floor keeps it above zero when the
// tolerance is 0.
Migrad::Migrad(CountedObjective& objective, const MigradSettings& settings)
    : m_objective(objective), m_settings(settings),
      m_edm_goal(0.002 * std::max(settings.tolerance * settings.up, machineprecision::eps2)) {}

MigradResult Migrad::run(const Eigen::VectorXd& start) {
    const Eigen::Index n = start.size();
    // Besides being the fallback result, this is the template seed() starts from, so even a run
    // that stops early returns a matrix of the right size. NaN marks that no value has been
    // obtained yet.
    m_last = MigradState{
        start, std::numeric_limits<double>::quiet_NaN(), {}, Eigen::MatrixXd::Zero(n, n)};
    m_iterations = 0;
    try {
        return minimize(start);
    } catch (const CallBudgetExhausted&) {
        // The state being worked on is lost with the exception; m_last holds the last complete
        // one.
        return {m_last, MigradStatus::callLimitReached};
    }
}

MigradResult Migrad::minimize(const Eigen::VectorXd& start) {
    MigradState state = seed(start);
    if (!std::isfinite(state.fval) || !state.gradient.grad.allFinite())
        return {state, MigradStatus::failed};
    // Without free parameters the single call made in seed() is the whole minimisation.
    if (start.size() == 0)
        return {state, MigradStatus::converged};

    // The value where the last forced matrix was left: a forced matrix can
    // hide a direction of descent, so its small EDM proves nothing. The
    // iterations go on from it until a matrix that was not forced meets the
    // EDM goal or a pass no longer lowers the function.
    double forcedValue = std::numeric_limits<double>::infinity();
    for (unsigned int pass = 0;; ++pass) {
        const MigradStatus status = iterate(state);
        if (status == MigradStatus::callLimitReached || status == MigradStatus::failed)
            return {state, status};
        // In the first pass a poor EDM is not final, because it may come from a poor matrix that
        // the second derivatives below can correct. Later passes get no such second chance.
        if (pass > 0 && status != MigradStatus::converged)
            return {state, status};
        // Must be read before hessianStep(), which overwrites dcovar.
        const bool hessianNeeded = state.dcovar > s_dcovar_for_hessian;
        if (hessianNeeded && !hessianStep(state))
            return {state, MigradStatus::hessianFailed};
        if (state.madePositiveDefinite) {
            // The infinite start value lets the first forced matrix through. With values 5.0, 4.2
            // and 4.2 after successive forced passes, the third ends the run; the negated test
            // also stops on NaN.
            if (!(state.fval < forcedValue))
                return {state, MigradStatus::convergedMadePositiveDefinite};
            forcedValue = state.fval;
            continue;
        }
        // An EDM smaller than the relative accuracy eps2 of the value cannot be improved on
        // reliably, so it does not justify another pass.
        const bool goOn = hessianNeeded && state.edm > m_edm_goal &&
                          state.edm >= std::fabs(machineprecision::eps2 * state.fval);
        if (goOn)
            continue;
        if (state.edm > 10.0 * m_edm_goal)
            return {state, MigradStatus::edmAboveMaximum};
        // After a Hessian the earlier status is out of date: the EDM just tested comes from the
        // fresh matrix.
        return {state, hessianNeeded ? MigradStatus::converged : status};
    }
}

MigradState Migrad::seed(const Eigen::VectorXd& start) {
    MigradState state = m_last;
    state.fval = m_objective(start);
    if (!std::isfinite(state.fval))
        return state;
    // Supplies steps and curvatures for numericalGradient() to refine, at no cost in calls.
    const Gradient first = initialGradient(m_objective.transform(), start, m_settings.up);
    state.gradient = numericalGradient(m_objective, start, state.fval, m_settings.up, first);
    state.invHessian = diagonalSeed(state.gradient.g2);
    state.edm = estimatedDistance(state.gradient.grad, state.invHessian);
    // Accepted before the extra searches, so that running out of budget in them still returns a
    // usable seed.
    accept(state);
    if ((state.gradient.g2.array() <= 0.0).any())
        state = negativeCurvatureSearch(state);
    return state;
}

// Line searches along the parameters whose curvature is not positive, until
// every second derivative is (at most 2n searches).
MigradState Migrad::negativeCurvatureSearch(MigradState state) {
    const Eigen::Index n = state.x.size();
    for (Eigen::Index search = 0; search < 2 * n; ++search) {
        // The scan restarts at the first parameter because each move changes the point at which
        // all the curvatures were measured.
        Eigen::Index i = 0;
        while (i < n && state.gradient.g2(i) > 0.0)
            ++i;
        if (i == n)
            break;
        const double grad = state.gradient.grad(i);
        Eigen::VectorXd step = Eigen::VectorXd::Zero(n);
        // For a gradient of -3 and a gstep of 0.1 the product is -0.3, and the scaling below makes
        // it +0.1: one gstep downhill, whatever the slope. Gradients up to eps2 are left unscaled,
        // which avoids a division by zero.
        step(i) = state.gradient.gstep(i) * grad;
        if (std::fabs(grad) > machineprecision::eps2)
            step(i) *= -1.0 / std::fabs(grad);
        const LineSearchPoint best =
            lineSearch(m_objective, state.x, state.fval, step, step(i) * grad);
        state.x += best.lambda * step;
        state.fval = best.value;
        state.gradient =
            numericalGradient(m_objective, state.x, state.fval, m_settings.up, state.gradient);
        if (!state.gradient.grad.allFinite())
            break;
    }
    state.invHessian = diagonalSeed(state.gradient.g2);
    state.dcovar = 1.0;
    state.edm = estimatedDistance(state.gradient.grad, state.invHessian);
    accept(state);
    return state;
}

// Variable-metric iterations from `state` until the EDM, inflated by the
// matrix's recent change, meets the goal or the budget is spent.
MigradStatus Migrad::iterate(MigradState& state) {
    // Starts from the state's EDM because the loop can break before computing a new one.
    double edm = state.edm;
    do {
        Eigen::VectorXd step = -state.invHessian * state.gradient.grad;
        double gdel = step.dot(state.gradient.grad);
        // A positive slope means the matrix points the step uphill. If forcing the matrix does not
        // turn it downhill, the pass ends here.
        if (gdel > 0.0) {
            makeErrorMatrixPositive(state);
            step = -state.invHessian * state.gradient.grad;
            gdel = step.dot(state.gradient.grad);
            if (gdel > 0.0)
                return MigradStatus::converged;
        }
        const LineSearchPoint best = lineSearch(m_objective, state.x, state.fval, step, gdel);
        // The new point is dropped when the gain is within rounding, about 9e-14 for a value of
        // 100. The comparison includes equality so that an unchanged value of 0 also stops.
        if (std::fabs(best.value - state.fval) <= std::fabs(state.fval) * machineprecision::eps)
            break;

        // Works on a copy: the old point is needed for the differences below and stays intact if
        // the gradient fails.
        MigradState next = state;
        next.x = state.x + best.lambda * step;
        next.fval = best.value;
        next.gradient =
            numericalGradient(m_objective, next.x, next.fval, m_settings.up, state.gradient);
        if (!next.gradient.grad.allFinite())
            return MigradStatus::failed;
        // Combines the new gradient with the old matrix, before the update.
        edm = estimatedDistance(next.gradient.grad, state.invHessian);
        if (edm < 0.0) {
            makeErrorMatrixPositive(state);
            edm = estimatedDistance(next.gradient.grad, state.invHessian);
            if (edm < 0.0)
                return MigradStatus::converged;
        }
        const ErrorMatrixUpdate update =
            davidonUpdate(state.invHessian, state.dcovar, next.x - state.x,
                          next.gradient.grad - state.gradient.grad);
        next.invHessian = update.invHessian;
        next.dcovar = update.dcovar;
        next.edm = edm;
        next.madePositiveDefinite = false;
        state = next;
        ++m_iterations;
        accept(state);
        // Only the local EDM is inflated: 1e-5 with dcovar 0.5 becomes 2.5e-5 and misses a goal of
        // 2e-5, while state.edm keeps 1e-5.
        edm *= 1.0 + 3.0 * state.dcovar;
    } while (edm > m_edm_goal && m_objective.calls() < m_objective.budget() &&
             (m_settings.maxIterations == 0 || m_iterations < m_settings.maxIterations));

    if (m_objective.calls() >= m_objective.budget())
        return MigradStatus::callLimitReached;
    // Unlike the call budget above, a spent iteration limit is no failure if the goal was met.
    if (m_settings.maxIterations != 0 && m_iterations >= m_settings.maxIterations &&
        edm > m_edm_goal) {
        return MigradStatus::callLimitReached;
    }
    if (edm > m_edm_goal && edm >= std::fabs(machineprecision::eps2 * state.fval) &&
        edm >= 10.0 * m_edm_goal) {
        return MigradStatus::edmAboveMaximum;
    }
    return MigradStatus::converged;
}

// Replaces the error matrix by the inverse of the full second derivatives.
bool Migrad::hessianStep(MigradState& state) {
    const HessianResult hessian =
        computeHessian(m_objective, state.x, m_settings.up, state.gradient);
    // Stored even on failure, so the returned state carries whatever matrix computeHessian()
    // produced; the other fields then keep their old values.
    state.invHessian = hessian.inverse;
    if (hessian.ok) {
        state.gradient = hessian.gradient;
        state.dcovar = hessian.madePositiveDefinite ? 1.0 : 0.0;
        state.edm = estimatedDistance(state.gradient.grad, state.invHessian);
        state.madePositiveDefinite = hessian.madePositiveDefinite;
    }
    accept(state);
    return hessian.ok;
}

// For 2x^2 at x = 0.5 the gradient is 2 and V is 0.25, giving 0.5, exactly the height above the
// minimum. A negative result shows that V is not positive definite.
double Migrad::estimatedDistance(const Eigen::VectorXd& grad, const Eigen::MatrixXd& v) const {
    return 0.5 * grad.dot(v * grad);
}

void Migrad::accept(const MigradState& state) {
    m_last = state;
    if (m_settings.printLevel >= 2) {
        Journal::debug() << "Migrad: calls " << m_objective.calls() << ", value " << state.fval
                         << ", edm " << state.edm << std::endl;
    }
}
