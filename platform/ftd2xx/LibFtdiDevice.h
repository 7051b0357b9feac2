#pragma once

#include "platform/ftd2xx/Backend.h"

#include <chrono>
#include <cstdint>
#include <vector>

struct ftdi_context;

namespace ftd2xx {

// A real converter opened through libftdi. libftdi has no receive-queue count
// and no per-call read time-out, so received bytes are gathered in a
// read-ahead buffer that serves both. Writes are synchronous: nothing is ever
// left to transmit.
class LibFtdiDevice : public Device {
public:
    // Takes over an opened context.
    explicit LibFtdiDevice(ftdi_context* context);
    ~LibFtdiDevice() override;

    Status close() override;
    Status read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) override;
    Status write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) override;
    Status setBaudRate(std::uint32_t rate) override;
    Status setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                  std::uint8_t parity) override;
    Status setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) override;
    Status setDtr(bool on) override;
    Status setRts(bool on) override;
    Status getModemStatus(std::uint32_t& status) override;
    Status purge(std::uint32_t mask) override;
    Status setTimeouts(std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) override;
    Status getQueueStatus(std::uint32_t& rxBytes) override;
    Status getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                     std::uint32_t& eventStatus) override;
    Status setLatencyTimer(std::uint8_t milliseconds) override;
    Status getDriverVersion(std::uint32_t& version) override;

private:
    // One read from the chip into the read-ahead buffer; false on a USB error.
    bool fillReadAhead();
    Status whenOpen(int result) const;

    ftdi_context* m_context;
    bool m_open = true;
    std::vector<std::uint8_t> m_read_ahead;
    std::chrono::milliseconds m_read_timeout{0};
};

} // namespace ftd2xx
