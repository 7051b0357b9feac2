/*
 * Plays the sending meter: receive first settles the start byte and announces the total, then
 * joins each two bytes into a block number for answerRequest. That serves the next block, serves
 * the last one again or ends the transfer, and serve builds the answer with any scripted fault in
 * it.
 */
#include "testsupport/devicemeter/CBlockSender.h"

#include "testsupport/devicemeter/MeterWire.h"

#include <utility>

namespace devicemeter {

namespace {

constexpr std::size_t BLOCK_SIZE = 528;
constexpr std::size_t SHORTFALL = 10;

} // namespace

CBlockSender::CBlockSender(std::string data, Script script)
    : m_data(std::move(data)), m_script(std::move(script)) {}

std::uint16_t CBlockSender::blockNumber(int index) {
    // Index 126 gives 127 and index 127 gives 1, so 0 is never a block number.
    return static_cast<std::uint16_t>(index % 127 + 1);
}

int CBlockSender::blockCount() const {
    // Rounds up: 528 bytes make one block, 529 make two.
    return m_data.empty() ? 1 : static_cast<int>((m_data.size() + BLOCK_SIZE - 1) / BLOCK_SIZE);
}

std::string CBlockSender::block(int index) const {
    return m_data.substr(static_cast<std::size_t>(index) * BLOCK_SIZE, BLOCK_SIZE);
}

void CBlockSender::receive(std::uint8_t byte, MeterLine& line) {
    if (!m_started) {
        if (byte != 0) {
            return;
        }
        if (m_script.refusedStarts > 0) {
            --m_script.refusedStarts;
            line.send("\x01");
            return;
        }
        m_started = true;
        line.send(std::string(1, '\0'));
        // A scripted total changes the announcement alone; the blocks still follow the data.
        const auto total =
            m_script.announcedTotal.value_or(static_cast<std::uint32_t>(m_data.size()));
        line.sendAfter(m_script.totalDelay, le32(total));
        return;
    }
    m_request += static_cast<char>(byte);
    if (m_request.size() == 2) {
        const std::uint16_t number = readLe16(m_request);
        m_request.clear();
        m_requests.push_back(number);
        answerRequest(number, line);
    }
}

void CBlockSender::answerRequest(std::uint16_t number, MeterLine& line) {
    // m_served starts at -1, so the first block due is index 0.
    const int next = m_served + 1;
    if (number == blockNumber(next)) {
        if (next == blockCount()) {
            line.send(le16(number));
            m_finished = true;
            return;
        }
        // Set before serving, so a block left out by a fault counts as served and can be asked for
        // again as the last one.
        m_served = next;
        serve(m_served, number, line);
    } else if (m_served >= 0 && number == blockNumber(m_served)) {
        serve(m_served, number, line);
    }
}

void CBlockSender::serve(int index, std::uint16_t number, MeterLine& line) {
    const MeterFault fault = m_script.faults.take(index);
    if (fault == MeterFault::silence) {
        return;
    }
    const std::string data = block(index);
    const auto length = static_cast<unsigned>(data.size());
    // On a number already on the wire, blockNumber gives the one after it: 1 becomes 2, 127
    // becomes 1.
    const std::string echo = le16(fault == MeterFault::wrongEcho ? blockNumber(number) : number);
    if (fault == MeterFault::zeroLength) {
        line.send(echo + le16(0));
        return;
    }
    const std::uint16_t header =
        fault == MeterFault::headerAllOnes ? 0xFFFF : static_cast<std::uint16_t>(length << 6);
    // For 528 bytes the length adds 16 + 2 = 18 to the sum of the data.
    auto sum = static_cast<std::uint16_t>((length % 256 + length / 256 + byteSum(data)) % 65536);
    if (fault == MeterFault::badSum) {
        ++sum;
    }
    std::string body = data;
    if (fault == MeterFault::shortData) {
        // Header and sum still describe the full block; it must hold at least SHORTFALL bytes.
        body.resize(body.size() - SHORTFALL);
    } else if (fault == MeterFault::extraData) {
        // The first surplus bytes land where the system reads the sum, and do not match it.
        body += le16(static_cast<std::uint16_t>(~sum)) + std::string(SHORTFALL, '\x5A');
    }
    line.send(echo + le16(header) + body + le16(sum));
}

} // namespace devicemeter
