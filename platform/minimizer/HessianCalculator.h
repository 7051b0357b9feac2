#pragma once

#include "platform/minimizer/CountedObjective.h"
#include "platform/minimizer/NumericalGradient.h"

#include <Eigen/Dense>

// The full numerical second-derivative matrix at a point, inverted: the
// error matrix of the minimum. On failure (a second derivative that stays
// zero or a probe with a non-finite value) the inverse of the diagonal of
// the gradient's second derivatives stands in.
struct HessianResult {
    Eigen::MatrixXd inverse;
    Gradient gradient;
    bool ok = false;
    bool madePositiveDefinite = false;
};

HessianResult computeHessian(CountedObjective& objective, const Eigen::VectorXd& x, double up,
                             const Gradient& gradient);
