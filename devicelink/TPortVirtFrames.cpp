/*
 * Receives data sets by the protocols a and b, which start differently and share one frame loop.
 * loadA goes straight to the frames, while loadB first asks for the total length; each hands
 * receiveFrames its own way to read a header byte. The loop sends the sequence number it wants,
 * takes the frame and checks it. A frame with a count of 0 ends the load, whatever length was
 * expected or announced.
 */
#include "commonkit/ProgressCallback.h"
#include "devicelink/RepeatLimit.h"
#include "devicelink/TPortVirt.h"
#include "devicelink/TransferControl.h"
#include "devicelink/WireFormat.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using namespace devicelink;

constexpr int HEADER_TIMEOUT_MS = 100000;
// A frame is waited for at most this long from its first request, however
// often it is asked for again: a silent meter is given up then.
constexpr LinkClock::Duration FRAME_EXCHANGE_LIMIT{TPortVirt::LONG_TIMEOUT};
constexpr int LENGTH_TIMEOUT_MS = 2000;
// The progress range of a protocol a load of unknown length.
constexpr int UNKNOWN_LENGTH_RANGE = 8192;
// Protocol b: the request for the total length ('Z').
constexpr std::uint8_t LENGTH_REQUEST = 0x5A;
constexpr int SEQUENCE_COUNT = 4;
// The header byte 0x85 splits into sequence 2 (top two bits) and count 5 (low six bits).
constexpr unsigned COUNT_MASK = 0x3FU;
constexpr unsigned SEQUENCE_MASK = 0xC0U;

// The callers pass the whole 32-byte field, so the sum also covers bytes beyond the count. With a
// header of 0x85 and 32 bytes of 0x10 it is 133 + 512 = 645, kept as 133.
std::uint8_t frameSum(std::uint8_t header, std::span<const char> data) {
    return static_cast<std::uint8_t>((header + TPortVirt::getCrc(data)) & 0xFFU);
}

// The time left to the exchange of a frame, or std::runtime_error
// "Port err. frame time-out" when none is.
LinkClock::Duration timeLeft(const LinkClock& clock, LinkClock::Duration deadline) {
    const LinkClock::Duration left = deadline - clock.now();
    if (left <= LinkClock::Duration::zero()) {
        throw std::runtime_error("Port err. frame time-out");
    }
    return left;
}

// Asks for the frame of `sequence` until a header of that sequence comes,
// before the deadline.
std::uint8_t requestFrame(TPortVirt& port, int sequence, const TPortVirt::HeaderReader& readHeader,
                          const ProgressCallback& progress, RepeatLimit& repeats,
                          const LinkClock& clock, LinkClock::Duration deadline) {
    while (true) {
        stopWhenCancelled(progress);
        const LinkClock::Duration left = timeLeft(clock, deadline);
        // Drops the rest of a refused frame, whose data could otherwise pass for the new header.
        port.clearRxBuffer();
        port.putCom(static_cast<std::uint8_t>(sequence));
        // The reader is never offered more than the time left: with 250000 ms left it gets 100000,
        // with 40000 ms left it gets 40000.
        const long header = readHeader(static_cast<int>(
            std::min<LinkClock::Duration::rep>(left.count(), HEADER_TIMEOUT_MS)));
        // The sign is tested first, because a negative result is not a header byte and its bits
        // mean nothing.
        if (header >= 0 && (static_cast<unsigned>(header) & SEQUENCE_MASK) ==
                               static_cast<unsigned>(sequence) << 6) {
            return static_cast<std::uint8_t>(header);
        }
        repeats.refused();
    }
}

// Protocol b: asks for the 4-byte total until it comes.
std::uint32_t requestLength(TPortVirt& port, const ProgressCallback& progress) {
    RepeatLimit repeats;
    std::array<char, 4> length{};
    while (true) {
        stopWhenCancelled(progress);
        port.clearRxBuffer();
        port.putCom(LENGTH_REQUEST);
        // Fewer than 4 bytes count as nothing, and the length is asked for afresh.
        if (port.readByteBufferTimed(length, LENGTH_TIMEOUT_MS) == 4) {
            return readLittleEndian32(length);
        }
        repeats.refused();
    }
}

} // namespace

