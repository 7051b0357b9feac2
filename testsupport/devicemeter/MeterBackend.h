#pragma once

#include "platform/ftd2xx/Backend.h"
#include "testsupport/devicemeter/SimulatedMeter.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devicemeter {

// How the simulated converter behaves; tests change it at any time.
struct ConverterBehaviour {
    // The next writes fail (status ioError).
    int failingWrites = 0;
    // The transmit count never falls to 0.
    bool transmitStuck = false;
    bool dsr = false;
    // The driver version word; none: the query is not supported.
    std::optional<std::uint32_t> driverVersion;
    // Called at every receive-queue or status query: lets a test act in the
    // middle of a wait (for example close the port).
    std::function<void()> onQueueQuery;
};

// The converter layer's backend for tests: one converter, wired to a
// simulated meter, with scripted answers to the device count and to the
// opening, and a log of every setting call of the converters it opened.
class MeterBackend : public ftd2xx::Backend {
public:
    explicit MeterBackend(SimulatedMeter& meter);

    ftd2xx::Status deviceCount(std::uint32_t& count) override;
    ftd2xx::Status openDevice(int index, std::unique_ptr<ftd2xx::Device>& device) override;
    ftd2xx::Status libraryVersion(std::uint32_t& version) override;

    // The answers of the next device-count queries in turn (none: the query
    // fails); once they are used up, one converter is connected.
    std::deque<std::optional<std::uint32_t>> deviceCounts;
    // The next openings that fail.
    int failingOpens = 0;
    // The library version word; none: the query fails.
    std::optional<std::uint32_t> libraryVersionWord;
    ConverterBehaviour converter;

    int deviceCountQueries() const { return m_device_count_queries; }
    int openAttempts() const { return m_open_attempts; }
    // "setBaudRate 273000", "setDtr 0", "purge 1", "close", ... in order;
    // reads, writes and queries are left out.
    std::vector<std::string> calls;

private:
    SimulatedMeter& m_meter;
    int m_device_count_queries = 0;
    int m_open_attempts = 0;
};

} // namespace devicemeter
