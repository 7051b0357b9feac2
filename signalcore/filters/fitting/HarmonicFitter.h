#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Least-squares fit of the harmonics of a known base frequency f,
//   offset + sum over k = 1 .. nf of (s_k sin(2 pi k f t) + c_k cos(2 pi k f t)),
// by Migrad (tolerance 0.001). The parameters are, in order, n_freq (fixed
// at nf), base_freq (fixed at f), offset (started at 0), then sin0, cos0,
// sin1, cos1, ... (started at 1). Harmonic index i counts from 0 for the
// fundamental (k = i + 1).
//
// One object is used by one thread at a time; different objects may be
// fitted on different threads at once.
class HarmonicFitter {
public:
    // At most this many harmonics: beyond it the fit could never stay within
    // its call budget, and the minimiser's matrices would be huge.
    static constexpr std::uint64_t s_max_harmonics = 1000;

    // nf = floor(fmax / f). Both constructors throw std::invalid_argument
    // "invalid number of harmonics" unless 0 <= nf <= s_max_harmonics.
    HarmonicFitter(double f, double fmax);
    HarmonicFitter(double f, std::uint64_t nf);
    ~HarmonicFitter() = default;
    HarmonicFitter(const HarmonicFitter&) = default;
    HarmonicFitter(HarmonicFitter&&) = default;
    HarmonicFitter& operator=(const HarmonicFitter&) = default;
    HarmonicFitter& operator=(HarmonicFitter&&) = default;

    void reserve_points(std::uint64_t n);
    void add_point(double t, double value);

    // Fits the points; true when the minimiser reports success. On failure
    // (and always with no point) the offset, every factor and every error
    // are 0.
    bool Minimize();

    double getf() const { return m_f; }
    std::uint64_t getNf() const { return m_nf; }
    double getOffset() const { return m_offset; }
    double getOffsetError() const { return m_offset_error; }
    // Index i at or beyond nf throws std::out_of_range "invalid vector subscript".
    double getSinFactor(std::uint64_t i) const { return at(m_factors, i).first; }
    double getCosFactor(std::uint64_t i) const { return at(m_factors, i).second; }
    double getSinFactorError(std::uint64_t i) const { return at(m_errors, i).first; }
    double getCosFactorError(std::uint64_t i) const { return at(m_errors, i).second; }

    // The fitted curve at t (the offset alone with nf = 0).
    double model(double t) const;

    // Sum over the points of the squared residual for the 2 nf + 3
    // parameters.
    double operator()(const double* parameters) const;

protected:
    // Sums the harmonics k = 1, 2, ... up to the first k not below
    // parameters[0].
    static double model(double t, const double* parameters);
    static double residual(const std::pair<double, double>& point, const double* parameters);

private:
    using Pair = std::pair<double, double>;

    static const Pair& at(const std::vector<Pair>& pairs, std::uint64_t i);
    void setFailureValues();

    std::vector<Pair> m_points;
    double m_f;
    std::uint64_t m_nf;
    std::vector<Pair> m_factors;
    std::vector<Pair> m_errors;
    double m_offset = 0.0;
    double m_offset_error = 0.0;
};
