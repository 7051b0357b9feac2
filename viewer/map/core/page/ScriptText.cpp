/*
 * Escapes text for two places in the page in a single pass over its bytes: script string literals
 * and HTML attribute values. The two sets of escapes are not interchangeable, since a script does
 * not decode character references and markup does not decode backslashes.
 */
#include "viewer/map/core/page/ScriptText.h"

#include <array>

namespace {

constexpr std::string_view s_line_separator = "\xE2\x80\xA8";
constexpr std::string_view s_paragraph_separator = "\xE2\x80\xA9";

std::string hexEscape(unsigned char byte) {
    constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0x0F]};
}

std::string escapedCharacter(char character) {
    switch (character) {
    case '\\':
        return "\\\\";
    case '\'':
        return "\\'";
    case '"':
        return "\\\"";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '<':
        return "\\x3c";
    default:
        break;
    }
    // As a signed char, a UTF-8 byte from 0x80 up would compare below 0x20 and be escaped on its
    // own, breaking its character apart.
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7F) {
        return hexEscape(byte);
    }
    return std::string(1, character);
}

} // namespace

std::string scriptStringBody(std::string_view text) {
    std::string body;
    body.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(s_line_separator)) {
            body += "\\u2028";
            // The separator has three bytes: two are skipped here and the loop's own increment
            // skips the third.
            i += s_line_separator.size() - 1;
        } else if (rest.starts_with(s_paragraph_separator)) {
            body += "\\u2029";
            i += s_paragraph_separator.size() - 1;
        } else {
            body += escapedCharacter(text[i]);
        }
    }
    return body;
}

std::string htmlAttributeText(std::string_view text) {
    std::string value;
    value.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '&':
            // The output is not scanned again, so the ampersand of an inserted reference stays as
            // it is.
            value += "&amp;";
            break;
        case '<':
            value += "&lt;";
            break;
        case '"':
            value += "&quot;";
            break;
        case '\'':
            value += "&#39;";
            break;
        default:
            value += character;
        }
    }
    return value;
}
