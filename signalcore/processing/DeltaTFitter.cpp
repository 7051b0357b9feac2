#include "signalcore/processing/DeltaTFitter.h"

#include <cstddef>
#include <iterator>
#include <optional>

namespace {

using Iterator = deltaT_fitter::Iterator;

// A reversed range counts as empty, so a negative distance never becomes a huge unsigned length.
std::uint64_t length(Iterator first, Iterator end) {
    const auto n = std::distance(first, end);
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

// The series [first, first + n) read at position p, linearly between its two
// neighbouring samples; nothing when p lacks one of them (NaN included).
// floor(p) >= 0 and floor(p) + 1 < n hold exactly when 0 <= p < n - 1, and
// there truncation is floor.
std::optional<double> interpolate(Iterator first, std::uint64_t n, double p) {
    // The conversion to double comes before the subtraction, so n = 0 gives a bound of -1 instead
    // of wrapping.
    if (!(p >= 0.0 && p < static_cast<double>(n) - 1.0))
        return std::nullopt;
    const auto k = static_cast<std::size_t>(p);
    const double weight = p - static_cast<double>(k);
    // For p = 2.25 this is 0.75 of sample 2 plus 0.25 of sample 3.
    return (1.0 - weight) * first[k] + weight * first[k + 1];
}

double squared(double x) {
    return x * x;
}

} // namespace

deltaT_fitter::deltaT_fitter(Iterator vFirst, Iterator vEnd, Iterator iFirst, Iterator iEnd,
                             double ratio)
    : m_v_first(vFirst), m_i_first(iFirst), m_nV(length(vFirst, vEnd)), m_nI(length(iFirst, iEnd)),
      m_walk_over_v(m_nV < m_nI) {
    // Set in the body because `m_step` is declared before `m_walk_over_v` and would be initialised
    // before it.
    m_step = m_walk_over_v ? 1.0 / ratio : ratio;
}

double deltaT_fitter::operator()(const double* x) const {
    return m_walk_over_v ? walkOverV(x[delta_sample], x[R], x[Sp])
                         : walkOverI(x[delta_sample], x[R], x[Sp]);
}

double deltaT_fitter::walkOverV(double delta, double scale, double offset) const {
    double sum = 0.0;
    for (std::uint64_t i = 0; i < m_nV; ++i) {
        const auto current =
            interpolate(m_i_first, m_nI, (delta + static_cast<double>(i)) * m_step);
        sum += current ? squared(scale * *current + offset - m_v_first[i]) : s_outside_penalty;
    }
    return sum / static_cast<double>(m_nV);
}

double deltaT_fitter::walkOverI(double delta, double scale, double offset) const {
    double sum = 0.0;
    for (std::uint64_t i = 0; i < m_nI; ++i) {
        const auto voltage = interpolate(m_v_first, m_nV, static_cast<double>(i) * m_step - delta);
        sum += voltage ? squared(scale * m_i_first[i] + offset - *voltage) : s_outside_penalty;
    }
    return sum / static_cast<double>(m_nI);
}
