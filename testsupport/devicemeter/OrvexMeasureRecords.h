#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The measure records of a Samrel Orvex as the meter sends them, written
// byte by byte from the record tables (little-endian, IEEE singles); the
// bytes that no field uses hold 0xA5.
namespace devicemeter {

constexpr std::size_t s_orvex_measure_size = 236;   // first kind
constexpr std::size_t s_orvex_z_measure_size = 272; // second kind, without its time

struct OrvexMeasureFields {
    std::string name;                             // bytes 0-11, 0-padded; 12 characters fill them
    std::uint16_t flags = 0;                      // bytes 12-13
    std::uint16_t quadrupoleMeasured = 0;         // bytes 14-15
    std::int32_t electrodeArray = 1;              // bytes 20-23
    std::uint16_t injectionTime = 0;              // bytes 24-25
    std::uint16_t firstWindowStart = 0;           // bytes 28-29
    std::array<std::uint16_t, 20> windowWidths{}; // bytes 30-69
    float gpsLatitude = 0.0f;                     // bytes 72-75
    float gpsLongitude = 0.0f;                    // bytes 76-79
    // x, y, z of A, B, M and N: first kind x, y from byte 84, second kind
    // x, y, z from byte 84.
    std::array<std::array<float, 3>, 4> electrodes{};
    // First kind from byte 124 / second kind from byte 144:
    float resistivity = 0.0f;
    float deviation = 0.0f;
    float stackCount = 0.0f;
    float rsCheck = 0.0f;
    // Second kind only, bytes 160-175:
    float vab = 0.0f;
    float txBattery = 0.0f;
    float rxBattery = 0.0f;
    float rxTemperature = 0.0f;
    // First kind from byte 140 / second kind from byte 176:
    float sp = 0.0f;
    float vp = 0.0f;
    float injectedCurrent = 0.0f;
    float chargeability = 0.0f;
    std::array<float, 20> windowCharges{}; // from byte 156 / 192
};

// Throw std::invalid_argument for a name of more than 12 bytes.
std::string encodeOrvexMeasure(const OrvexMeasureFields& fields);
std::string encodeOrvexZMeasure(const OrvexMeasureFields& fields);
// An empty memory slot: the name eleven 0xFF bytes and a 0, other fields 0.
std::string orvexEmptySlot(std::size_t recordSize);
// The 528-byte measure page of a full-waveform data set that carries a
// record of the second kind: 'U', the record's bytes 0-10, the time, the
// record's bytes 12-271, zeros.
std::string orvexMeasurePage(const std::string& zRecord, std::uint32_t time);

// A measure whose fields all hold values of their own, shifted by the seed:
// a field read from the wrong place, or mixed up with another, shows.
OrvexMeasureFields distinctOrvexMeasure(int seed = 0);

} // namespace devicemeter
