#pragma once

#include "platform/minimizer/MinimizerVariable.h"

#include <Eigen/Dense>
#include <vector>

// Maps the free variables onto unbounded internal coordinates: a sine for a
// variable limited on both sides, a square root for a one-sided limit, the
// identity otherwise. Fixed variables have no internal coordinate and keep
// their value. Indexes `i` below count the free variables only.
class ParameterTransform {
public:
    explicit ParameterTransform(std::vector<MinimizerVariable> variables);

    unsigned int freeCount() const { return static_cast<unsigned int>(m_free.size()); }

    // The internal start point; a start value outside its limits is moved
    // inside by a tenth of its step.
    Eigen::VectorXd initialInternal() const;

    // All external values (fixed ones included) of an internal point.
    void toExternal(const Eigen::VectorXd& internal, std::vector<double>& external) const;
    double toExternal(unsigned int i, double internalValue) const;
    double toInternal(unsigned int i, double externalValue) const;

    // The external error of an internal value and error: half the external
    // width of internalValue ± internalError.
    double externalError(unsigned int i, double internalValue, double internalError) const;

    const MinimizerVariable& freeVariable(unsigned int i) const { return m_variables[m_free[i]]; }
    bool hasLimits(unsigned int i) const;
    unsigned int externalIndex(unsigned int i) const { return m_free[i]; }

private:
    std::vector<MinimizerVariable> m_variables;
    std::vector<unsigned int> m_free;
};
