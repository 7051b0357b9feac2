#pragma once

#include <compare>
#include <cstdint>

// A version number, 6 unless set. The numbers 2 to 5 with the top bit set
// are special codes, which sort before every ordinary version.
class TVersion {
public:
    TVersion() = default;
    // Sign-extends the value: -1 gives 4294967295.
    explicit TVersion(std::int16_t value);
    explicit TVersion(std::uint32_t value) : m_value(value) {}

    std::uint32_t getVersion() const { return m_value; }
    void setVersion(std::uint32_t value) { m_value = value; }

    bool operator==(const TVersion& other) const = default;
    bool operator==(std::uint32_t value) const { return m_value == value; }
    // Special codes first, then by value within each kind.
    std::strong_ordering operator<=>(const TVersion& other) const;

private:
    std::uint32_t m_value = 6;
};
