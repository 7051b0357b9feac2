#pragma once

#include <cstdint>
#include <vector>

// The misfit of V ~ R x I(shifted) + Sp between a range of V samples and a
// range of I samples, as a function of (delta_sample, R, Sp): the shift in V
// samples, the scale of I onto V and the offset in V units.
//
// The walk goes over the shorter series and interpolates linearly in the
// other one. Over V (nV < nI), V sample i meets I position
// (delta + i) x (V sample time / I sample time); over I, I sample i meets V
// position i x (I sample time / V sample time) - delta. A position without
// two neighbouring samples in the other series costs 100, so that a shift
// pushing the series apart is penalised rather than ignored. The value is
// the mean term over the walked series.
//
// The object only refers to the samples; they must outlive it.
class deltaT_fitter {
public:
    using Iterator = std::vector<double>::const_iterator;

    // Fit variables, in this order.
    enum Variable : unsigned int { delta_sample, R, Sp };
    static constexpr unsigned int s_dimension = 3;
    static constexpr double s_outside_penalty = 100.0;

    // `ratio` is I sample time / V sample time. Both ranges may be empty;
    // the fit refuses them before evaluating anything.
    deltaT_fitter(Iterator vFirst, Iterator vEnd, Iterator iFirst, Iterator iEnd, double ratio);

    double operator()(const double* x) const;

    std::uint64_t nV() const { return m_nV; }
    std::uint64_t nI() const { return m_nI; }
    bool walksOverV() const { return m_walk_over_v; }
    double stepRatio() const { return m_step; }

private:
    double walkOverV(double delta, double scale, double offset) const;
    double walkOverI(double delta, double scale, double offset) const;

    Iterator m_v_first;
    Iterator m_i_first;
    std::uint64_t m_nV;
    std::uint64_t m_nI;
    double m_step;
    bool m_walk_over_v;
};
