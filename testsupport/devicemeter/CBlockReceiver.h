#pragma once

#include "testsupport/devicemeter/MeterFault.h"
#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devicemeter {

// The meter receiving a data set with the C protocol (the system sends it):
// it offers start bytes until the system echoes a 0, reads the 4-byte total,
// then asks for blocks by number (1 to 127, then 1 again), reading each echo,
// header and data, and ends with the request after the last block, after
// whose echo nothing more comes.
class CBlockReceiver : public MeterSession {
public:
    struct Script {
        // Offered in turn at the start, each echoed by the system; the
        // system starts on the echo of a 0.
        std::string startOffers = std::string(1, '\0');
        // By the index of the block about to be asked for: wrongRequest asks
        // first for a number that is neither the next nor the last one,
        // repeatRequest asks first for the last block again.
        FaultSchedule faults{};
    };

    explicit CBlockReceiver(Script script);
    CBlockReceiver() : CBlockReceiver(Script{}) {}

    void start(MeterLine& line) override;
    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_phase == Phase::done; }

    std::uint32_t announcedTotal() const { return m_total; }
    // The new blocks' data, in order.
    const std::string& data() const { return m_data; }
    // Every header received, in order.
    const std::vector<std::uint16_t>& headers() const { return m_headers; }
    // Every block number asked for, in order.
    const std::vector<std::uint16_t>& requests() const { return m_requests; }
    // Echoes that differed from the request.
    int wrongEchoes() const { return m_wrong_echoes; }
    // Blocks sent again that differed from the first sending.
    int unequalRepeats() const { return m_unequal_repeats; }

private:
    enum class Phase { start, total, echo, header, data, done };
    enum class Request { fresh, repeat, wrong, last };

    void ask(MeterLine& line);
    void endBlock(std::string block, MeterLine& line);
    std::size_t expected() const;

    Script m_script;
    Phase m_phase = Phase::start;
    std::size_t m_offer = 0;
    std::string m_collected;
    std::uint32_t m_total = 0;
    Request m_request = Request::fresh;
    std::uint16_t m_asked = 0;
    int m_blocks = 0;
    std::size_t m_length = 0;
    std::string m_data;
    std::string m_last_block;
    std::vector<std::uint16_t> m_headers;
    std::vector<std::uint16_t> m_requests;
    int m_wrong_echoes = 0;
    int m_unequal_repeats = 0;
};

} // namespace devicemeter
