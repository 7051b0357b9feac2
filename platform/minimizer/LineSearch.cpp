/*
 * Looks for a low value of the objective along x + lambda * step. The full step is tried first,
 * then a parabola built from the slope at 0, then parabolas through three points. Trials go
 * through ParabolicSearch, which remembers the lowest point, and each exit returns that point. It
 * starts as lambda 0 with f0, so a result with lambda 0 means that no trial improved.
 */
#include "platform/minimizer/LineSearch.h"

#include "platform/minimizer/MachinePrecision.h"

#include <algorithm>
#include <cmath>

namespace {

struct Parabola {
    double a;
    double b;
};

// The parabola y = a x^2 + b x + c through three points (c is not needed).
Parabola parabolaThrough(const LineSearchPoint& p1, const LineSearchPoint& p2,
                         const LineSearchPoint& p3) {
    const double dx12 = p1.lambda - p2.lambda;
    const double dx13 = p1.lambda - p3.lambda;
    const double dx23 = p2.lambda - p3.lambda;
    // Abscissas are taken relative to their mean to limit cancellation, and the return shifts b
    // back. The three lambdas must differ, as their differences are divisors. Points (0,0), (1,1),
    // (2,4) give a = 1 and a centred b of 2, which shifts to 0.
    const double xm = (p1.lambda + p2.lambda + p3.lambda) / 3.0;
    const double x1 = p1.lambda - xm;
    const double x2 = p2.lambda - xm;
    const double x3 = p3.lambda - xm;
    const double a = p1.value / (dx12 * dx13) - p2.value / (dx12 * dx23) + p3.value / (dx13 * dx23);
    const double b = -p1.value * (x2 + x3) / (dx12 * dx13) + p2.value * (x1 + x3) / (dx12 * dx23) -
                     p3.value * (x1 + x2) / (dx13 * dx23);
    return {a, b - 2.0 * xm * a};
}

class ParabolicSearch {
public:
    ParabolicSearch(CountedObjective& objective, const Eigen::VectorXd& x, double f0,
                    const Eigen::VectorXd& step)
        : m_objective(objective), m_x(x), m_step(step),
          m_rejected(f0 + 1.0e6 * (std::fabs(f0) + 1.0)), m_best{0.0, f0} {}

    // The value at lambda; a rejected value is replaced by one far above f0.
    double trial(double lambda) {
        const double value = m_objective(m_x + lambda * m_step);
        // The substitute is finite, so the parabola arithmetic can go on, and it never becomes the
        // best point. With f0 = 2 it is 3000002.
        if (!std::isfinite(value))
            return m_rejected;
        if (value < m_best.value)
            m_best = {lambda, value};
        return value;
    }

    const LineSearchPoint& best() const { return m_best; }

private:
    CountedObjective& m_objective;
    const Eigen::VectorXd& m_x;
    const Eigen::VectorXd& m_step;
    double m_rejected;
    LineSearchPoint m_best;
};

// The smallest lambda worth trying: the step must move some parameter by
// more than the relative precision.
double smallestLambda(const Eigen::VectorXd& x, const Eigen::VectorXd& step) {
    double slamin = 0.0;
    for (Eigen::Index i = 0; i < step.size(); ++i) {
        if (step(i) == 0.0)
            continue;
        const double ratio = std::fabs(x(i) / step(i));
        if (slamin == 0.0 || ratio < slamin)
            slamin = ratio;
    }
    // An all-zero step leaves slamin at 0; the floor keeps the result positive.
    if (std::fabs(slamin) < machineprecision::eps)
        slamin = machineprecision::eps;
    return slamin * machineprecision::eps2;
}

} // namespace

