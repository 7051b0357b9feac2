#pragma once

#include <memory>

// A function of N parameters, the objective of a minimisation. It is called
// with all N values, fixed parameters included, and may return NaN or an
// infinity where it is not defined.
class IMultiGenFunction {
public:
    virtual ~IMultiGenFunction() = default;

    virtual unsigned int NDim() const = 0;
    virtual double operator()(const double* x) const = 0;
    virtual std::unique_ptr<IMultiGenFunction> Clone() const = 0;
};
