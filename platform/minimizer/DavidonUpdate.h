#pragma once

#include <Eigen/Dense>

// The error matrix after one step of the variable-metric method.
struct ErrorMatrixUpdate {
    Eigen::MatrixXd invHessian;
    double dcovar; // relative change of the matrix, averaged with the previous one
};

// Davidon-Fletcher-Powell update of V for the step dx that changed the
// gradient by dg, with the rank-one correction when dx.dg > dg'V dg. An
// update that is not defined (dx.dg = 0, dg'V dg <= 0) keeps V.
ErrorMatrixUpdate davidonUpdate(const Eigen::MatrixXd& v0, double dcovar0,
                                const Eigen::VectorXd& dx, const Eigen::VectorXd& dg);
