#pragma once

#include "testsupport/devicemeter/MeterSession.h"

#include <string>

namespace devicemeter {

// Answers every heard `expected` byte (after ignoring some) with `reply`;
// never finishes (the speed detection of a line talks to it).
class EchoSession : public MeterSession {
public:
    EchoSession(std::uint8_t expected, std::string reply, int ignored = 0);

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return false; }

private:
    std::uint8_t m_expected;
    std::string m_reply;
    int m_ignored;
    int m_heard = 0;
};

} // namespace devicemeter
