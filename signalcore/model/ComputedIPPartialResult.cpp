/*
 * Zero-fills four vectors from two independent lengths; the scalar members keep their in-class
 * zeros.
 */
#include "signalcore/model/ComputedIPPartialResult.h"

ComputedIPPartialResult::ComputedIPPartialResult(std::uint64_t windowCount,
                                                 std::uint64_t curveLength)
    : m_curve(curveLength, 0.0), m_curve_error(curveLength, 0.0), m_m_ip(windowCount, 0.0),
      m_m_ip_error(windowCount, 0.0) {}
