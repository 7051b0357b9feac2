/*
 * Receives a data set by the C protocol into the transfer buffer. loadC offers zeros until the
 * meter agrees to send, reads the announced total, then asks for numbered blocks and checks each
 * against its sum before appending it. The block number moves on only after a good block, so a bad
 * one is requested again under the same number.
 */
#include "commonkit/ProgressCallback.h"
#include "devicelink/CBlock.h"
#include "devicelink/RepeatLimit.h"
#include "devicelink/TPortVirt.h"
#include "devicelink/TransferControl.h"
#include "devicelink/WireFormat.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using namespace devicelink;

constexpr int TOTAL_TIMEOUT_MS = 3000;

// Offers 0 until the meter answers 0: it is ready to send.
void startLoad(TPortVirt& port, const ProgressCallback& progress) {
    RepeatLimit repeats;
    while (true) {
        stopWhenCancelled(progress);
        port.clearRxBuffer();
        port.putCom(0);
        if (port.getCom() == 0) {
            return;
        }
        repeats.refused();
    }
}

// Asks for block `number` until the meter echoes the request.
void requestBlock(TPortVirt& port, std::uint16_t number, const ProgressCallback& progress,
                  RepeatLimit& repeats) {
    const std::array<char, 2> request = littleEndian16(number);
    while (true) {
        stopWhenCancelled(progress);
        // Bytes left from a rejected block or a wrong echo would otherwise be read as the new
        // echo.
        port.clearRxBuffer();
        port.putSCom(request);
        std::array<char, 2> echo{};
        port.getSCom(echo);
        if (echo == request) {
            return;
        }
        repeats.refused();
    }
}

// The data length of the next block; a length field above the block size
// stands for what remains, up to a whole block.
int receiveBlockLength(TPortVirt& port, int remaining) {
    std::array<char, 2> header{};
    port.getSCom(header);
    const int length = lengthOfHeader(readLittleEndian16(header));
    // For an oversized length, 1000 bytes remaining give 528, 100 give 100, and none give 0, which
    // ends the load.
    return length > TPortVirt::C_BLOCK_SIZE ? std::min(remaining, TPortVirt::C_BLOCK_SIZE) : length;
}

// The sum covers the two bytes of the length as well as the data: 528 is 0x0210 and adds 0x10 +
// 0x02 = 18.
std::uint16_t blockChecksum(int length, std::string_view data) {
    const unsigned sum = (static_cast<unsigned>(length) & 0xFFU) +
                         (static_cast<unsigned>(length) >> 8) + TPortVirt::getCrc(data);
    return static_cast<std::uint16_t>(sum & 0xFFFFU);
}

} // namespace

bool TPortVirt::xbtCLoadBuffer(bool& retry, ProgressCallback& progress) {
    return runTransfer(*this, [&] { loadC(retry, progress); });
}

std::string TPortVirt::xbtCLoad(bool& retry, ProgressCallback& progress) {
    // After a cancellation the returned string holds the blocks received so far.
    xbtCLoadBuffer(retry, progress);
    return m_transfer_buffer;
}

void TPortVirt::loadC(bool& retry, ProgressCallback& progress) {
    // Emptied before the link check, so a failed start leaves no bytes of an earlier transfer.
    m_transfer_buffer.clear();
    if (getDeviceLinkOpen() <= 0) {
        throw std::runtime_error("Port err. xbtCload");
    }
    clearTxBuffer();
    startLoad(*this, progress);
    std::array<char, 4> announced{};
    if (readByteBufferTimed(announced, TOTAL_TIMEOUT_MS) != 4) {
        throw std::runtime_error("Port err. no transfer length");
    }
    const int total = checkedLength(readLittleEndian32(announced));
    progress.SetRange(0, total == 0 ? C_BLOCK_SIZE : total, 1);
    progress.SetPos(0);

    std::uint16_t number = 1;
    int remaining = total;
    // Shared with requestBlock: wrong echoes and bad sums count together until a good block resets
    // them.
    RepeatLimit repeats;
    while (true) {
        stopWhenCancelled(progress);
        requestBlock(*this, number, progress, repeats);
        const int length = receiveBlockLength(*this, remaining);
        if (length == 0) {
            // A zero length is a proper end only when nothing remains, as for an announced total
            // of 0.
            if (remaining > 0) {
                throw std::runtime_error("Port err. transfer ended early");
            }
            break;
        }
        std::string data(static_cast<std::size_t>(length), '\0');
        getSCom(data);
        std::array<char, 2> checksum{};
        getSCom(checksum);
        if (readLittleEndian16(checksum) != blockChecksum(length, data)) {
            retry = true;
            repeats.refused();
            continue;
        }
        retry = false;
        repeats.reset();
        number = followingBlockNumber(number);
        advanceProgress(progress, length, ProgressWrap::aboveMaximum);
        appendReceived(data);
        remaining = std::max(0, remaining - length);
        if (remaining == 0) {
            break;
        }
    }
    // This last request is never followed by a block: sendC, on the sending side, ends on a new
    // number once its data is used up. The echo is read but not compared.
    putSCom(littleEndian16(number));
    std::array<char, 2> echo{};
    getSCom(echo);
    progress.SetPos(0);
}
