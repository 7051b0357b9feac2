#pragma once

#include <optional>
#include <string>

// One parameter of a minimisation as the caller declared it: start value,
// step (the initial uncertainty), optional limits, or fixed at its value.
struct MinimizerVariable {
    std::string name;
    double value = 0.0;
    double step = 0.0;
    std::optional<double> lower;
    std::optional<double> upper;
    bool fixed = false;
};
