#pragma once

#include <cstdint>

// The type of a Samrel device, one byte; 14 unless set.
class TTypeOfSamrel {
public:
    TTypeOfSamrel() = default;
    // Keeps the low byte of the value.
    explicit TTypeOfSamrel(std::int16_t value) : m_value(static_cast<std::uint8_t>(value)) {}

    std::uint8_t getTypeOfSamrel() const { return m_value; }
    void setTypeOfSamrel(std::uint8_t value) { m_value = value; }

    bool operator==(const TTypeOfSamrel& other) const = default;
    bool operator==(std::uint8_t value) const { return m_value == value; }

private:
    std::uint8_t m_value = 14;
};
