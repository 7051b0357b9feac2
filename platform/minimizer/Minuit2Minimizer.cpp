/*
 * Collects variable declarations, runs Migrad on them and stores the outcome in external
 * coordinates. The setters all pass through declare(), which keeps m_variables, m_x and m_errors
 * the same length. Minimize() builds a transform and a counted objective for the one run, then
 * maps the final internal point and its error matrix back into m_x and m_errors. The function must
 * be set and the variables must match its dimension before that call.
 */
#include "platform/minimizer/Minuit2Minimizer.h"

#include "journal/Journal.h"
#include "platform/minimizer/CountedObjective.h"
#include "platform/minimizer/Migrad.h"
#include "platform/minimizer/ParameterTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr double s_up = 1.0;
constexpr double s_steps_at_limit = 10.0;

// Three free parameters get 200 + 300 + 45 = 545 calls.
unsigned int defaultBudget(unsigned int freeCount) {
    return 200 + 100 * freeCount + 5 * freeCount * freeCount;
}

// A variable without a positive step is held fixed.
MinimizerVariable variable(const std::string& name, double value, double step,
                           std::optional<double> lower, std::optional<double> upper) {
    // Written as a negation so that a NaN step also counts as fixed.
    return MinimizerVariable{name, value, step, lower, upper, !(step > 0.0)};
}

} // namespace

void Minuit2Minimizer::SetFunction(const IMultiGenFunction& function) {
    m_function = function.Clone();
}

bool Minuit2Minimizer::SetVariable(unsigned int index, const std::string& name, double value,
                                   double step) {
    return declare(index, variable(name, value, step, std::nullopt, std::nullopt));
}

bool Minuit2Minimizer::SetLowerLimitedVariable(unsigned int index, const std::string& name,
                                               double value, double step, double lower) {
    return declare(index, variable(name, value, step, lower, std::nullopt));
}

bool Minuit2Minimizer::SetUpperLimitedVariable(unsigned int index, const std::string& name,
                                               double value, double step, double upper) {
    return declare(index, variable(name, value, step, std::nullopt, upper));
}

bool Minuit2Minimizer::SetLimitedVariable(unsigned int index, const std::string& name, double value,
                                          double step, double lower, double upper) {
    // Equal limits and NaN are refused too; the sine mapping divides by upper - lower.
    if (!(lower < upper))
        return false;
    return declare(index, variable(name, value, step, lower, upper));
}

bool Minuit2Minimizer::SetFixedVariable(unsigned int index, const std::string& name, double value) {
    return declare(index, variable(name, value, 0.0, std::nullopt, std::nullopt));
}

// Indexes stay contiguous and names unique: a new variable must take the next index and an unused
// name, while an existing index accepts only its own name. With two variables declared, index 3 is
// refused.
bool Minuit2Minimizer::declare(unsigned int index, MinimizerVariable variable) {
    const bool redefines = index < m_variables.size() && m_variables[index].name == variable.name;
    const bool appends =
        index == m_variables.size() &&
        std::none_of(m_variables.begin(), m_variables.end(),
                     [&](const MinimizerVariable& v) { return v.name == variable.name; });
    if (!redefines && !appends)
        return false;
    if (appends)
        m_variables.emplace_back();
    m_x.resize(m_variables.size());
    m_errors.resize(m_variables.size());
    // Until a minimisation runs, X() shows the declared start value with error 0. Redefining a
    // variable likewise discards its previous result.
    m_x[index] = variable.value;
    m_errors[index] = 0.0;
    m_variables[index] = std::move(variable);
    return true;
}

unsigned int Minuit2Minimizer::NFree() const {
    return static_cast<unsigned int>(
        std::count_if(m_variables.begin(), m_variables.end(),
                      [](const MinimizerVariable& v) { return !v.fixed; }));
}

// Compares m_x with the limits, so before Minimize() it judges the declared start values. With a
// step of 0.1, a value up to 1.0 away from a limit counts as near.
bool Minuit2Minimizer::HasParametersAtLimit() const {
    for (std::size_t i = 0; i < m_variables.size(); ++i) {
        const MinimizerVariable& v = m_variables[i];
        const auto near = [&](std::optional<double> limit) {
            return limit && std::fabs(m_x[i] - *limit) <= s_steps_at_limit * v.step;
        };
        if (!v.fixed && (near(v.lower) || near(v.upper)))
            return true;
    }
    return false;
}

bool Minuit2Minimizer::Minimize() {
    if (!m_function)
        throw std::logic_error("minimizer has no function");
    if (m_function->NDim() != m_variables.size()) {
        throw std::logic_error("minimizer variables do not match the function dimension");
    }
    const ParameterTransform transform(m_variables);
    // The default grows with the free parameters only, since fixed ones need no derivatives.
    const unsigned int budget =
        m_max_calls != 0 ? m_max_calls : defaultBudget(transform.freeCount());
    CountedObjective objective(*m_function, transform, budget);
    MigradSettings settings;
    settings.maxIterations = m_max_iterations;
    settings.tolerance = m_tolerance;
    settings.up = s_up;
    settings.printLevel = m_print_level;
    const MigradResult result = Migrad(objective, settings).run(transform.initialInternal());

    const MigradState& state = result.state;
    // Fills in fixed variables as well, so m_x covers the full external list.
    transform.toExternal(state.x, m_x);
    // The loop below visits free variables only; clearing first leaves fixed ones at 0.
    std::fill(m_errors.begin(), m_errors.end(), 0.0);
    for (unsigned int i = 0; i < transform.freeCount(); ++i) {
        // For x^2 the second derivative is 2 and V is 0.5, so the error is 1, the distance at
        // which the function has risen by up.
        const double internalError = std::sqrt(2.0 * s_up * state.invHessian(i, i));
        m_errors[transform.externalIndex(i)] =
            transform.externalError(i, state.x(i), internalError);
    }
    m_min_value = state.fval;
    m_edm = state.edm;
    m_calls = objective.calls();
    m_status = static_cast<int>(result.status);
    if (m_print_level >= 1)
        logOutcome();
    // Relies on the order of MigradStatus: the success values must stay the lowest.
    return m_status <= static_cast<int>(MigradStatus::convergedMadePositiveDefinite);
}

void Minuit2Minimizer::logOutcome() const {
    Journal::info() << "Minuit2Minimizer: status " << m_status << ", minimum " << m_min_value
                    << ", edm " << m_edm << ", " << m_calls << " calls" << std::endl;
}

// Declarations must start again at index 0 afterwards, since declare() appends only at the current
// size.
void Minuit2Minimizer::Clear() {
    m_variables.clear();
    m_x.clear();
    m_errors.clear();
    m_min_value = 0.0;
    m_edm = 0.0;
    m_calls = 0;
    m_status = 0;
}
