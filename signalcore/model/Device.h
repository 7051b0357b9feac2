#pragma once

#include "electrodegeometry/DeviceType.h"

#include <cstdint>
#include <string>
#include <utility>

// One recorder unit. Implemented over the project file and by the virtual
// devices; the order of the virtual operations is part of the interface.
class Device {
public:
    Device() = default;
    Device(const Device&) = default;
    Device(Device&&) = default;
    Device& operator=(const Device&) = default;
    Device& operator=(Device&&) = default;
    virtual ~Device() = default;

    virtual std::uint16_t getUserSerialNumber() const = 0;
    virtual std::uint16_t getSerialNumber() const = 0;
    virtual DeviceType_t getType() const = 0;
    // generateName of the user serial number and the serial number.
    virtual std::string getName() const;

    // "UUUUU-SSSSS": both numbers in decimal, zero-filled to five digits.
    static std::string generateName(std::uint16_t userSerial, std::uint16_t serial);
    // {user serial, serial} of a name of generateName's form. Throws
    // std::length_error "invalid name length" unless the name has 11
    // characters, std::logic_error "invalid name" without the '-' at index
    // 5, and std::invalid_argument "invalid stoi argument" for a part that
    // does not start with a number (leading blanks and a sign are accepted,
    // parsing stops at the first non-digit).
    static std::pair<std::uint16_t, std::uint16_t> serialFromName(const std::string& name);

    // Same type, serial number and user serial number.
    bool operator==(const Device& other) const;
};
