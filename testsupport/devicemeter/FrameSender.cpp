/*
 * Plays the meter's side of a frame transfer: a byte heard either belongs to the length handshake
 * of protocol b or picks the frame to send. The index last served tells a request for the next
 * frame from a repeat. The fault schedule is asked at each serving, so a repeated frame can differ
 * from its first sending.
 */
#include "testsupport/devicemeter/FrameSender.h"

#include "testsupport/devicemeter/MeterWire.h"

#include <utility>

namespace devicemeter {

namespace {

constexpr std::size_t FRAME_DATA = 32;
constexpr unsigned OVERSIZED_COUNT = 40;
constexpr std::uint8_t LENGTH_REQUEST = 'Z';

} // namespace

FrameSender::FrameSender(Protocol protocol, std::string data, Script script)
    : m_protocol(protocol), m_data(std::move(data)), m_script(std::move(script)) {}

// Rounds up: 70 bytes give data frames 0 to 2 and end frame 3, no data gives end frame 0.
int FrameSender::endFrame() const {
    return static_cast<int>((m_data.size() + FRAME_DATA - 1) / FRAME_DATA);
}

void FrameSender::receive(std::uint8_t byte, MeterLine& line) {
    if (m_protocol == Protocol::b && !m_length_sent) {
        answerLengthRequest(byte, line);
        return;
    }
    m_requests += static_cast<char>(byte);
    const int next = m_served + 1;
    // The index advances even if the fault is silence, so a retry with the same sequence falls to
    // the repeat branch.
    if (next <= endFrame() && byte == next % 4) {
        serve(++m_served, line);
    } else if (m_served >= 0 && byte == m_served % 4) {
        serve(m_served, line);
    }
}

void FrameSender::answerLengthRequest(std::uint8_t byte, MeterLine& line) {
    if (byte != LENGTH_REQUEST) {
        return;
    }
    if (m_script.ignoredLengthRequests > 0) {
        --m_script.ignoredLengthRequests;
        return;
    }
    m_length_sent = true;
    line.send(le32(m_script.announcedTotal.value_or(static_cast<std::uint32_t>(m_data.size()))));
}

void FrameSender::serve(int index, MeterLine& line) {
    const MeterFault fault = m_script.faults.take(index);
    if (fault == MeterFault::silence) {
        return;
    }
    // The end frame's offset can lie past the data (index 3 of 70 bytes: 96), where substr would
    // throw; the clamp gives an empty frame.
    std::string data = m_data.substr(
        std::min(m_data.size(), static_cast<std::size_t>(index) * FRAME_DATA), FRAME_DATA);
    auto sequence = static_cast<unsigned>(index % 4);
    auto count = static_cast<unsigned>(data.size());
    if (fault == MeterFault::wrongSequence) {
        sequence = (sequence + 1) % 4;
    } else if (fault == MeterFault::oversizedCount) {
        count = OVERSIZED_COUNT;
    }
    data.resize(FRAME_DATA, '\0');
    const auto header = static_cast<std::uint8_t>(sequence << 6 | count);
    // Summed over the altered header, so a wrong sequence or count still comes with a matching
    // sum.
    auto sum = static_cast<std::uint8_t>((header + byteSum(data)) % 256);
    if (fault == MeterFault::badSum) {
        ++sum;
    }
    line.send(std::string(1, static_cast<char>(header)) + data +
              std::string(1, static_cast<char>(sum)));
    // A faulty end frame leaves the session open for a repeat.
    m_finished = index == endFrame() && fault == MeterFault::none;
}

} // namespace devicemeter
