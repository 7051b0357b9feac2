#pragma once

#include <array>
#include <cstdint>
#include <string>

// The geometry type of electrode coordinates, a signed 16-bit code from 0 to
// 8; 1 (metres in x, y, z) unless set.
class TGeoTypeComplete {
public:
    TGeoTypeComplete() = default;
    // Throws std::runtime_error for a value outside 0 to 8.
    explicit TGeoTypeComplete(std::int16_t value);

    // The text of a type; "TGeoType not exist" for a value outside 0 to 8.
    static std::string toString(std::int16_t value);
    std::string toString() const { return toString(m_value); }

    static bool enumExist(std::int16_t value);
    // The nine values 0 to 8 in order.
    static std::array<std::int16_t, 9> getAll();
    // The value whose text is exactly `text` ("unused" gives 6). Throws
    // std::runtime_error for an unknown text.
    static std::int16_t stringToValue(const std::string& text);

    std::int16_t getGeoType() const { return m_value; }
    // Throws std::runtime_error for a value outside 0 to 8; the stored value
    // is then unchanged.
    void setGeoType(std::int16_t value);

    bool operator==(const TGeoTypeComplete& other) const = default;
    bool operator==(std::int16_t value) const { return m_value == value; }

private:
    std::int16_t m_value = 1;
};
