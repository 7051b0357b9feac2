#pragma once

#include "platform/minimizer/CountedObjective.h"

#include <Eigen/Dense>

// First derivatives in internal coordinates, with the diagonal second
// derivatives and the finite-difference steps they were taken with.
struct Gradient {
    Eigen::VectorXd grad;
    Eigen::VectorXd g2;
    Eigen::VectorXd gstep;
};

// A first guess from the declared steps alone, without calling the objective.
Gradient initialGradient(const ParameterTransform& transform, const Eigen::VectorXd& x, double up);

// Two-point central differences whose steps adapt, per parameter, to the
// curvature of the previous gradient (at most three rounds). A probe with a
// non-finite value gives way to the one-sided difference from the other probe.
Gradient numericalGradient(CountedObjective& objective, const Eigen::VectorXd& x, double fval,
                           double up, const Gradient& previous);
