/*
 * Converts between a pair of serial numbers and the fixed-width device name, and compares devices
 * through their virtual getters. Serials 42 and 7 give "00042-00007", which parses back to {42,
 * 7}.
 */
#include "signalcore/model/Device.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::size_t s_name_length = 11;
constexpr std::size_t s_separator_index = 5;

// std::stoi with the messages the callers of serialFromName expect.
int parseInt(const std::string& text) {
    // Replaces the library's exception text, which differs between implementations, and keeps the
    // exception type.
    try {
        return std::stoi(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoi argument out of range");
    }
}

}  // namespace

std::string Device::getName() const { return generateName(getUserSerialNumber(), getSerialNumber()); }

std::string Device::generateName(std::uint16_t userSerial, std::uint16_t serial) {
    std::ostringstream name;
    // The width applies to one output only, so it is set again for the second number, while the
    // fill persists. A 16-bit value has at most five digits, so the name is always 11 characters.
    name << std::setfill('0') << std::setw(5) << userSerial << '-' << std::setw(5) << serial;
    return name.str();
}

std::pair<std::uint16_t, std::uint16_t> Device::serialFromName(const std::string& name) {
    if (name.size() != s_name_length)
        throw std::length_error("invalid name length");
    // The length check has to come first: it keeps this index in range.
    if (name[s_separator_index] != '-')
        throw std::logic_error("invalid name");
    const int serial = parseInt(name.substr(s_separator_index + 1));
    const int userSerial = parseInt(name.substr(0, s_separator_index));
    return {static_cast<std::uint16_t>(userSerial), static_cast<std::uint16_t>(serial)};
}

bool Device::operator==(const Device& other) const {
    return getType() == other.getType() && getSerialNumber() == other.getSerialNumber() &&
           getUserSerialNumber() == other.getUserSerialNumber();
}
