/*
 * Serves measure records one at a time: a request byte first moves or keeps the current index,
 * then the answer for that index is built with its next scheduled fault and sent in one piece.
 * Once the index has passed the last record, the end number goes out instead and the session is
 * finished.
 */
#include "testsupport/devicemeter/MeasureSender.h"

#include "testsupport/devicemeter/MeterWire.h"

#include <utility>

namespace devicemeter {

namespace {

constexpr std::uint8_t SEND_AGAIN = 15;
constexpr std::uint8_t SEND_NEXT = 85;
constexpr std::size_t CHECKED_FROM = 12;
constexpr std::size_t SHORTFALL = 10;

} // namespace

MeasureSender::MeasureSender(std::vector<Measure> measures, Script script)
    : m_measures(std::move(measures)), m_script(std::move(script)) {}

// A record under 12 bytes makes substr throw std::out_of_range.
std::uint32_t MeasureSender::checksum(const std::string& record) {
    return byteSum(std::string_view(record).substr(CHECKED_FROM));
}

void MeasureSender::receive(std::uint8_t byte, MeterLine& line) {
    m_requests += static_cast<char>(byte);
    // The first request only starts the transfer: even an 85 then serves record 0 instead of
    // skipping it.
    if (byte == SEND_NEXT && m_started) {
        ++m_current;
    } else if (byte != SEND_AGAIN && byte != SEND_NEXT) {
        return;
    }
    m_started = true;
    serve(line);
}

void MeasureSender::serve(MeterLine& line) {
    if (m_current >= m_measures.size()) {
        line.send(le32(m_script.endNumber));
        m_finished = true;
        return;
    }
    const MeterFault fault = m_script.faults.take(static_cast<int>(m_current));
    ++m_servings;
    line.send(answer(m_measures[m_current], fault));
}

std::string MeasureSender::answer(const Measure& measure, MeterFault fault) const {
    if (fault == MeterFault::silence) {
        return {};
    }
    std::string bytes = le32(measure.number);
    if (fault == MeterFault::silentAfterNumber) {
        return bytes;
    }
    if (m_script.timed) {
        bytes += le32(measure.time);
    }
    if (fault == MeterFault::silentAfterTime) {
        return bytes;
    }
    std::string record = measure.record;
    // Taken before a byte is altered: the alteration below moves the true sum by 128, while this
    // one is off by 1.
    std::uint32_t sum = checksum(record);
    if (fault == MeterFault::badSum || fault == MeterFault::badSumOtherBytes) {
        ++sum;
    }
    if (fault == MeterFault::badSumOtherBytes) {
        // Each serving changes another byte, by 128: the sum never matches.
        const std::size_t changed =
            CHECKED_FROM + static_cast<std::size_t>(m_servings) % (record.size() - CHECKED_FROM);
        // With a 272-byte record the first serving alters byte 12 + 1 % 260 = 13, the second byte
        // 14.
        record[changed] = static_cast<char>(record[changed] ^ '\x80');
    }
    if (fault == MeterFault::shortData) {
        return bytes + record.substr(0, record.size() - SHORTFALL);
    }
    bytes += record;
    if (fault != MeterFault::missingChecksum) {
        bytes += le32(sum);
    }
    return bytes;
}

} // namespace devicemeter
