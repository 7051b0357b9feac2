/*
 * Counts the recorded calls whose whole text equals the given one.
 */
#include "testsupport/readerfiles/qvtvoma/ProgressSpy.h"

#include <algorithm>

namespace testsupport {

long ProgressSpy::count(const std::string& call) const {
    return std::count(m_calls.begin(), m_calls.end(), call);
}

} // namespace testsupport
