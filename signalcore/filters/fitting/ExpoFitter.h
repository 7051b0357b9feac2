#pragma once

#include <cstdint>
#include <vector>

// Weighted least-squares fit of a decaying exponential with an asymptote,
//   value(t) = V_inf + PP_ampl exp(-PP_f t),
// by Migrad (tolerance 10). The parameters are, in order, V_inf (started at
// the last value), PP_ampl (first minus last value) and PP_f (limited below
// by 0). Subclasses rewrite the weights in prepare_weights before the fit.
// Migrad's stopping rule is absolute, so the minimiser sees the residuals in
// units of the points' own noise (residualUnit): the fit is as close to the
// optimum whatever the units and the amplitude of the values.
//
// One object is used by one thread at a time; different objects may be
// fitted on different threads at once.
class ExpoFitter {
public:
    ExpoFitter() = default;
    virtual ~ExpoFitter() = default;
    ExpoFitter(const ExpoFitter&) = default;
    ExpoFitter(ExpoFitter&&) = default;
    ExpoFitter& operator=(const ExpoFitter&) = default;
    ExpoFitter& operator=(ExpoFitter&&) = default;

    void reserve_points(std::uint64_t n);
    void add_point(double t, double value, double weight);

    // Rewrites the weights, then fits; true when the minimiser reports
    // success. On failure (and always with no point) V_inf is the last value
    // (0 without a point) and the other results are 0.
    bool Minimize();

    double getVinf() const { return m_V_inf; }

    // Weighted sum over the points of the squared residual for the
    // parameters (V_inf, PP_ampl, PP_f).
    double operator()(const double* parameters) const;

protected:
    struct Point {
        double weight;
        double value;
        double t;
    };

    virtual void prepare_weights() {}

    // The noise of the points from their second differences (in insertion
    // order, each weighted as its middle point), sqrt(sum w d^2 / (6 sum w)),
    // and at least 1e-9 of the largest |value|; 1 for points that are all 0.
    double residualUnit() const;

    static double model(double t, const double* parameters);
    static double residual(double t, double value, const double* parameters);

    std::vector<Point> m_points;

private:
    void setFailureValues();

    double m_V_inf = 0.0;
    double m_PP_ampl = 0.0;
    double m_PP_f = 0.0;
    double m_V_inf_error = 0.0;
    double m_PP_ampl_error = 0.0;
    double m_PP_f_error = 0.0;
};
