#pragma once

#include "platform/minimizer/IMultiGenFunction.h"
#include "platform/minimizer/MinimizerVariable.h"

#include <memory>
#include <string>
#include <vector>

// Minimiser of a function of N parameters by the variable-metric method
// (Migrad) with numerical derivatives. Every parameter is declared with an
// index from 0 upward: free with a start and a step, limited below, above or
// on both sides (through a sine or square-root change of variable), or
// fixed. Convergence is reached when the estimated distance to the minimum
// falls below 0.002 x tolerance x up (up = 1). The errors come from the
// error matrix at the minimum, sqrt(2 up V), mapped back through the limits;
// fixed parameters report error 0.
//
// Each object is independent: minimisations on different objects may run on
// different threads at once; the function is only called from the thread
// that runs Minimize.
class Minuit2Minimizer {
public:
    Minuit2Minimizer() = default;
    Minuit2Minimizer(const Minuit2Minimizer&) = delete;
    Minuit2Minimizer& operator=(const Minuit2Minimizer&) = delete;

    // 0 is silent; 1 logs the outcome of each minimisation, 2 every iteration.
    void SetPrintLevel(int level) { m_print_level = level; }
    // Budget of objective calls, derivatives included; 0 is 200 + 100 n + 5 n^2
    // for n free parameters. Reaching it is a failure.
    void SetMaxFunctionCalls(unsigned int calls) { m_max_calls = calls; }
    // Limit on the variable-metric iterations; 0 means none.
    void SetMaxIterations(unsigned int iterations) { m_max_iterations = iterations; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

    // Keeps a clone of the function.
    void SetFunction(const IMultiGenFunction& function);

    // Declares variable `index` (the next one, or an existing one of the same
    // name, which is then redefined). False, and nothing changed, otherwise.
    // A step that is not positive makes the variable fixed.
    bool SetVariable(unsigned int index, const std::string& name, double value, double step);
    bool SetLowerLimitedVariable(unsigned int index, const std::string& name, double value,
                                 double step, double lower);
    bool SetUpperLimitedVariable(unsigned int index, const std::string& name, double value,
                                 double step, double upper);
    // False when lower is not below upper.
    bool SetLimitedVariable(unsigned int index, const std::string& name, double value, double step,
                            double lower, double upper);
    bool SetFixedVariable(unsigned int index, const std::string& name, double value);

    // Runs the minimisation from the declared start values; true on a valid
    // minimum. X, Errors, MinValue, Edm, NCalls and Status are written in
    // both cases. Throws std::logic_error without a function, or when the
    // variables declared do not match its dimension.
    bool Minimize();

    const double* X() const { return m_x.data(); }
    const double* Errors() const { return m_errors.data(); }
    double MinValue() const { return m_min_value; }
    double Edm() const { return m_edm; }
    unsigned int NCalls() const { return m_calls; }
    // 0 valid, 1 valid with the error matrix forced positive definite,
    // 2 second derivatives failed, 3 EDM above 10 x goal, 4 call or iteration
    // limit reached, 5 other failure (no valid start value).
    int Status() const { return m_status; }
    // Whether a free variable with a limit ended within ten of its steps of
    // that limit: the minimum found there is the limit's, not the
    // function's. Through the square-root change of variable a parameter
    // pushed against its limit slows down and stops a little short of it.
    bool HasParametersAtLimit() const;
    unsigned int NDim() const { return static_cast<unsigned int>(m_variables.size()); }
    unsigned int NFree() const;

    // Removes the variables and the results; keeps the function and settings.
    void Clear();

private:
    bool declare(unsigned int index, MinimizerVariable variable);
    void logOutcome() const;

    std::unique_ptr<IMultiGenFunction> m_function;
    std::vector<MinimizerVariable> m_variables;
    int m_print_level = 0;
    unsigned int m_max_calls = 0;
    unsigned int m_max_iterations = 0;
    double m_tolerance = 0.01;

    std::vector<double> m_x;
    std::vector<double> m_errors;
    double m_min_value = 0.0;
    double m_edm = 0.0;
    unsigned int m_calls = 0;
    int m_status = 0;
};
