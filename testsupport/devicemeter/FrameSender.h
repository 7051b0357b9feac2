#pragma once

#include "testsupport/devicemeter/MeterFault.h"
#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace devicemeter {

// The meter sending a data set in frames of the protocol a or b: for b it
// first answers the length request 'Z' with the 4-byte total; then each
// request of sequence s (0 to 3) with frame k = 34 bytes: the header
// (s << 6 | data count), 32 data bytes (zero padded) and the 8-bit sum of
// the header and the data. Frames carry 32 bytes each, the last one the
// rest, and an end frame with no data follows. A request for the sequence
// of the frame last sent sends it again.
class FrameSender : public MeterSession {
public:
    enum class Protocol { a, b };

    struct Script {
        // Protocol b: the total announced; none: the data's size.
        std::optional<std::uint32_t> announcedTotal{};
        // Protocol b: length requests left unanswered.
        int ignoredLengthRequests = 0;
        // By frame index, 0 first; the end frame comes last.
        FaultSchedule faults{};
    };

    FrameSender(Protocol protocol, std::string data, Script script);
    FrameSender(Protocol protocol, std::string data)
        : FrameSender(protocol, std::move(data), Script{}) {}

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

    // The sequence bytes of every frame request, in order.
    const std::string& requests() const { return m_requests; }

private:
    int endFrame() const;
    void answerLengthRequest(std::uint8_t byte, MeterLine& line);
    void serve(int index, MeterLine& line);

    Protocol m_protocol;
    std::string m_data;
    Script m_script;
    bool m_length_sent = false;
    int m_served = -1;
    std::string m_requests;
    bool m_finished = false;
};

} // namespace devicemeter
