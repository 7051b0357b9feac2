/*
 * Plays the meter in a command handshake: receive waits for the synchronisation byte, then joins
 * the bytes in pairs, and answerPair gives each pair its scripted answer.
 */
#include "testsupport/devicemeter/CommandSession.h"

#include <string>

namespace devicemeter {

namespace {

constexpr std::uint8_t AT_SIGN = 0x40;

} // namespace

CommandSession::CommandSession(std::uint8_t command, Script script)
    : m_command(command), m_script(std::move(script)) {
    if (m_script.answers.empty()) {
        m_script.answers.emplace_back(command);
    }
}

void CommandSession::receive(std::uint8_t byte, MeterLine& line) {
    if (!m_synchronised) {
        // Other bytes do not count: with two ignored, the third '@' is answered.
        if (byte == AT_SIGN && ++m_synchronisations > m_script.ignoredSynchronisations) {
            line.send(std::string(1, static_cast<char>(m_script.synchronisationAnswer)));
            m_synchronised = m_script.synchronisationAnswer == AT_SIGN;
        }
        return;
    }
    if (!m_pair_first) {
        m_pair_first = byte;
        return;
    }
    m_pairs.emplace_back(*m_pair_first, byte);
    m_pair_first.reset();
    answerPair(line);
}

void CommandSession::answerPair(MeterLine& line) {
    // Pair n takes answer n, so no pair may follow once the session has finished.
    const std::optional<std::uint8_t> answer = m_script.answers[m_pairs.size() - 1];
    if (answer) {
        line.send(std::string(1, static_cast<char>(*answer)));
    }
    // Silence never equals the command, so it ends the session only as the last answer.
    m_finished = answer == m_command || m_pairs.size() == m_script.answers.size();
}

} // namespace devicemeter
