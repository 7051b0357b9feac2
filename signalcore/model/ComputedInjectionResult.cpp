/*
 * Sizes a whole result either from explicit counts or from window boundaries. The boundary
 * constructor derives the window count and curve length, delegates to the sizing constructor, then
 * replaces the zero boundaries with the given ones.
 */
#include "signalcore/model/ComputedInjectionResult.h"

#include <stdexcept>
#include <utility>

const std::string ComputedInjectionResult::s_orig_file = "computed";
const std::string ComputedInjectionResult::s_seq_file;

namespace {

// Boundaries {10, 20, 40} give 2 windows and a curve of 30 values. Without the empty check, size()
// - 1 would wrap around.
std::uint64_t windowCountOf(const std::vector<std::uint64_t>& boundaries) {
    return boundaries.empty() ? 0 : boundaries.size() - 1;
}

// Refuses a last boundary before the first, whose difference would wrap
// around to an absurd curve length.
std::uint64_t curveLengthOf(const std::vector<std::uint64_t>& boundaries) {
    if (boundaries.empty())
        return 0;
    // Equal ends pass and give a curve of length 0.
    if (boundaries.back() < boundaries.front())
        throw std::invalid_argument("IP window boundaries end before they start");
    return boundaries.back() - boundaries.front();
}

} // namespace

ComputedInjectionResult::ComputedInjectionResult(std::uint64_t windowCount,
                                                 std::uint64_t curveLength, std::uint64_t vLength,
                                                 std::uint64_t iLength)
    : m_tm(windowCount + 1, 0), m_v_stack_data(vLength, 0.0), m_i_stack_data(iLength, 0.0),
      m_v_stack_error(vLength, 0.0), m_i_stack_error(iLength, 0.0),
      m_pos_result(windowCount, curveLength), m_neg_result(windowCount, curveLength) {}

ComputedInjectionResult::ComputedInjectionResult(std::vector<std::uint64_t> boundaries,
                                                 std::uint64_t vLength, std::uint64_t iLength)
    : ComputedInjectionResult(windowCountOf(boundaries), curveLengthOf(boundaries), vLength,
                              iLength) {
    // Moved only here, after both helpers have read the vector. Empty boundaries leave m_tm empty,
    // not holding the single 0 set by the delegated constructor.
    m_tm = std::move(boundaries);
}

void ComputedInjectionResult::setSpontaneousPotential(double value, double error) {
    m_spontaneous_potential = value;
    m_spontaneous_potential_error = error;
}
