/*
 * Gives a minimiser the shared print level and limits, then the caller's tolerance and objective.
 */
#include "signalcore/filters/fitting/FitPattern.h"

namespace {

constexpr unsigned int s_max_function_calls = 3000;
constexpr unsigned int s_max_iterations = 30000;

} // namespace

void configureFit(Minuit2Minimizer& minimizer, const IMultiGenFunction& objective,
                  double tolerance) {
    minimizer.SetPrintLevel(0);
    minimizer.SetMaxFunctionCalls(s_max_function_calls);
    minimizer.SetMaxIterations(s_max_iterations);
    minimizer.SetTolerance(tolerance);
    // The fitters declare their parameters after this call, once the objective is in place.
    minimizer.SetFunction(objective);
}
