/*
 * Rebuilds a text piece by piece, copying the UTF-8 sequences XML allows and writing the
 * replacement character for the others. spanAt measures the piece at the current position, using
 * the length and second-byte range that sequenceOf derives from the lead byte. Only a well-formed
 * piece is decoded by codePoint and tested by allowedInXml.
 */
#include "electrodegeometry/XmlText.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* s_replacement = "\xEF\xBF\xBD"; // U+FFFD

struct Sequence {
    std::size_t length = 0; // 0: not a lead byte
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

// The well-formed sequences a lead byte can start (Unicode, table 3-7).
Sequence sequenceOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    // A second byte below 0xA0 would be an overlong form of a code below U+0800.
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F}; // above 0x9F would encode a surrogate
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    // A second byte above 0x8F would pass U+10FFFF.
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {};
}

bool allowedInXml(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

// The well-formed sequence at a position, or its maximal ill-formed part.
struct Span {
    std::size_t length = 1;
    bool wellFormed = false;
};

Span spanAt(const std::string& text, std::size_t at) {
    const Sequence sequence = sequenceOf(static_cast<unsigned char>(text[at]));
    if (sequence.length == 0) {
        return {};
    }
    for (std::size_t k = 1; k < sequence.length; ++k) {
        const unsigned char low = k == 1 ? sequence.secondLow : 0x80;
        const unsigned char high = k == 1 ? sequence.secondHigh : 0xBF;
        // Past the end the byte reads as 0, below every range, so a sequence cut short by the end
        // of the text is ill-formed.
        const auto byte = at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
        if (byte < low || byte > high) {
            // The offending byte is not part of the span and starts the next one: E2 82 41 gives
            // an ill-formed span of 2, then the letter A.
            return {k, false};
        }
    }
    return {sequence.length, true};
}

std::uint32_t codePoint(const std::string& text, std::size_t at, std::size_t length) {
    // Indexed by sequence length; each mask keeps the payload bits of the lead byte. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    static constexpr unsigned char s_lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t code = static_cast<unsigned char>(text[at]) & s_lead_bits[length];
    for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6U) | (static_cast<unsigned char>(text[at + k]) & 0x3FU);
    }
    return code;
}

} // namespace

std::string wellFormedXmlText(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Span span = spanAt(text, at);
        if (span.wellFormed && allowedInXml(codePoint(text, at, span.length))) {
            result.append(text, at, span.length);
        } else {
            result += s_replacement;
        }
        // The length is at least 1 even for a bad lead byte, so the loop always advances.
        at += span.length;
    }
    return result;
}
