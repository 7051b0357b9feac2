/*
 * Adds a change matrix to v0 and blends the relative size of that change into dcovar.
 */
#include "platform/minimizer/DavidonUpdate.h"

#include <cmath>

namespace {

// Sum of the absolute values of the lower triangle, diagonal included.
double absoluteSum(const Eigen::MatrixXd& m) {
    double sum = 0.0;
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        for (Eigen::Index j = 0; j <= i; ++j)
            sum += std::fabs(m(i, j));
    }
    return sum;
}

} // namespace

ErrorMatrixUpdate davidonUpdate(const Eigen::MatrixXd& v0, double dcovar0,
                                const Eigen::VectorXd& dx, const Eigen::VectorXd& dg) {
    const double delgam = dx.dot(dg);
    const Eigen::VectorXd vg = v0 * dg;
    const double gvg = dg.dot(vg);
    if (delgam == 0.0 || gvg <= 0.0)
        return {v0, dcovar0};

    // Applied to dg, v0 plus this change gives dx, since the second term cancels vg.
    Eigen::MatrixXd change = dx * dx.transpose() / delgam - vg * vg.transpose() / gvg;
    if (delgam > gvg) {
        const Eigen::VectorXd flip = dx / delgam - vg / gvg;
        // flip.dg is 1 - 1 = 0, so this term leaves that relation intact.
        change += gvg * flip * flip.transpose();
    }
    const Eigen::MatrixXd updated = v0 + change;
    return {updated, 0.5 * (dcovar0 + absoluteSum(change) / absoluteSum(updated))};
}
