#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Least-squares fit of the Cole-Cole time-domain decay
//   value(t) = M E_c(-(t / tau)^c) + offset
// to a chargeability curve, by Migrad (tolerance 0.001). The offset is held
// at 0 unless setFixedOffset(false) is called. The parameters are, in order,
// tau, c (limited below by 0), M (started at the value of the earliest point)
// and offset.
//
// One object is used by one thread at a time; different objects may be
// fitted on different threads at once.
class ColeColeFitter {
public:
    ColeColeFitter() = default;

    void reserve_points(std::uint64_t n);
    void add_point(double t, double value);
    void setFixedOffset(bool fixed);

    // Fits the points; true for a minimum that colecolefit::minimize accepts
    // (a true error matrix, c off its limit). On failure
    // (and always with no point) the results are tau 0, c 1, M 0, offset 0
    // and errors 0.
    bool Minimize();

    double getM() const { return m_M; }
    double getC() const { return m_c; }
    double getTau() const { return m_tau; }
    double getOffset() const { return m_offset; }
    double getMError() const { return m_M_error; }
    double getCError() const { return m_c_error; }
    double getTauError() const { return m_tau_error; }
    double getOffsetError() const { return m_offset_error; }

    // Sum over the points of the squared residual for the parameters
    // (tau, c, M, offset).
    double operator()(const double* parameters) const;

protected:
    static double model(double t, const double* parameters);
    static double residual(const std::pair<double, double>& point, const double* parameters);

private:
    void setFailureValues();

    std::vector<std::pair<double, double>> m_points;
    double m_M = 0.0;
    double m_c = 1.0;
    double m_tau = 0.0;
    double m_M_error = 0.0;
    double m_c_error = 0.0;
    double m_tau_error = 0.0;
    bool m_fixed_offset = true;
    double m_offset = 0.0;
    double m_offset_error = 0.0;
};
