#include "platform/ftd2xx/Ftd2xx.h"

#include "platform/ftd2xx/DeviceTable.h"

#include <utility>

namespace ftd2xx {

namespace {

using detail::DeviceTable;

template <class Call> Status onDevice(Handle handle, Call call) {
    const std::shared_ptr<Device> device = DeviceTable::instance().find(handle);
    return device ? call(*device) : Status::invalidHandle;
}

} // namespace

Status listDevices(std::uint32_t& count, std::uint32_t flags) {
    if (flags != LIST_NUMBER_ONLY) {
        return Status::invalidParameter;
    }
    return DeviceTable::instance().backend().deviceCount(count);
}

Status openByIndex(int index, Handle& handle) {
    std::unique_ptr<Device> device;
    const Status status = DeviceTable::instance().backend().openDevice(index, device);
    if (status != Status::ok) {
        return status;
    }
    if (!device) {
        return Status::deviceNotOpened;
    }
    handle = DeviceTable::instance().add(std::move(device));
    return Status::ok;
}

Status close(Handle handle) {
    const std::shared_ptr<Device> device = DeviceTable::instance().remove(handle);
    return device ? device->close() : Status::invalidHandle;
}

Status read(Handle handle, std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) {
    return onDevice(handle, [&](Device& device) { return device.read(buffer, bytesRead); });
}

Status write(Handle handle, std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) {
    return onDevice(handle, [&](Device& device) { return device.write(data, bytesWritten); });
}

Status setBaudRate(Handle handle, std::uint32_t rate) {
    return onDevice(handle, [&](Device& device) { return device.setBaudRate(rate); });
}

Status setDataCharacteristics(Handle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                              std::uint8_t parity) {
    return onDevice(handle, [&](Device& device) {
        return device.setDataCharacteristics(wordLength, stopBits, parity);
    });
}

Status setFlowControl(Handle handle, std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) {
    return onDevice(handle, [&](Device& device) { return device.setFlowControl(mode, xon, xoff); });
}

Status setDtr(Handle handle) {
    return onDevice(handle, [](Device& device) { return device.setDtr(true); });
}

Status clearDtr(Handle handle) {
    return onDevice(handle, [](Device& device) { return device.setDtr(false); });
}

Status setRts(Handle handle) {
    return onDevice(handle, [](Device& device) { return device.setRts(true); });
}

Status clearRts(Handle handle) {
    return onDevice(handle, [](Device& device) { return device.setRts(false); });
}

Status getModemStatus(Handle handle, std::uint32_t& status) {
    return onDevice(handle, [&](Device& device) { return device.getModemStatus(status); });
}

Status purge(Handle handle, std::uint32_t mask) {
    return onDevice(handle, [&](Device& device) { return device.purge(mask); });
}

Status setTimeouts(Handle handle, std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) {
    return onDevice(handle, [&](Device& device) {
        return device.setTimeouts(readMilliseconds, writeMilliseconds);
    });
}

Status getQueueStatus(Handle handle, std::uint32_t& rxBytes) {
    return onDevice(handle, [&](Device& device) { return device.getQueueStatus(rxBytes); });
}

Status getStatus(Handle handle, std::uint32_t& rxBytes, std::uint32_t& txBytes,
                 std::uint32_t& eventStatus) {
    return onDevice(
        handle, [&](Device& device) { return device.getStatus(rxBytes, txBytes, eventStatus); });
}

Status setLatencyTimer(Handle handle, std::uint8_t milliseconds) {
    return onDevice(handle, [&](Device& device) { return device.setLatencyTimer(milliseconds); });
}

Status getDriverVersion(Handle handle, std::uint32_t& version) {
    return onDevice(handle, [&](Device& device) { return device.getDriverVersion(version); });
}

Status getLibraryVersion(std::uint32_t& version) {
    return DeviceTable::instance().backend().libraryVersion(version);
}

} // namespace ftd2xx
