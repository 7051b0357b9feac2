#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devicemeter {

// What a session may do on the meter's side of the line.
class MeterLine {
public:
    // Queues bytes for the system, readable at once.
    virtual void send(std::string_view bytes) = 0;
    // Queues bytes that become readable after `delay` of simulated time.
    virtual void sendAfter(std::chrono::milliseconds delay, std::string_view bytes) = 0;

protected:
    ~MeterLine() = default;
};

// One exchange of the meter with the system (a command handshake, a block
// transfer, ...), as a state machine driven by the bytes the system sends.
// The meter runs its sessions one after the other: a session receives the
// bytes from its start until it reports that it is finished.
class MeterSession {
public:
    MeterSession() = default;
    MeterSession(const MeterSession&) = delete;
    MeterSession& operator=(const MeterSession&) = delete;
    virtual ~MeterSession() = default;

    // Called when the session becomes the meter's current one.
    virtual void start(MeterLine&) {}
    virtual void receive(std::uint8_t byte, MeterLine& line) = 0;
    virtual bool finished() const = 0;
};

} // namespace devicemeter
