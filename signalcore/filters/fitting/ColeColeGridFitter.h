#pragma once

#include "signalcore/filters/fitting/ColeColeRelaxation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The Cole-Cole fit of ColeColeFitter with a free offset,
//   value(t) = M E_c(-(t / tau)^c) + offset,
// for values at t = 0, 1, 2, ...: the same Migrad set-up, start values,
// limits and objective, with the Mittag-Leffler work that depends on c
// alone done once per c instead of once per point.
//
// One object is used by one thread at a time (the objective keeps the
// relaxation of two of the tau and c asked for); different objects may be
// fitted on different threads at once.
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
    // The relaxation at every value's time for one tau and one c (the key:
    // their bits, c below 0 counted as 0).
    struct RelaxedCurve {
        using Key = std::array<std::uint64_t, 2>;

        // Worked out for `point` (a curve of no value counts as never
        // worked out).
        bool holds(const Key& point) const;
        // Worked out for a point that shares exactly one of tau and c with
        // `point`: `point` is a step from it along one parameter.
        bool stepFrom(const Key& point) const;

        Key key = {};
        std::vector<double> values;
    };

    // The relaxation for tau and c, worked out again only when no kept
    // curve has their bits. Two curves are kept: the last one worked out
    // and the one of the point Migrad probes around. A gradient steps tau
    // alone, then c alone, then comes back to the centre's tau and c for
    // the steps of M and the offset; a line search steps both from it.
    const std::vector<double>& relaxedAt(double timeConstant, double exponentParameter) const;
    void relax(RelaxedCurve& curve, double timeConstant, double exponent) const;

    std::vector<double> m_values;
    double m_tau = 0.0;
    double m_c = 1.0;
    double m_M = 0.0;
    double m_offset = 0.0;
    mutable std::optional<ColeColeRelaxation> m_relaxation;
    mutable RelaxedCurve m_last;
    mutable RelaxedCurve m_centre;
};
