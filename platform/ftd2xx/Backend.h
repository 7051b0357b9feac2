#pragma once

#include "platform/ftd2xx/Ftd2xxTypes.h"

#include <cstdint>
#include <memory>
#include <span>

namespace ftd2xx {

// One open converter, as a backend serves it. Every call answers a status;
// out values are written only when it is Status::ok.
//
// Reads return once the buffer is full or the read time-out has passed
// (a time-out of 0 returns at once with what is waiting); no read waits for
// ever.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    virtual Status close() = 0;
    virtual Status read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) = 0;
    virtual Status write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) = 0;
    virtual Status setBaudRate(std::uint32_t rate) = 0;
    virtual Status setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                          std::uint8_t parity) = 0;
    virtual Status setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) = 0;
    virtual Status setDtr(bool on) = 0;
    virtual Status setRts(bool on) = 0;
    virtual Status getModemStatus(std::uint32_t& status) = 0;
    virtual Status purge(std::uint32_t mask) = 0;
    virtual Status setTimeouts(std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) = 0;
    virtual Status getQueueStatus(std::uint32_t& rxBytes) = 0;
    virtual Status getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                             std::uint32_t& eventStatus) = 0;
    virtual Status setLatencyTimer(std::uint8_t milliseconds) = 0;
    virtual Status getDriverVersion(std::uint32_t& version) = 0;
};

// What finds and opens converters: the real one over libftdi, or a fake
// installed by a test with ScopedBackend.
class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    virtual Status deviceCount(std::uint32_t& count) = 0;
    virtual Status openDevice(int index, std::unique_ptr<Device>& device) = 0;
    virtual Status libraryVersion(std::uint32_t& version) = 0;
};

} // namespace ftd2xx
