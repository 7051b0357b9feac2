/*
 * Orders versions by group first, special codes before ordinary numbers, and by unsigned value
 * inside a group.
 */
#include "setupdialogs/enumerations/TVersion.h"

namespace {

constexpr std::uint32_t s_special_bit = 0x80000000u;

bool isSpecialCode(std::uint32_t value) {
    return value >= (s_special_bit | 2u) && value <= (s_special_bit | 5u);
}

} // namespace

TVersion::TVersion(std::int16_t value) : m_value(static_cast<std::uint32_t>(value)) {}

std::strong_ordering TVersion::operator<=>(const TVersion& other) const {
    const bool special = isSpecialCode(m_value);
    // With one special side, size is ignored: 0x80000005 sorts before 0.
    if (special != isSpecialCode(other.m_value))
        return special ? std::strong_ordering::less : std::strong_ordering::greater;
    return m_value <=> other.m_value;
}