void TPortVirt::xbtaLoadBuffer(ProgressCallback& progress, int expectedLength) {
    runTransfer(*this, [&] { loadA(progress, expectedLength); });
}

long TPortVirt::xbtaLoad(ProgressCallback& progress, std::span<char> destination) {
    // Capped so that the cast to int below cannot overflow. Received bytes beyond the destination
    // stay in the transfer buffer.
    const std::size_t maximum =
        std::min(destination.size(), static_cast<std::size_t>(MAX_TRANSFER_BYTES));
    xbtaLoadBuffer(progress, static_cast<int>(maximum));
    const std::size_t count = std::min(destination.size(), m_transfer_buffer.size());
    std::copy_n(m_transfer_buffer.begin(), count, destination.begin());
    return static_cast<long>(count);
}

long TPortVirt::xbtaLoad(ProgressCallback& progress, const std::filesystem::path& file,
                         int maximum) {
    xbtaLoadBuffer(progress, maximum);
    // A cancelled load returns normally as well, so the frames received before the stop are still
    // written.
    return saveWhenNamed(file);
}

void TPortVirt::xbtbLoadBuffer(ProgressCallback& progress) {
    runTransfer(*this, [&] { loadB(progress); });
}

std::string TPortVirt::xbtbLoad(ProgressCallback& progress) {
    xbtbLoadBuffer(progress);
    return m_transfer_buffer;
}

long TPortVirt::xbtbLoad(ProgressCallback& progress, const std::filesystem::path& file) {
    xbtbLoadBuffer(progress);
    return saveWhenNamed(file);
}

void TPortVirt::loadA(ProgressCallback& progress, int expectedLength) {
    progress.SetRange(0, expectedLength == 0 ? UNKNOWN_LENGTH_RANGE : expectedLength, 1);
    progress.SetPos(0);
    m_transfer_buffer.clear();
    if (!isDeviceLinkOpen()) {
        throw std::runtime_error("Port err. xbtaload");
    }
    clearTxBuffer();
    clearRxBuffer();
    receiveFrames(
        progress, [this](int timeout) { return readByteTimed(timeout); }, ProgressWrap::atMaximum);
}

void TPortVirt::loadB(ProgressCallback& progress) {
    m_transfer_buffer.clear();
    if (!isDeviceLinkOpen()) {
        throw std::runtime_error("Port err. xbtbload");
    }
    clearTxBuffer();
    const int total = checkedLength(requestLength(*this, progress));
    progress.SetRange(0, total, 1);
    progress.SetPos(0);
    // getCom takes no time limit, so the time offered by requestFrame is unused here and the
    // deadline is tested between requests.
    receiveFrames(
        progress, [this](int) -> long { return getCom(); }, ProgressWrap::never);
}

void TPortVirt::receiveFrames(ProgressCallback& progress, const HeaderReader& readHeader,
                              ProgressWrap wrap) {
    int sequence = 0;
    // This count and the deadline cover wrong headers and bad sums alike; both start afresh after
    // a good frame.
    RepeatLimit repeats;
    LinkClock::Duration deadline = clock().now() + FRAME_EXCHANGE_LIMIT;
    while (true) {
        stopWhenCancelled(progress);
        const std::uint8_t header =
            requestFrame(*this, sequence, readHeader, progress, repeats, clock(), deadline);
        std::array<char, NB_DATA_XBT> data{};
        // The full field is read whatever the count, since the sum byte comes after it.
        getSCom(data);
        const std::uint8_t sum = getCom();
        const int count = static_cast<int>(header & COUNT_MASK);
        // A frame holds NB_DATA_XBT bytes: a header announcing more is refused.
        if (sum != frameSum(header, data) || count > NB_DATA_XBT) {
            // `sequence` is unchanged here, so the same frame is requested again.
            repeats.refused();
            continue;
        }
        repeats.reset();
        deadline = clock().now() + FRAME_EXCHANGE_LIMIT;
        // Runs 0, 1, 2, 3 and back to 0, to fit the two header bits.
        sequence = (sequence + 1) % SEQUENCE_COUNT;
        // Tested after the sum, so an end frame must pass the check too.
        if (count == 0) {
            break;
        }
        appendReceived({data.data(), static_cast<std::size_t>(count)});
        advanceProgress(progress, count, wrap);
    }
    progress.SetPos(0);
}
