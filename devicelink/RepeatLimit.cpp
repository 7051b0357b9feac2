/*
 * Throws on the MAX_REPEATS-th refusal in a row, counted since the last reset().
 */
#include "devicelink/RepeatLimit.h"

#include "devicelink/TPortVirt.h"

#include <stdexcept>

namespace devicelink {

void RepeatLimit::refused() {
    if (++m_refused >= TPortVirt::MAX_REPEATS) {
        throw std::runtime_error("Port err. too many repeats");
    }
}

} // namespace devicelink