LineSearchPoint lineSearch(CountedObjective& objective, const Eigen::VectorXd& x, double f0,
                           const Eigen::VectorXd& step, double gdel) {
    constexpr double tolerance = 0.05;
    constexpr double growth = 2.0;
    constexpr unsigned int maxTrials = 12;
    const double eps = machineprecision::eps;
    // overal and undral bound lambda from above and below and tighten as trials fail; slamax
    // limits how far one move may go.
    double overal = 1000.0;
    double undral = -100.0;
    double slamax = 5.0;
    const double slamin = smallestLambda(x, step);

    ParabolicSearch search(objective, x, f0, step);
    unsigned int trials = 1;
    double flast = search.trial(1.0);
    double toler8 = tolerance;
    double slam = 1.0;
    const LineSearchPoint p0{0.0, f0};
    LineSearchPoint p1{slam, flast};
    double f2 = 0.0;

    // Parabola from the slope at 0 and the last trial, shrinking while no
    // trial improves on f0.
    bool again = false;
    do {
        again = false;
        // Twice the quadratic coefficient of the parabola with value f0 and slope gdel at 0. With
        // f0 = 10, gdel = -4 and flast = 12 at lambda 1, denom is 12 and the next lambda 4 / 12 =
        // 0.33.
        const double denom = 2.0 * (flast - f0 - gdel * slam) / (slam * slam);
        slam = denom != 0.0 ? -gdel / denom : 1.0;
        // A negative minimiser means the parabola bends the wrong way, so the longest allowed step
        // is taken.
        if (slam < 0.0 || slam > slamax)
            slam = slamax;
        slam = std::max(slam, toler8);
        if (slam < slamin)
            return search.best();
        if (std::fabs(slam - 1.0) < toler8 && p1.value < p0.value)
            return search.best();
        // Keeps the new point apart from the trial at 1, which the three-point fit relies on.
        if (std::fabs(slam - 1.0) < toler8)
            slam = 1.0 + toler8;
        f2 = search.trial(slam);
        ++trials;
        // The best value is still practically f0. The next trial must then lie below this one:
        // slam = 0.2 gives toler8 = 0.01 and a new upper limit of 0.19.
        if (std::fabs(p0.value - search.best().value) < std::fabs(search.best().value) * eps) {
            again = true;
            flast = f2;
            toler8 = tolerance * slam;
            overal = slam - toler8;
            slamax = overal;
            p1 = {slam, flast};
        }
    } while (again && trials < maxTrials);
    if (trials >= maxTrials)
        return search.best();

    // Three-point parabolas, each trial replacing the worst of the three.
    LineSearchPoint q0 = p0;
    LineSearchPoint q1 = p1;
    LineSearchPoint q2{slam, f2};
    do {
        const LineSearchPoint best = search.best();
        slamax = std::max(slamax, growth * std::fabs(best.lambda));
        const Parabola pb = parabolaThrough(q0, q1, q2);
        // Without clear upward curvature the parabola has no usable minimum, so the search moves
        // by slamax downhill from the best point.
        if (pb.a < machineprecision::eps2) {
            const double slope = 2.0 * pb.a * best.lambda + pb.b;
            slam = slope < 0.0 ? best.lambda + slamax : best.lambda - slamax;
        } else {
            slam = std::clamp(-pb.b / (2.0 * pb.a), best.lambda - slamax, best.lambda + slamax);
        }
        if (!std::isfinite(slam))
            return best;
        slam = slam > 0.0 ? std::min(slam, overal) : std::max(slam, undral);

        double f3 = 0.0;
        do {
            again = false;
            // A proposal this close to a known point ends the search; it would add little and make
            // the next fit's divisors tiny.
            const double toler9 = std::max(toler8, std::fabs(toler8 * slam));
            if (std::fabs(q0.lambda - slam) < toler9 || std::fabs(q1.lambda - slam) < toler9 ||
                std::fabs(q2.lambda - slam) < toler9) {
                return search.best();
            }
            f3 = search.trial(slam);
            // Worse than all three points: the bound on that side closes in and the distance to
            // the best point is halved. With the best at 1, a failed 3 leads to 2, then 1.5.
            if (f3 > q0.value && f3 > q1.value && f3 > q2.value) {
                if (slam > best.lambda)
                    overal = std::min(overal, slam - toler8);
                if (slam < best.lambda)
                    undral = std::max(undral, slam + toler8);
                slam = 0.5 * (slam + best.lambda);
                again = true;
                ++trials;
            }
        } while (again && trials < maxTrials);
        if (trials >= maxTrials)
            return search.best();

        const LineSearchPoint p3{slam, f3};
        if (q0.value > q1.value && q0.value > q2.value) {
            q0 = p3;
        } else if (q1.value > q0.value && q1.value > q2.value) {
            q1 = p3;
        } else {
            q2 = p3;
        }
        // A trial that did not beat the previous best becomes a bound on its side. With the best
        // at 1, slam = 1.5 and toler8 = 0.05, overal drops to at most 1.45.
        if (!(f3 < best.value)) {
            if (slam > best.lambda)
                overal = std::min(overal, slam - toler8);
            if (slam < best.lambda)
                undral = std::max(undral, slam + toler8);
        }
        ++trials;
    } while (trials < maxTrials);
    return search.best();
}
