/*
 * Damages one file on disk step by step and runs the caller's check after each step. Both sweeps
 * first write the whole bytes; then one only shortens the file, while the other patches a byte and
 * puts it back. A check must leave the file in place and unchanged, since later steps build on it.
 */
#include "testsupport/hostilefiles/DamagedFiles.h"

#include "testsupport/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace testsupport {

namespace {

void putByte(const std::filesystem::path& file, std::size_t position, char value) {
    // Opening for both in and out keeps the other bytes; out alone would empty the file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(position));
    out.put(value);
    if (!out)
        throw std::runtime_error("cannot patch " + file.string());
}

} // namespace

void sweepPrefixes(const std::filesystem::path& file, const std::string& bytes,
                   std::vector<std::size_t> lengths,
                   const std::function<void(std::size_t length)>& check) {
    writeFileBytes(file, bytes);
    // The order matters: resize_file can cut bytes off, but growing the file again would fill it
    // with zeros.
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    for (const std::size_t length : lengths) {
        if (length > bytes.size())
            throw std::invalid_argument("prefix longer than the file");
        std::filesystem::resize_file(file, length);
        check(length);
    }
}

void sweepByteFlips(const std::filesystem::path& file, const std::string& bytes,
                    const std::vector<std::size_t>& positions,
                    const std::vector<std::uint8_t>& masks,
                    const std::function<void(std::size_t position, std::uint8_t mask)>& check) {
    writeFileBytes(file, bytes);
    for (const std::size_t position : positions) {
        const char original = bytes.at(position);
        for (const std::uint8_t mask : masks) {
            // The mask applies to the original byte, not to the last result: 0x41 with masks 0x01
            // and 0x80 gives 0x40, then 0xC1.
            putByte(file, position, static_cast<char>(original ^ static_cast<char>(mask)));
            check(position, mask);
        }
        putByte(file, position, original);
    }
}

std::vector<std::size_t> allPositions(std::size_t count) {
    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    return positions;
}

} // namespace testsupport
