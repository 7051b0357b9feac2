#pragma once

#include "testsupport/recordings/Injection.h"

#include <vector>

namespace recordings {

// The square-wave current of an injection as a function of true time,
// without ripple.
class SquareCurrent {
public:
    explicit SquareCurrent(std::vector<Step> steps);

    const std::vector<Step>& steps() const { return m_steps; }
    // The level after every step at or before t.
    double levelAt(double t) const;
    // The mean over [a, b], a < b: the box-car sample of that interval.
    double meanOver(double a, double b) const;

private:
    std::vector<Step> m_steps;
    std::vector<double> m_levels; // m_levels[k]: the level after step k
};

} // namespace recordings
