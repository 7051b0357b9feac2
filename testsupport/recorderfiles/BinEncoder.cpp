/*
 * Turns a header and its records into the bytes of a BIN file by appending one field after another
 * to a string, least significant byte first. The small put functions fix the width of a field, so
 * the layout is simply the order of the calls in encodeBinHeader and encodeBinRecord.
 * encodeBinFile joins their results and can shorten them. No state is kept between calls.
 */
#include "testsupport/recorderfiles/BinEncoder.h"

#include <algorithm>
#include <bit>

namespace testsupport {

namespace {

// Shifting takes the bytes out by value, so the result does not depend on the host's byte order:
// 0x80000004 in 4 bytes becomes 04 00 00 80. A size above 8 would shift by 64 or more, which is
// undefined.
void putUnsigned(std::string& bytes, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putU8(std::string& bytes, std::uint8_t value) {
    putUnsigned(bytes, value, 1);
}

void putU16(std::string& bytes, std::uint16_t value) {
    putUnsigned(bytes, value, 2);
}

void putI16(std::string& bytes, std::int16_t value) {
    putUnsigned(bytes, static_cast<std::uint16_t>(value), 2);
}

void putU32(std::string& bytes, std::uint32_t value) {
    putUnsigned(bytes, value, 4);
}

void putF32(std::string& bytes, float value) {
    putUnsigned(bytes, std::bit_cast<std::uint32_t>(value), 4);
}

void putF64(std::string& bytes, double value) {
    putUnsigned(bytes, std::bit_cast<std::uint64_t>(value), 8);
}

template <std::size_t N> void putF32s(std::string& bytes, const std::array<float, N>& values) {
    for (const float value : values)
        putF32(bytes, value);
}

void putFileName(std::string& bytes, const BinFileName& name) {
    if (name.length) {
        putU16(bytes, *name.length);
        bytes += name.text;
        return;
    }
    putU16(bytes, static_cast<std::uint16_t>(name.text.size() + 1));
    bytes += name.text;
    bytes.push_back('\0');
}

std::uint8_t channelByte(const BinRecord& record) {
    return static_cast<std::uint8_t>((record.channel & 0x0F) | (record.channelHighBits << 4));
}

// The cast drops what the shift moves past bit 7, so only the low four bits of flagHighBits count.
// With quiet alone set the byte is 0x04, and a flagHighBits of 0xA makes it 0xA4.
std::uint8_t flagByte(const BinRecord& record) {
    return static_cast<std::uint8_t>((record.overload ? 0x01 : 0) | (record.flagBit1 ? 0x02 : 0) |
                                     (record.quiet ? 0x04 : 0) | (record.gapFiller ? 0x08 : 0) |
                                     (record.flagHighBits << 4));
}

} // namespace

std::string encodeBinHeader(const BinHeader& header) {
    std::string bytes;
    putU32(bytes, header.formatWord);
    putU8(bytes, header.kind);
    bytes.append(header.kept.begin(), header.kept.end());
    // Cutting first and padding after gives 260 bytes for a folder of any length, which keeps the
    // name count at offset 1289.
    std::string folder = header.folder.substr(0, 260);
    folder.resize(260, '\0');
    bytes += folder;
    // The override changes this number alone; the loop below still writes each name in fileNames.
    putU16(bytes, header.nameCount.value_or(static_cast<std::uint16_t>(header.fileNames.size())));
    for (const BinFileName& name : header.fileNames)
        putFileName(bytes, name);
    return bytes;
}

std::string encodeBinRecord(const BinRecord& record) {
    std::string bytes;
    putI16(bytes, record.arrayCode);
    putU16(bytes, record.version);
    putF32(bytes, record.quarterPeriodMs);
    putF32(bytes, record.delayMs);
    putU16(bytes, record.keptAt12);
    putU16(bytes, record.ignore);
    putF32s(bytes, record.x);
    putF32s(bytes, record.y);
    putF32s(bytes, record.z);
    putF32(bytes, record.spontaneousPotential);
    putF32(bytes, record.polarizationVoltage);
    putF32(bytes, record.injectedCurrent);
    putF32(bytes, record.keptAt76);
    putF32(bytes, record.chargeability);
    putF32(bytes, record.keptAt84);
    putF32s(bytes, record.windowWidthsMs);
    putF32s(bytes, record.windowChargeabilities);
    putU8(bytes, channelByte(record));
    putU8(bytes, flagByte(record));
    putU16(bytes, record.keptAt250);
    bytes.append(record.origFile.begin(), record.origFile.end());
    putF32(bytes, record.gpsX);
    putF32(bytes, record.gpsY);
    putF32(bytes, record.storedStackCount);
    putF32(bytes, record.rsCheck);
    putF32(bytes, record.vab);
    putF32(bytes, record.txBattery);
    putF32(bytes, record.rxBattery);
    putF32(bytes, record.temperature);
    putF64(bytes, record.date);
    putU16(bytes, record.iNameIndex);
    putU16(bytes, record.vNameIndex);
    return bytes;
}

std::string encodeBinFile(const BinHeader& header, const std::vector<BinRecord>& records,
                          std::optional<std::size_t> cut) {
    std::string bytes = encodeBinHeader(header);
    for (const BinRecord& record : records)
        bytes += encodeBinRecord(record);
    // resize would lengthen the string with NULs if asked for more than it holds, so min makes a
    // cut past the end leave the file whole.
    if (cut)
        bytes.resize(std::min(*cut, bytes.size()));
    return bytes;
}

} // namespace testsupport
