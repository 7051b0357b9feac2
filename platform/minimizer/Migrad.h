#pragma once

#include "platform/minimizer/CountedObjective.h"
#include "platform/minimizer/NumericalGradient.h"

#include <Eigen/Dense>

// How a minimisation ended; the first two count as success.
enum class MigradStatus {
    converged = 0,
    convergedMadePositiveDefinite = 1,
    hessianFailed = 2,
    edmAboveMaximum = 3,
    callLimitReached = 4,
    failed = 5,
};

struct MigradSettings {
    unsigned int maxIterations = 0; // 0: no limit
    double tolerance = 0.01;
    double up = 1.0;
    int printLevel = 0;
};

// One point of the minimisation with its gradient and error matrix (the
// estimate of the inverse second-derivative matrix, internal coordinates).
struct MigradState {
    Eigen::VectorXd x;
    double fval = 0.0;
    Gradient gradient;
    Eigen::MatrixXd invHessian;
    double dcovar = 1.0;
    double edm = 0.0;
    bool madePositiveDefinite = false;
};

struct MigradResult {
    MigradState state;
    MigradStatus status = MigradStatus::failed;
};

// The variable-metric method with numerical gradients: a diagonal seed from
// the declared steps, Davidon-Fletcher-Powell updates of the error matrix
// along parabolic line searches, until the estimated distance to the
// minimum, EDM = g' V g / 2, is below 0.002 x tolerance x up. When the last
// updates still moved the matrix by more than 5 %, the full second
// derivatives are computed and the iterations go on once more if needed.
// A forced positive-definite matrix can hide a direction of descent, so its
// EDM proves nothing: the iterations go on from it, and from fresh second
// derivatives after each pass that still moved the matrix, until a matrix
// that was not forced meets the goal; when a pass no longer lowers the
// function the run ends on the forced matrix (convergedMadePositiveDefinite).
// The objective's call budget is a hard limit: reaching it is a failure.
class Migrad {
public:
    Migrad(CountedObjective& objective, const MigradSettings& settings);

    MigradResult run(const Eigen::VectorXd& start);

private:
    MigradResult minimize(const Eigen::VectorXd& start);
    MigradState seed(const Eigen::VectorXd& start);
    MigradState negativeCurvatureSearch(MigradState state);
    MigradStatus iterate(MigradState& state);
    bool hessianStep(MigradState& state);
    double estimatedDistance(const Eigen::VectorXd& grad, const Eigen::MatrixXd& v) const;
    void accept(const MigradState& state);

    CountedObjective& m_objective;
    MigradSettings m_settings;
    double m_edm_goal;
    unsigned int m_iterations = 0;
    MigradState m_last;
};
