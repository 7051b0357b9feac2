/*
 * Runs a queue of meter sessions against a fake clock, without threads. Heard bytes go to the
 * current session, its answers enter m_output with the time they become readable, and deliver
 * takes them out, moving the clock while it waits. startSessions follows each add and each byte a
 * session receives, so a finished session makes way before the next byte is heard.
 */
#include "testsupport/devicemeter/SimulatedMeter.h"

#include <algorithm>

namespace devicemeter {

SimulatedMeter::SimulatedMeter(FakeClock& clock) : m_clock(clock) {}

void SimulatedMeter::send(std::string_view bytes) {
    sendAfter(std::chrono::milliseconds{0}, bytes);
}

void SimulatedMeter::sendAfter(std::chrono::milliseconds delay, std::string_view bytes) {
    // The line keeps the order: nothing overtakes a byte sent earlier.
    std::chrono::milliseconds readable_at = m_clock.now() + delay;
    // With a byte due at 50 ms queued, one sent at 10 ms without delay is also due at 50. The due
    // times in the queue thus never fall, and waiting and deliver rely on that.
    for (const char byte : bytes) {
        if (!m_output.empty()) {
            readable_at = std::max(readable_at, m_output.back().readableAt);
        }
        m_output.push_back({readable_at, byte});
    }
}

MeterSession* SimulatedMeter::current() const {
    return m_current < m_sessions.size() ? m_sessions[m_current].get() : nullptr;
}

void SimulatedMeter::startSessions() {
    // A session may already be finished after its start, so the loop goes on until one still needs
    // input or the queue ends.
    while (MeterSession* session = current()) {
        if (!m_started) {
            m_started = true;
            session->start(*this);
        }
        if (!session->finished()) {
            return;
        }
        ++m_current;
        m_started = false;
    }
}

void SimulatedMeter::hear(std::uint8_t byte, std::uint32_t speed) {
    if (m_line_speed != 0 && speed != m_line_speed) {
        ++m_lost;
        return;
    }
    m_heard += static_cast<char>(byte);
    MeterSession* session = current();
    if (session == nullptr) {
        m_unhandled += static_cast<char>(byte);
        return;
    }
    session->receive(byte, *this);
    startSessions();
}

std::size_t SimulatedMeter::waiting() const {
    const auto unreadable =
        std::find_if(m_output.begin(), m_output.end(),
                     [this](const Pending& p) { return p.readableAt > m_clock.now(); });
    return static_cast<std::size_t>(unreadable - m_output.begin());
}

std::string SimulatedMeter::deliver(std::size_t count, std::chrono::milliseconds timeout) {
    const std::chrono::milliseconds deadline = m_clock.now() + timeout;
    std::string delivered;
    while (delivered.size() < count) {
        if (!m_output.empty() && m_output.front().readableAt <= m_clock.now()) {
            delivered += m_output.front().byte;
            m_output.pop_front();
        } else if (!m_output.empty() && m_output.front().readableAt <= deadline) {
            m_clock.advanceTo(m_output.front().readableAt);
        } else {
            // On a timeout the clock still moves to the deadline, and the caller gets the bytes
            // taken so far.
            m_clock.advanceTo(deadline);
            break;
        }
    }
    return delivered;
}

} // namespace devicemeter
