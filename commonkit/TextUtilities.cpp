#include "commonkit/TextUtilities.h"

#include <array>
#include <charconv>
#include <cwctype>
#include <locale.h>
#include <sstream>
#include <string_view>
#include <wctype.h>

namespace CommonKit {
namespace {

constexpr char32_t s_replacement = 0xFFFD;

template <typename Number> bool extractWhole(const std::string& text, Number& value) {
    std::istringstream stream(text);
    stream >> value;
    return !stream.fail() && stream.peek() == std::char_traits<char>::eof();
}

void appendUtf8(std::string& out, char32_t point) {
    if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        point = s_replacement;
    }
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Decodes one code point at text[i] and moves i past it; an invalid sequence
// gives U+FFFD and moves past its first byte only.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        ++i;
        return s_replacement;
    }
    if (i + length > text.size()) {
        ++i;
        return s_replacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return s_replacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++i;
        return s_replacement;
    }
    i += length;
    return point;
}

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

void appendEscaped(std::string& out, std::string_view bytes) {
    static constexpr char s_digits[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += s_digits[byte >> 4];
        out += s_digits[byte & 0x0F];
    }
}

} // namespace

bool isNumber(const std::string& text, double& value) {
    return extractWhole(text, value);
}

bool isNumber(const std::string& text, int& value) {
    return extractWhole(text, value);
}

std::string utf8_encode(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text) {
        appendUtf8(out, static_cast<char32_t>(c));
    }
    return out;
}

std::wstring utf8_decode(const std::string& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        out += static_cast<wchar_t>(nextCodePoint(text, i));
    }
    return out;
}

std::string printableText(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t first = i;
        const char32_t point = nextCodePoint(bytes, i);
        const std::string_view sequence(bytes.data() + first, i - first);
        // A replacement character that took one byte stands for an invalid one.
        const bool invalid = point == s_replacement && sequence.size() == 1;
        if (invalid || isControl(point)) {
            appendEscaped(out, sequence);
        } else {
            out += sequence;
        }
    }
    return out;
}

std::string fixedText(double value, int decimals) {
    // The largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), written.ptr);
}

std::string tolower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

void upperFirstLetter(std::wstring& text) {
    if (text.empty()) {
        return;
    }
    static const locale_t unicode =
        newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    text[0] = unicode == nullptr
                  ? static_cast<wchar_t>(std::towupper(static_cast<wint_t>(text[0])))
                  : static_cast<wchar_t>(towupper_l(static_cast<wint_t>(text[0]), unicode));
}

} // namespace CommonKit
