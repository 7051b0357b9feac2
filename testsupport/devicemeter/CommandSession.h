#pragma once

#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace devicemeter {

// The meter's side of a command handshake: it echoes the synchronisation
// byte '@' (after ignoring some), then answers each command pair (command,
// its complement) with the next scripted answer. It finishes once it has
// acknowledged the command or used up its answers.
class CommandSession : public MeterSession {
public:
    struct Script {
        // '@' bytes heard and left unanswered before the echo.
        int ignoredSynchronisations = 0;
        // What the meter echoes to '@'; any other byte than '@' is a wrong
        // echo, and the meter then keeps waiting for the next '@'.
        std::uint8_t synchronisationAnswer = 0x40;
        // The answer to each command pair in turn; none is silence. Empty:
        // the command byte itself.
        std::vector<std::optional<std::uint8_t>> answers{};
    };

    CommandSession(std::uint8_t command, Script script);
    explicit CommandSession(std::uint8_t command) : CommandSession(command, Script{}) {}

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

    // The command pairs received, in order.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>>& pairs() const { return m_pairs; }

private:
    void answerPair(MeterLine& line);

    std::uint8_t m_command;
    Script m_script;
    int m_synchronisations = 0;
    bool m_synchronised = false;
    std::optional<std::uint8_t> m_pair_first;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_pairs;
    bool m_finished = false;
};

} // namespace devicemeter
