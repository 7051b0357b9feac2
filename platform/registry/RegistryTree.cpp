#include "platform/registry/RegistryTree.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view s_header = "ombrel2suite-registry 1";
constexpr char s_hex[] = "0123456789abcdef";

unsigned char lowerAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

[[noreturn]] void corrupted() {
    throw std::runtime_error("corrupted registry store");
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    corrupted();
}

// ':' followed by the text, with '%', blanks, control bytes and DEL as %hh.
std::string encodeText(const std::string& text) {
    std::string out = ":";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte <= 0x20 || byte == 0x7F) {
            out += '%';
            out += s_hex[byte >> 4U];
            out += s_hex[byte & 15U];
        } else {
            out += c;
        }
    }
    return out;
}

std::string decodeText(const std::string& token) {
    if (token.empty() || token[0] != ':') {
        corrupted();
    }
    std::string out;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] != '%') {
            out += token[i];
            continue;
        }
        if (i + 2 >= token.size()) {
            corrupted();
        }
        out += static_cast<char>(hexDigit(token[i + 1]) * 16 + hexDigit(token[i + 2]));
        i += 2;
    }
    return out;
}

std::string encodeBytes(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += s_hex[byte >> 4U];
        out += s_hex[byte & 15U];
    }
    return out.empty() ? "-" : out;
}

std::string decodeBytes(const std::string& token) {
    if (token == "-") {
        return {};
    }
    if (token.size() % 2 != 0) {
        corrupted();
    }
    std::string out;
    for (std::size_t i = 0; i < token.size(); i += 2) {
        out += static_cast<char>(hexDigit(token[i]) * 16 + hexDigit(token[i + 1]));
    }
    return out;
}

std::uint32_t decodeType(const std::string& token) {
    std::uint32_t type = 0;
    const auto [end, status] = std::from_chars(token.data(), token.data() + token.size(), type);
    if (token.empty() || status != std::errc() || end != token.data() + token.size()) {
        corrupted();
    }
    return type;
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        fields.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos) {
            return fields;
        }
        start = blank + 1;
    }
}

}  // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return lowerAscii(static_cast<unsigned char>(x)) < lowerAscii(static_cast<unsigned char>(y));
    });
}

std::string serializeRegistry(const RegistryTree& tree) {
    std::string text(s_header);
    text += '\n';
    for (const auto& [path, values] : tree) {
        text += "key " + encodeText(path) + '\n';
        for (const auto& [name, value] : values) {
            text += "value " + encodeText(name) + ' ' + std::to_string(value.type) + ' ' +
                    encodeBytes(value.data) + '\n';
        }
    }
    return text;
}

RegistryTree parseRegistry(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != s_header) {
        corrupted();
    }
    RegistryTree tree;
    RegistryValues* current = nullptr;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = splitFields(line);
        if (fields[0] == "key" && fields.size() == 2) {
            current = &tree[decodeText(fields[1])];
        } else if (fields[0] == "value" && fields.size() == 4 && current != nullptr) {
            (*current)[decodeText(fields[1])] = RegistryValue{decodeType(fields[2]), decodeBytes(fields[3])};
        } else {
            corrupted();
        }
    }
    return tree;
}
