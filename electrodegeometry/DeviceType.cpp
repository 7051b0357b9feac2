/*
 * Converts device models to and from their lower-case texts and sorts them into product families.
 * One table serves both directions: parsing searches it by text and throws when nothing matches,
 * while formatting searches it by value and falls back to the first row. The family tests use no
 * table; each compares the value with its own fixed list.
 */
#include "electrodegeometry/DeviceType.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

using Entry = std::pair<DeviceType_t, std::string_view>;

// The Unknown row must stay first, because toString takes its fallback text from the front. A size
// larger than the number of rows would leave an empty-text entry that parses as Unknown.
constexpr std::array<Entry, 24> s_device_texts{{
    {DeviceType_t::Unknown, "unknown"},
    {DeviceType_t::ITarkel, "i tarkel"},
    {DeviceType_t::VTarkel, "v tarkel"},
    {DeviceType_t::Samrel, "samrel"},
    {DeviceType_t::Velst, "velst"},
    {DeviceType_t::SamrelQuosh, "samrel quosh"},
    {DeviceType_t::VelstQuosh, "velst quosh"},
    {DeviceType_t::Voma, "voma"},
    {DeviceType_t::Qvt, "qvt"},
    {DeviceType_t::SamrelR2, "samrel r2"},
    {DeviceType_t::Qm7, "qm7"},
    {DeviceType_t::Kippel, "kippel"},
    {DeviceType_t::Velst10, "velst 10"},
    {DeviceType_t::Velst620, "velst 6 20"},
    {DeviceType_t::Velst6, "velst 6"},
    {DeviceType_t::SamrelV9, "samrel v9"},
    {DeviceType_t::SamrelPemo11, "samrel pemo 1 1"},
    {DeviceType_t::SamrelPemo, "samrel pemo"},
    {DeviceType_t::SamrelPro, "samrel pro"},
    {DeviceType_t::Tavon, "tavon"},
    {DeviceType_t::Qerl3200, "qerl 3200"},
    {DeviceType_t::Qerl6000, "qerl 6000"},
    {DeviceType_t::Qerl12000, "qerl 12000"},
    {DeviceType_t::Virtual, "virtual"},
}};

template <std::size_t N>
bool isOneOf(DeviceType_t type, const std::array<DeviceType_t, N>& members) {
    return std::find(members.begin(), members.end(), type) != members.end();
}

} // namespace

DeviceType_t fromString(const std::string& text) {
    const auto found = std::find_if(s_device_texts.begin(), s_device_texts.end(),
                                    [&text](const Entry& entry) { return entry.second == text; });
    // The text "unknown" has a row of its own, so it returns Unknown instead of throwing.
    if (found == s_device_texts.end()) {
        throw std::runtime_error("unknown device type string");
    }
    return found->first;
}

std::string toString(DeviceType_t type) {
    const auto found = std::find_if(s_device_texts.begin(), s_device_texts.end(),
                                    [type](const Entry& entry) { return entry.first == type; });
    // A value without a row, such as 23, yields "unknown", which fromString reads back as Unknown
    // and not as 23.
    return std::string(found == s_device_texts.end() ? s_device_texts.front().second
                                                     : found->second);
}

bool isTarkel(DeviceType_t type) {
    return isOneOf(type, std::array{DeviceType_t::ITarkel, DeviceType_t::VTarkel});
}

bool isVelst(DeviceType_t type) {
    return isOneOf(type,
                   std::array{DeviceType_t::Velst, DeviceType_t::VelstQuosh, DeviceType_t::Velst10,
                              DeviceType_t::Velst620, DeviceType_t::Velst6});
}

// Kippel counts as a Samrel model although its text does not start with "samrel", so membership
// cannot be derived from the text.
bool isSamrel(DeviceType_t type) {
    return isOneOf(type, std::array{DeviceType_t::Samrel, DeviceType_t::SamrelQuosh,
                                    DeviceType_t::SamrelR2, DeviceType_t::Kippel,
                                    DeviceType_t::SamrelV9, DeviceType_t::SamrelPemo11,
                                    DeviceType_t::SamrelPemo, DeviceType_t::SamrelPro});
}
