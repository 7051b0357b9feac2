/*
 * Plays the receiving meter as a state machine fed one byte at a time. After the start, receive
 * collects bytes until expected() is reached for the current phase, then acts on them: the total
 * leads to the first request, and each request to an echo, a header and a data part. ask closes
 * the loop by choosing the next request, or a scripted faulty one, from the count of blocks kept
 * so far.
 */
#include "testsupport/devicemeter/CBlockReceiver.h"

#include "testsupport/devicemeter/CBlockSender.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <utility>

namespace devicemeter {

namespace {

// A block number that is neither `index`'s nor the one before it.
std::uint16_t unrelatedNumber(int index) {
    // 50 and 51 steps away in a cycle of 127 can meet neither number: index 0 gives 51.
    return CBlockSender::blockNumber(index + 50);
}

} // namespace

CBlockReceiver::CBlockReceiver(Script script) : m_script(std::move(script)) {}

void CBlockReceiver::start(MeterLine& line) {
    line.send(m_script.startOffers.substr(0, 1));
}

std::size_t CBlockReceiver::expected() const {
    switch (m_phase) {
    case Phase::total:
        return 4;
    case Phase::echo:
    case Phase::header:
        return 2;
    case Phase::data:
        return m_length;
    default:
        // Once done, each further byte is taken alone and dropped.
        return 1;
    }
}

void CBlockReceiver::receive(std::uint8_t byte, MeterLine& line) {
    if (m_phase == Phase::start) {
        if (byte == 0) {
            m_phase = Phase::total;
        } else if (++m_offer < m_script.startOffers.size()) {
            line.send(m_script.startOffers.substr(m_offer, 1));
        }
        return;
    }
    m_collected += static_cast<char>(byte);
    if (m_collected.size() < expected()) {
        return;
    }
    // Empties the buffer before the phase changes, so the next part is counted from zero.
    const std::string collected = std::exchange(m_collected, {});
    switch (m_phase) {
    case Phase::total:
        m_total = readLe32(collected);
        ask(line);
        break;
    case Phase::echo:
        // A wrong echo is only counted; the exchange goes on as if it were right.
        m_wrong_echoes += readLe16(collected) == m_asked ? 0 : 1;
        if (m_request == Request::last) {
            m_phase = Phase::done;
        } else if (m_request == Request::wrong) {
            ask(line);
        } else {
            m_phase = Phase::header;
        }
        break;
    case Phase::header:
        m_headers.push_back(readLe16(collected));
        // The length sits above the low 6 bits: 33792 >> 6 = 528.
        m_length = m_headers.back() >> 6;
        m_phase = Phase::data;
        break;
    case Phase::data:
        endBlock(collected, line);
        break;
    default:
        break;
    }
}

void CBlockReceiver::endBlock(std::string block, MeterLine& line) {
    // A repeated block is compared but not stored, and m_blocks stays, so the next request is for
    // the block that was due.
    if (m_request == Request::repeat) {
        m_unequal_repeats += block == m_last_block ? 0 : 1;
    } else {
        m_data += block;
        m_last_block = std::move(block);
        ++m_blocks;
    }
    ask(line);
}

void CBlockReceiver::ask(MeterLine& line) {
    const MeterFault fault = m_script.faults.take(m_blocks);
    if (fault == MeterFault::wrongRequest) {
        m_request = Request::wrong;
        m_asked = unrelatedNumber(m_blocks);
    } else if (fault == MeterFault::repeatRequest && m_blocks > 0) {
        m_request = Request::repeat;
        m_asked = CBlockSender::blockNumber(m_blocks - 1);
    } else {
        // With the whole total received, the number one past the last block ends the transfer:
        // after a single block, 2.
        m_request = m_data.size() >= m_total ? Request::last : Request::fresh;
        m_asked = CBlockSender::blockNumber(m_blocks);
    }
    m_requests.push_back(m_asked);
    m_phase = Phase::echo;
    line.send(le16(m_asked));
}

} // namespace devicemeter
