#pragma once

#include "platform/ftd2xx/Ftd2xxTypes.h"

#include <cstdint>
#include <span>

// The converter calls of the FTDI D2XX library that the USB port uses, in the
// same shape: each answers a status and reports through out values. A call on
// a handle that is not open answers Status::invalidHandle.
namespace ftd2xx {

// Only LIST_NUMBER_ONLY is supported; other flags answer invalidParameter.
Status listDevices(std::uint32_t& count, std::uint32_t flags);
Status openByIndex(int index, Handle& handle);
Status close(Handle handle);

// Waits at most the read time-out (see setTimeouts) for the buffer to fill.
Status read(Handle handle, std::span<std::uint8_t> buffer, std::uint32_t& bytesRead);
Status write(Handle handle, std::span<const std::uint8_t> data, std::uint32_t& bytesWritten);

Status setBaudRate(Handle handle, std::uint32_t rate);
Status setDataCharacteristics(Handle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                              std::uint8_t parity);
Status setFlowControl(Handle handle, std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff);
Status setDtr(Handle handle);
Status clearDtr(Handle handle);
Status setRts(Handle handle);
Status clearRts(Handle handle);
Status getModemStatus(Handle handle, std::uint32_t& status);
Status purge(Handle handle, std::uint32_t mask);
Status setTimeouts(Handle handle, std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds);
Status getQueueStatus(Handle handle, std::uint32_t& rxBytes);
Status getStatus(Handle handle, std::uint32_t& rxBytes, std::uint32_t& txBytes,
                 std::uint32_t& eventStatus);
Status setLatencyTimer(Handle handle, std::uint8_t milliseconds);
Status getDriverVersion(Handle handle, std::uint32_t& version);
Status getLibraryVersion(std::uint32_t& version);

} // namespace ftd2xx
