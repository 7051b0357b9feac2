#pragma once

#include <Eigen/Dense>

// A symmetric matrix forced positive definite: a non-positive diagonal is
// lifted, then, when the smallest eigenvalue of the correlation form is too
// small against the largest, the diagonal is scaled up. `changed` tells
// whether the second correction was needed.
struct PositiveDefiniteResult {
    Eigen::MatrixXd matrix;
    bool changed = false;
};

PositiveDefiniteResult makePositiveDefinite(Eigen::MatrixXd matrix);
