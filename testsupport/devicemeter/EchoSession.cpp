/*
 * Sends the reply for a matching byte once the ignored ones are used up: with 2 ignored, the third
 * match gets the first reply.
 */
#include "testsupport/devicemeter/EchoSession.h"

#include <utility>

namespace devicemeter {

EchoSession::EchoSession(std::uint8_t expected, std::string reply, int ignored)
    : m_expected(expected), m_reply(std::move(reply)), m_ignored(ignored) {}

void EchoSession::receive(std::uint8_t byte, MeterLine& line) {
    // Other bytes are not counted, as && then skips the increment.
    if (byte == m_expected && ++m_heard > m_ignored) {
        line.send(m_reply);
    }
}

} // namespace devicemeter
