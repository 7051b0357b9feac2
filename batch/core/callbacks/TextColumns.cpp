#include "batch/core/callbacks/TextColumns.h"

namespace {

// The bytes 10xxxxxx continue a character begun by an earlier byte.
bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        if (!isContinuationByte(byte)) {
            ++count;
        }
    }
    return count;
}

std::string padded(std::string text, std::size_t width) {
    const std::size_t count = characterCount(text);
    if (count < width) {
        text.append(width - count, ' ');
    }
    return text;
}
