/*
 * Converts internal coordinates and evaluates the wrapped function on them, within a budget.
 */
#include "platform/minimizer/CountedObjective.h"

CountedObjective::CountedObjective(const IMultiGenFunction& function,
                                   const ParameterTransform& transform, unsigned int budget)
    : m_function(function), m_transform(transform), m_budget(budget) {}

double CountedObjective::operator()(const Eigen::VectorXd& internal) {
    if (m_calls >= m_budget)
        throw CallBudgetExhausted{};
    // Counted before the evaluation, so a function that throws still uses budget.
    ++m_calls;
    m_transform.toExternal(internal, m_external);
    return m_function(m_external.data());
}
