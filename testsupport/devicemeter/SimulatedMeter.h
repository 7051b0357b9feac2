#pragma once

#include "testsupport/devicemeter/FakeClock.h"
#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devicemeter {

// A resistivity meter on the far side of a simulated converter, run in the
// calling thread: every byte the system writes reaches the current session
// at once, and what the sessions send waits in the receive queue until the
// system reads it. Reads that wait move the fake clock instead of blocking.
//
// The meter hears only bytes sent at its line speed (any speed when it is
// 0); others are lost, as garbled bytes would be.
class SimulatedMeter : public MeterLine {
public:
    explicit SimulatedMeter(FakeClock& clock);

    // Appends a session; it starts once those before it have finished. The
    // meter keeps every session, so that tests can look at it afterwards.
    template <class Session, class... Arguments> Session& add(Arguments&&... arguments) {
        auto session = std::make_unique<Session>(std::forward<Arguments>(arguments)...);
        Session& added = *session;
        m_sessions.push_back(std::move(session));
        startSessions();
        return added;
    }

    void send(std::string_view bytes) override;
    void sendAfter(std::chrono::milliseconds delay, std::string_view bytes) override;
    void setLineSpeed(std::uint32_t speed) { m_line_speed = speed; }

    // The converter's side.
    void hear(std::uint8_t byte, std::uint32_t speed);
    // Bytes readable now.
    std::size_t waiting() const;
    // Takes up to `count` bytes, waiting at most `timeout` of fake time for
    // them to become readable.
    std::string deliver(std::size_t count, std::chrono::milliseconds timeout);
    // Drops everything not yet read, including bytes still to come.
    void dropOutput() { m_output.clear(); }

    // Every byte the meter heard, in order, and the count of lost ones.
    const std::string& heard() const { return m_heard; }
    std::size_t lostBytes() const { return m_lost; }
    // Bytes heard while no session was running.
    const std::string& unhandled() const { return m_unhandled; }

private:
    struct Pending {
        std::chrono::milliseconds readableAt;
        char byte;
    };

    void startSessions();

    FakeClock& m_clock;
    std::uint32_t m_line_speed = 0;
    MeterSession* current() const;

    std::vector<std::unique_ptr<MeterSession>> m_sessions;
    std::size_t m_current = 0;
    bool m_started = false;
    std::deque<Pending> m_output;
    std::string m_heard;
    std::string m_unhandled;
    std::size_t m_lost = 0;
};

} // namespace devicemeter
