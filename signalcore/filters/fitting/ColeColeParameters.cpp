/*
 * Sets up the Cole-Cole parameters on a minimiser and decides which minima count, so that the
 * fitters agree on start values, limits and acceptance.
 */
#include "signalcore/filters/fitting/ColeColeParameters.h"

#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitPattern.h"

void colecolefit::declareParameters(Minuit2Minimizer& minimizer, double startM, bool fixedOffset) {
    minimizer.SetVariable(tau, "tau", 0.1, s_fit_step);
    minimizer.SetLowerLimitedVariable(c, "c", 0.5, s_fit_step, 0.0);
    minimizer.SetVariable(M, "M", startM, s_fit_step);
    if (fixedOffset)
        minimizer.SetFixedVariable(offset, "offset", 0.0);
    else
        minimizer.SetVariable(offset, "offset", 0.0, s_fit_step);
}

bool colecolefit::minimize(Minuit2Minimizer& minimizer) {
    // The run must come first: the status and the limit test describe its outcome.
    return minimizer.Minimize() && minimizer.Status() == 0 && !minimizer.HasParametersAtLimit();
}
