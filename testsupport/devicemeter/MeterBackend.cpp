/*
 * Answers the converter layer from what the test has scripted and opens devices wired to the one
 * meter. A call that fails returns before it writes the caller's output.
 */
#include "testsupport/devicemeter/MeterBackend.h"

#include "testsupport/devicemeter/MeterDevice.h"

namespace devicemeter {

using ftd2xx::Status;

MeterBackend::MeterBackend(SimulatedMeter& meter) : m_meter(meter) {}

Status MeterBackend::deviceCount(std::uint32_t& count) {
    ++m_device_count_queries;
    if (deviceCounts.empty()) {
        count = 1;
        return Status::ok;
    }
    const std::optional<std::uint32_t> answer = deviceCounts.front();
    deviceCounts.pop_front();
    if (!answer) {
        return Status::ioError;
    }
    count = *answer;
    return Status::ok;
}

Status MeterBackend::openDevice(int index, std::unique_ptr<ftd2xx::Device>& device) {
    ++m_open_attempts;
    // Checked first, so that a wrong index uses up none of the scripted failures.
    if (index != 0) {
        return Status::deviceNotFound;
    }
    if (failingOpens > 0) {
        --failingOpens;
        return Status::deviceNotOpened;
    }
    // The device holds the behaviour and the log by reference: later changes act on open devices,
    // and this backend must outlive them.
    device = std::make_unique<MeterDevice>(m_meter, converter, calls);
    return Status::ok;
}

Status MeterBackend::libraryVersion(std::uint32_t& version) {
    if (!libraryVersionWord) {
        return Status::ioError;
    }
    version = *libraryVersionWord;
    return Status::ok;
}

} // namespace devicemeter
