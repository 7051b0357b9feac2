/*
 * Judges definiteness on a copy scaled to unit diagonal, so that parameters of very different size
 * weigh alike, but applies the corrections to the matrix itself; a 1 by 1 matrix is just compared
 * with eps.
 */
#include "platform/minimizer/PositiveDefinite.h"

#include "platform/minimizer/MachinePrecision.h"

#include <algorithm>
#include <cmath>

PositiveDefiniteResult makePositiveDefinite(Eigen::MatrixXd m) {
    const Eigen::Index n = m.rows();
    if (n == 1) {
        if (m(0, 0) < machineprecision::eps)
            return {Eigen::MatrixXd::Ones(1, 1), true};
        return {m, false};
    }
    const double epspdf = std::max(1.0e-6, machineprecision::eps2);
    const double dgmin = m.diagonal().minCoeff();
    const double lift = dgmin <= 0.0 ? 0.5 + epspdf - dgmin : 0.0;
    Eigen::VectorXd scale(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        m(i, i) += lift;
        if (m(i, i) < 0.0)
            m(i, i) = 1.0;
        scale(i) = 1.0 / std::sqrt(m(i, i));
    }
    const Eigen::MatrixXd correlation = scale.asDiagonal() * m * scale.asDiagonal();
    const Eigen::VectorXd eigenvalues =
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(correlation, Eigen::EigenvaluesOnly)
            .eigenvalues();
    const double pmin = eigenvalues(0);
    const double pmax = std::max(std::fabs(eigenvalues(n - 1)), 1.0);
    if (pmin > epspdf * pmax)
        return {m, false};
    // In the same scaling this raises the smallest eigenvalue to 0.001 * pmax: eigenvalues -0.5
    // and 2.5 give the factor 1.5025 and become 0.0025 and 3.0025.
    m.diagonal() *= 1.0 + 0.001 * pmax - pmin;
    return {m, true};
}
