#pragma once

#include "platform/minimizer/IMultiGenFunction.h"

#include <functional>
#include <memory>
#include <utility>

// Wraps any callable double(const double*) as a function of `dim` parameters.
// The callable is copied, so the functor (and each clone) owns its own copy.
class Functor : public IMultiGenFunction {
public:
    template <typename Callable>
    Functor(Callable callable, unsigned int dim) : m_function(std::move(callable)), m_dim(dim) {}

    unsigned int NDim() const override { return m_dim; }
    double operator()(const double* x) const override { return m_function(x); }
    std::unique_ptr<IMultiGenFunction> Clone() const override {
        return std::make_unique<Functor>(*this);
    }

private:
    std::function<double(const double*)> m_function;
    unsigned int m_dim;
};
