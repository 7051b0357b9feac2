#pragma once

#include "testsupport/devicemeter/MeterFault.h"
#include "testsupport/devicemeter/MeterSession.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devicemeter {

// The meter sending a data set with the C protocol (the system loads it):
// it answers the start byte 0 with 0 and the 4-byte total, each block
// request with its echo, the header (length << 6), the data and the 16-bit
// sum (low and high byte of the length plus the data bytes), and the request
// after the last block with its echo alone. Blocks hold 528 bytes, the last
// one the rest; an empty data set is one empty block.
class CBlockSender : public MeterSession {
public:
    struct Script {
        // The total announced; none: the data's size.
        std::optional<std::uint32_t> announcedTotal{};
        // Simulated time between the start answer and the total.
        std::chrono::milliseconds totalDelay{0};
        // Start bytes answered with 1 (not ready) before the meter answers 0.
        int refusedStarts = 0;
        // By block index, 0 first.
        FaultSchedule faults{};
    };

    CBlockSender(std::string data, Script script);
    explicit CBlockSender(std::string data) : CBlockSender(std::move(data), Script{}) {}

    // The number of block `index` on the wire: 1 to 127, then 1 again.
    static std::uint16_t blockNumber(int index);

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

    // Every block number asked for, in order (the final request included).
    const std::vector<std::uint16_t>& requests() const { return m_requests; }

private:
    int blockCount() const;
    std::string block(int index) const;
    void answerRequest(std::uint16_t number, MeterLine& line);
    void serve(int index, std::uint16_t number, MeterLine& line);

    std::string m_data;
    Script m_script;
    bool m_started = false;
    std::string m_request;
    int m_served = -1;
    std::vector<std::uint16_t> m_requests;
    bool m_finished = false;
};

} // namespace devicemeter
