/*
 * Gives both parts the same sizes and edits the injected current in place.
 */
#include "signalcore/model/ComputedIPResult.h"

ComputedIPResult::ComputedIPResult(std::uint64_t windowCount, std::uint64_t curveLength)
    : m_asc(windowCount, curveLength), m_desc(windowCount, curveLength) {}

void ComputedIPResult::setInjectionCurrent(double current) {
    m_injected_current = current;
    m_injected_current_error = 0.0;
}

// Calling it twice restores the original current.
void ComputedIPResult::reversePolarity() {
    m_injected_current = -m_injected_current;
}
