/*
 * Moves little-endian words and byte runs over a port, turning short reads into an empty optional
 * or false.
 */
#include "recorderloader/orvex/OrvexWire.h"

#include "devicelink/TPortVirt.h"
#include "devicelink/WireFormat.h"

#include <array>

namespace orvex {

std::optional<std::uint32_t> receiveWord(TPortVirt& port, int timeout) {
    std::array<char, 4> bytes{};
    // Three bytes count as none: no word is built from a partial read.
    if (port.readByteBufferTimed(bytes, timeout) != static_cast<long>(bytes.size())) {
        return std::nullopt;
    }
    return devicelink::readLittleEndian32(bytes);
}

bool receiveBytes(TPortVirt& port, std::span<char> bytes, int timeout) {
    // A negative count would become a huge unsigned value and so give false.
    return static_cast<std::size_t>(port.readBufferTimed(bytes, timeout)) == bytes.size();
}

void sendWord(TPortVirt& port, std::uint32_t value) {
    port.putSCom(devicelink::littleEndian32(value));
}

} // namespace orvex
