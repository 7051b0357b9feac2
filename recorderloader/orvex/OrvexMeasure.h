#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The measure records that a Samrel Orvex sends in a measure download, decoded
// from their little-endian wire form. Both kinds begin with the same 84 bytes
// (MeasureHeader); the values that both carry, at different places, are
// MeasureValues.
namespace orvex {

constexpr std::size_t s_name_size = 12;
constexpr std::size_t s_window_count = 20;
// The checksum of a record covers its bytes from this one to its end.
constexpr std::size_t s_checked_from = 12;
// The name of an empty memory slot: eleven 0xFF bytes (and a 0 after them).
inline const std::string s_no_data_stored(11, '\xFF');

struct PlanePosition {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const PlanePosition&) const = default;
};

struct SpacePosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const SpacePosition&) const = default;
};

// Bytes 0 to 83 of both kinds (16-19, 26-27, 70-71 and 80-83 are not read).
struct MeasureHeader {
    // Bytes 0-11 up to the first 0 byte: at most 12 characters, whatever the
    // meter put there.
    std::string name;
    // Bits 0-3 the V channel, 4-7 an auxiliary number, 8 overload, 10 the
    // trig-sync flag, 11 gap filler; the others are not read.
    std::uint16_t flags = 0;
    std::uint16_t quadrupoleMeasured = 0;
    std::int32_t electrodeArray = 0;                          // array code 1 to 6
    std::uint16_t injectionTime = 0;                          // tens of milliseconds
    std::uint16_t firstWindowStart = 0;                       // tens of milliseconds
    std::array<std::uint16_t, s_window_count> windowWidths{}; // tens of milliseconds
    float gpsLatitude = 0.0f;                                 // degrees * 100 + minutes
    float gpsLongitude = 0.0f;                                // degrees * 100 + minutes

    bool operator==(const MeasureHeader&) const = default;
    bool isEmptySlot() const { return name == s_no_data_stored; }
    std::uint32_t vChannel() const { return flags & 0xFU; }
    std::uint32_t auxiliaryNumber() const { return (flags >> 4) & 0xFU; }
    bool isOverloaded() const { return (flags & 0x100U) != 0; }
    bool hasTrigSync() const { return (flags & 0x400U) != 0; }
    bool isGapFiller() const { return (flags & 0x800U) != 0; }
    // In decimal degrees.
    double latitude() const;
    double longitude() const;
};

struct MeasureValues {
    float resistivity = 0.0f;
    // The error of the polarisation voltage when the chargeability is 0,
    // else the error of the chargeability.
    float deviation = 0.0f;
    float stackCount = 0.0f;
    float rsCheck = 0.0f;
    float sp = 0.0f;
    float vp = 0.0f;
    float injectedCurrent = 0.0f;
    float chargeability = 0.0f;
    std::array<float, s_window_count> windowCharges{};

    bool operator==(const MeasureValues&) const = default;
};

// A measure without a time (download kind 1).
struct TMeasure : MeasureHeader, MeasureValues {
    static constexpr std::size_t s_wire_size = 236;
    // A coordinate from this value on puts the electrode at infinity.
    static constexpr float s_remote_coordinate = 9999998.0f;

    static TMeasure fromBytes(std::span<const char, s_wire_size> bytes);
    bool operator==(const TMeasure&) const = default;

    std::array<PlanePosition, 4> electrodes{}; // A, B, M, N
};

// A measure with a time (download kinds 2 and 3, and the 'U' pages of a
// full-waveform download).
struct TZMeasure : MeasureHeader, MeasureValues {
    static constexpr std::size_t s_wire_size = 272;

    static TZMeasure fromBytes(std::span<const char, s_wire_size> bytes, std::uint32_t time);
    bool operator==(const TZMeasure&) const = default;

    std::array<SpacePosition, 4> electrodes{}; // A, B, M, N
    float vab = 0.0f;
    float txBattery = 0.0f;
    float rxBattery = 0.0f;
    float rxTemperature = 0.0f;
    // Whole seconds since 1970-01-01 UTC; not part of the record on the wire.
    std::uint32_t time = 0;
};

// The name field of a record: its bytes up to the first 0 byte, at most
// s_name_size of them.
std::string nameOfRecord(std::span<const char> record);

} // namespace orvex
