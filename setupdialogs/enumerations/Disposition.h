#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The electrode array of a measurement, a signed 16-bit code from 0 to 23.
class Disposition {
public:
    Disposition() = default;
    // Throws std::runtime_error for a value outside 0 to 23.
    explicit Disposition(std::int16_t value);

    // The text of an array; "Other" for a value outside 0 to 23.
    static std::string toString(std::int16_t value);
    std::string toString() const { return toString(m_value); }

    static bool enumExist(std::int16_t value);
    static bool enumExist(const Disposition& disposition) { return enumExist(disposition.m_value); }
    // The 24 values 0 to 23 in order.
    static std::vector<std::int16_t> getAll();
    // The value whose text is exactly `text`. Values sharing a text give the
    // last one of them ("Schlum." gives 17, "Wenner" 16). Throws
    // std::runtime_error for an unknown text.
    static std::int16_t stringToValue(const std::string& text);

    std::int16_t getDisposition() const { return m_value; }
    // Throws std::runtime_error, naming the value, for a value outside 0 to
    // 23; the stored value is then unchanged.
    void setDisposition(std::int16_t value);

    bool operator==(const Disposition& other) const = default;
    bool operator==(std::int16_t value) const { return m_value == value; }

private:
    std::int16_t m_value = 0;
};
