/*
 * Sends the transfer buffer by the C protocol, at the pace of the meter's requests. The xbtCSend
 * forms fill the buffer and pass it through sendTransferBuffer to sendC, which answers the start
 * bytes, sends the 4-byte total and then serves block requests. A new number gets the next block,
 * the previous number gets the same block again, and a new number with no data left ends the
 * transfer.
 */
#include "commonkit/ProgressCallback.h"
#include "devicelink/CBlock.h"
#include "devicelink/RepeatLimit.h"
#include "devicelink/TPortVirt.h"
#include "devicelink/TransferControl.h"
#include "devicelink/WireFormat.h"

#include <array>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace {

using namespace devicelink;

// Pause that gives the meter time to get ready for what follows.
constexpr LinkClock::Duration PREPARATION_PAUSE{10};

// The meter offers bytes until it is ready; each is echoed, and a 0 starts.
void answerStart(TPortVirt& port, const ProgressCallback& progress) {
    RepeatLimit repeats;
    while (true) {
        stopWhenCancelled(progress);
        const std::uint8_t offered = port.getCom();
        port.putCom(offered);
        if (offered == 0) {
            return;
        }
        repeats.refused();
    }
}

// Receives the meter's next block request and echoes it.
std::uint16_t echoRequest(TPortVirt& port) {
    std::array<char, 2> request{};
    port.getSCom(request);
    port.clearRxBuffer();
    port.putSCom(request);
    return readLittleEndian16(request);
}

void sendNewBlock(TPortVirt& port, std::string_view block, ProgressCallback& progress) {
    for (const char byte : block) {
        stopWhenCancelled(progress);
        advanceProgress(progress, 1, ProgressWrap::aboveMaximum);
        port.putCom(static_cast<std::uint8_t>(byte));
    }
}

} // namespace

void TPortVirt::xbtCSend(bool& retry, ProgressCallback& progress, const char* data,
                         std::size_t length) {
    // A null pointer keeps the present buffer, so the bytes of the last transfer are sent again.
    if (data != nullptr) {
        m_transfer_buffer.assign(data, length);
    }
    sendTransferBuffer(retry, progress);
}

void TPortVirt::xbtCSend(bool& retry, std::stringstream& stream, ProgressCallback& progress) {
    // Reading consumes the stream; the stream buffer iterators keep white space as data.
    std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (!content.empty()) {
        m_transfer_buffer = std::move(content);
    }
    sendTransferBuffer(retry, progress);
}

void TPortVirt::xbtCSend(std::stringstream& stream, ProgressCallback& progress) {
    bool retry = false;
    xbtCSend(retry, stream, progress);
}

void TPortVirt::sendTransferBuffer(bool& retry, ProgressCallback& progress) {
    if (m_transfer_buffer.empty()) {
        throw std::runtime_error("Err buffer xbtXSend");
    }
    xbtCSendBuffer(retry, progress);
}

// Makes no check for an empty buffer: a total of 0 is announced, and the request for block 1 then
// ends the transfer.
void TPortVirt::xbtCSendBuffer(bool& retry, ProgressCallback& progress) {
    runTransfer(*this, [&] { sendC(retry, progress); });
}

void TPortVirt::sendC(bool& retry, ProgressCallback& progress) {
    const int total = checkedLength(m_transfer_buffer.size());
    progress.SetRange(0, total, 1);
    progress.SetPos(0);
    answerStart(*this, progress);
    clock().sleep(PREPARATION_PAUSE);
    putSCom(littleEndian32(static_cast<std::uint32_t>(total)));
    stopWhenCancelled(progress);

    std::uint16_t next = 1;
    // Both start at 1, so no number but 1 is accepted at first, and it counts as fresh.
    std::uint16_t previous = 1;
    // `unsent` and `block` are views into m_transfer_buffer, which must not change until the loop
    // ends.
    std::string_view unsent = m_transfer_buffer;
    std::string_view block;
    RepeatLimit repeats;
    while (true) {
        stopWhenCancelled(progress);
        const std::uint16_t number = echoRequest(*this);
        if (number != next && number != previous) {
            retry = true;
            repeats.refused();
            continue;
        }
        retry = false;
        const bool fresh = number == next;
        if (fresh) {
            // For example, 1000 bytes go out as 528 and 472, and the third new number finds
            // nothing left.
            if (unsent.empty()) {
                break;
            }
            block = unsent.substr(0, C_BLOCK_SIZE);
            unsent.remove_prefix(block.size());
            previous = number;
            next = followingBlockNumber(next);
            repeats.reset();
        } else {
            // Only a fresh block resets the count, so a meter that keeps asking for the same block
            // is given up in the end.
            repeats.refused();
        }
        putSCom(littleEndian16(blockHeader(block.size())));
        clock().sleep(PREPARATION_PAUSE);
        // Only the first sending moves the progress bar, so repeated bytes are not counted twice.
        if (fresh) {
            sendNewBlock(*this, block, progress);
        } else {
            putSCom(block);
        }
        stopWhenCancelled(progress);
    }
    progress.SetPos(0);
}
