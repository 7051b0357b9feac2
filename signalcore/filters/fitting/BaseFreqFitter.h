#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Least-squares fit of one sine, A sin(2 pi f t + phi) + offset with phi in
// degrees, whose frequency stays inside the band f0 +- df, by Migrad
// (tolerance 10). The parameters are, in order, f (started at f0), A
// (started at 1, limited below by 0), phi and offset (both started at 0).
//
// One object is used by one thread at a time; different objects may be
// fitted on different threads at once.
class BaseFreqFitter {
public:
    // Throws std::invalid_argument "the frequency band half-width must be
    // positive" unless df > 0 and the band f0 +- df is not empty.
    BaseFreqFitter(double f0, double df);
    BaseFreqFitter() : BaseFreqFitter(50.0, 0.2) {}

    void reserve_points(std::uint64_t n);
    void add_point(double t, double value);

    // Fits the points; true when the minimiser reports success. phi is then
    // reduced by fmod with 360 (it keeps its sign). On failure (and always
    // with no point) f is f0 and the other results are 0.
    bool Minimize();

    double getf() const { return m_f; }
    double getA() const { return m_A; }
    double getPhi() const { return m_phi; }
    double getOffset() const { return m_offset; }
    double getfError() const { return m_f_error; }
    double getAError() const { return m_A_error; }
    double getPhiError() const { return m_phi_error; }
    double getOffsetError() const { return m_offset_error; }

    // Sum over the points of the squared residual for the parameters
    // (f, A, phi, offset).
    double operator()(const double* parameters) const;

protected:
    static double model(double t, const double* parameters);
    static double residual(const std::pair<double, double>& point, const double* parameters);

private:
    void setFailureValues();

    std::vector<std::pair<double, double>> m_points;
    double m_f0;
    double m_df;
    double m_f = 50.0;
    double m_A = 1.0;
    double m_phi = 0.0;
    double m_offset = 0.0;
    double m_f_error = 0.0;
    double m_A_error = 0.0;
    double m_phi_error = 0.0;
    double m_offset_error = 0.0;
};
