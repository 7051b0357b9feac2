/*
 * Plays the meter's end of the speed handshake, counting '@' probes until one is answered and the
 * session finishes.
 */
#include "testsupport/devicemeter/SpeedProbeSession.h"

#include <utility>

namespace devicemeter {

SpeedProbeSession::SpeedProbeSession(int ignoredProbes, std::string identification)
    : m_ignored(ignoredProbes), m_identification(std::move(identification)) {}

std::string SpeedProbeSession::identificationLines(const std::string& first,
                                                   const std::string& second) {
    return first + "\r\n" + second + "\r\n";
}

void SpeedProbeSession::receive(std::uint8_t byte, MeterLine& line) {
    // With m_ignored 2 the third '@' is answered; other bytes leave the count alone, because ||
    // stops at its first true operand.
    if (byte != '@' || ++m_probes <= m_ignored) {
        return;
    }
    line.send("@" + m_identification);
    m_finished = true;
}

} // namespace devicemeter
