#pragma once

#include "signalcore/filters/fitting/ColeColeRelaxation.h"

#include <optional>
#include <vector>

// The Cole-Cole fit of ColeColeFitter with a free offset,
//   value(t) = M E_c(-(t / tau)^c) + offset,
// for values at t = 0, 1, 2, ...: the same Migrad set-up, start values,
// limits and objective, with the Mittag-Leffler work that depends on c
// alone done once per c instead of once per point.
//
// One object is used by one thread at a time (the objective keeps the
// relaxation of the last c asked for); different objects may be fitted on
// different threads at once.
class ColeColeGridFitter {
public:
    explicit ColeColeGridFitter(std::vector<double> values);

    // Fits the values; true for a minimum that colecolefit::minimize accepts
    // (a true error matrix, c off its limit). On failure
    // (and always with no value) the results are tau 0, c 1, M 0, offset 0.
    bool Minimize();

    double getTau() const { return m_tau; }
    double getC() const { return m_c; }
    double getM() const { return m_M; }
    double getOffset() const { return m_offset; }

    // Sum over the values of the squared residual for the parameters
    // (tau, c, M, offset), on the fitters' team.
    double operator()(const double* parameters) const;

private:
    std::vector<double> m_values;
    double m_tau = 0.0;
    double m_c = 1.0;
    double m_M = 0.0;
    double m_offset = 0.0;
    mutable std::optional<ColeColeRelaxation> m_relaxation;
};
