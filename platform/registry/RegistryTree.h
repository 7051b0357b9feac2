#pragma once

#include <cstdint>
#include <map>
#include <string>

// The content of the key store: every key by its full path (levels joined
// by '\', no empty level; the root is the empty path) with its typed values.
// Key paths and value names compare without regard to ASCII case.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

struct RegistryValue {
    std::uint32_t type = 0;
    std::string data;  // the raw bytes

    bool operator==(const RegistryValue&) const = default;
};

using RegistryValues = std::map<std::string, RegistryValue, CaseInsensitiveLess>;
using RegistryTree = std::map<std::string, RegistryValues, CaseInsensitiveLess>;

// The text form of the store: a header line, then for each key a "key" line
// and one "value" line per value (name and path percent-encoded, data in
// hexadecimal), so that any bytes survive.
std::string serializeRegistry(const RegistryTree& tree);

// Reads the text form back; throws std::runtime_error "corrupted registry
// store" for anything else.
RegistryTree parseRegistry(const std::string& text);
