#pragma once

#include "platform/minimizer/IMultiGenFunction.h"
#include "platform/minimizer/ParameterTransform.h"

#include <Eigen/Dense>
#include <vector>

// Thrown by CountedObjective when a call would go past the budget.
struct CallBudgetExhausted {};

// The objective seen from internal coordinates: every call is counted, and
// no call is made beyond the budget. Values are returned as they come (NaN
// and infinities included); the callers decide what a rejected value means.
class CountedObjective {
public:
    CountedObjective(const IMultiGenFunction& function, const ParameterTransform& transform,
                     unsigned int budget);

    double operator()(const Eigen::VectorXd& internal);

    unsigned int calls() const { return m_calls; }
    unsigned int budget() const { return m_budget; }
    const ParameterTransform& transform() const { return m_transform; }

private:
    const IMultiGenFunction& m_function;
    const ParameterTransform& m_transform;
    unsigned int m_budget;
    unsigned int m_calls = 0;
    std::vector<double> m_external;
};
