#pragma once

#include "platform/minimizer/CountedObjective.h"

#include <Eigen/Dense>

// The best point found along x + lambda * step: its lambda and value.
struct LineSearchPoint {
    double lambda;
    double value;
};

// Parabolic line search along `step` from x (value f0, slope gdel = step . g
// at lambda 0): a parabola from the slope and one trial, then up to twelve
// three-point parabolas. A trial whose value is not finite is rejected: it
// is never taken, and it only tells the search to come back towards x.
LineSearchPoint lineSearch(CountedObjective& objective, const Eigen::VectorXd& x, double f0,
                           const Eigen::VectorXd& step, double gdel);
