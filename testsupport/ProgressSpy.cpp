/*
 * Filters and counts recorded calls by their exact text, arguments included: "SetPos" does not
 * match "SetPos(0)". The record itself stays unchanged.
 */
#include "testsupport/ProgressSpy.h"

#include <algorithm>
#include <iterator>

namespace testsupport {

std::vector<std::string> ProgressSpy::callsWithout(const std::set<std::string>& ignored) const {
    std::vector<std::string> kept;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(kept),
                 [&](const std::string& call) { return !ignored.contains(call); });
    return kept;
}

long ProgressSpy::count(const std::string& call) const {
    return std::count(m_calls.begin(), m_calls.end(), call);
}

} // namespace testsupport
