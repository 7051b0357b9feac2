#pragma once

class Minuit2Minimizer;

// The parameters of the Cole-Cole fits, in the minimiser's order, and the
// one way both fitters declare them.
namespace colecolefit {

enum Parameter { tau, c, M, offset };
constexpr unsigned int s_dimension = 4;
constexpr double s_tolerance = 0.001;

// tau from 0.1, c from 0.5 and limited below by 0, M from `startM`, the
// offset from 0, held there when `fixedOffset`.
void declareParameters(Minuit2Minimizer& minimizer, double startM, bool fixedOffset);

// Runs the minimisation: true only for a minimum met on a true error matrix
// with c off its limit. At c = 0 the decay is a constant and M, tau and the
// offset are no longer told apart; a matrix that had to be forced positive
// definite leaves a direction in which the fit may still descend.
bool minimize(Minuit2Minimizer& minimizer);

} // namespace colecolefit
