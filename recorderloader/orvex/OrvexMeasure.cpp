/*
 * Decodes binary measure records of a fixed layout into TMeasure and TZMeasure. Small readers
 * assemble little-endian numbers at byte offsets, the header, value and position functions build
 * their parts from these, and the two fromBytes functions choose the offsets of their layout. The
 * header and the start of the electrode block lie at the same place in both layouts. The number
 * readers rely on the span being long enough for the offsets asked for.
 */
#include "recorderloader/orvex/OrvexMeasure.h"

#include "electrodegeometry/GeographicPoint.h"

#include <algorithm>
#include <bit>

namespace orvex {

namespace {

// Where the values of MeasureValues lie in a record: resistivity, deviation,
// stack count and Rs check follow each other, so do sp, Vp, current and
// chargeability, and then the window chargeabilities.
struct ValuePlaces {
    std::size_t resistivity;
    std::size_t sp;
    std::size_t windowCharges;
};

// A group of four floats takes 16 bytes, so 124 + 16 = 140 and 140 + 16 = 156. In the second
// layout the extras sit between the two groups: 144 + 16 = 160, then 176, then 192.
constexpr ValuePlaces s_measure_values{124, 140, 156};
constexpr ValuePlaces s_z_measure_values{144, 176, 192};
constexpr std::size_t s_electrodes_at = 84;
constexpr std::size_t s_z_extras_at = 160;

std::uint32_t unsignedAt(std::span<const char> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    // Runs from the last byte down to the first, the most significant one first: the bytes 34 12
    // (hex) give 12, then 1234. Without the cast to unsigned char, a byte of 80 or more could be
    // sign-extended over the higher bits.
    for (std::size_t k = size; k-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + k]);
    }
    return value;
}

std::uint16_t uint16At(std::span<const char> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(unsignedAt(bytes, offset, 2));
}

std::int32_t int32At(std::span<const char> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(unsignedAt(bytes, offset, 4));
}

// Takes the four bytes as the bit pattern of a float, with no numeric conversion.
float floatAt(std::span<const char> bytes, std::size_t offset) {
    return std::bit_cast<float>(unsignedAt(bytes, offset, 4));
}

template <std::size_t Count>
std::array<float, Count> floatsAt(std::span<const char> bytes, std::size_t offset) {
    std::array<float, Count> values{};
    for (std::size_t k = 0; k < Count; ++k) {
        values[k] = floatAt(bytes, offset + 4 * k);
    }
    return values;
}

MeasureHeader headerOf(std::span<const char> bytes) {
    MeasureHeader header;
    header.name = nameOfRecord(bytes);
    header.flags = uint16At(bytes, 12);
    header.quadrupoleMeasured = uint16At(bytes, 14);
    header.electrodeArray = int32At(bytes, 20);
    header.injectionTime = uint16At(bytes, 24);
    header.firstWindowStart = uint16At(bytes, 28);
    for (std::size_t k = 0; k < s_window_count; ++k) {
        header.windowWidths[k] = uint16At(bytes, 30 + 2 * k);
    }
    // Kept as stored; latitude() and longitude() convert the angles on each call.
    header.gpsLatitude = floatAt(bytes, 72);
    header.gpsLongitude = floatAt(bytes, 76);
    return header;
}

MeasureValues valuesOf(std::span<const char> bytes, const ValuePlaces& places) {
    const auto first = floatsAt<4>(bytes, places.resistivity);
    const auto second = floatsAt<4>(bytes, places.sp);
    MeasureValues values;
    values.resistivity = first[0];
    values.deviation = first[1];
    values.stackCount = first[2];
    values.rsCheck = first[3];
    values.sp = second[0];
    values.vp = second[1];
    values.injectedCurrent = second[2];
    values.chargeability = second[3];
    values.windowCharges = floatsAt<s_window_count>(bytes, places.windowCharges);
    return values;
}

// x, y of A, B, M and N.
std::array<PlanePosition, 4> planePositionsOf(std::span<const char> bytes) {
    const auto coordinates = floatsAt<8>(bytes, s_electrodes_at);
    std::array<PlanePosition, 4> positions;
    for (std::size_t e = 0; e < positions.size(); ++e) {
        // For B, e is 1 and the indexes are 2 and 3, the floats at bytes 92 and 96.
        positions[e] = {coordinates[2 * e], coordinates[2 * e + 1]};
    }
    return positions;
}

// x, y, z of A, B, M and N.
std::array<SpacePosition, 4> spacePositionsOf(std::span<const char> bytes) {
    const auto coordinates = floatsAt<12>(bytes, s_electrodes_at);
    std::array<SpacePosition, 4> positions;
    for (std::size_t e = 0; e < positions.size(); ++e) {
        positions[e] = {coordinates[3 * e], coordinates[3 * e + 1], coordinates[3 * e + 2]};
    }
    return positions;
}

} // namespace

double MeasureHeader::latitude() const {
    return sexagesimalToDecimalAngle(gpsLatitude);
}

double MeasureHeader::longitude() const {
    return sexagesimalToDecimalAngle(gpsLongitude);
}

std::string nameOfRecord(std::span<const char> record) {
    // The smaller of the two sizes keeps a record shorter than the name field within its bounds. A
    // name that fills the field has no terminating zero and is taken whole.
    const auto field = record.first(std::min(record.size(), s_name_size));
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

TMeasure TMeasure::fromBytes(std::span<const char, s_wire_size> bytes) {
    return {headerOf(bytes), valuesOf(bytes, s_measure_values), planePositionsOf(bytes)};
}

// The time is not read from the bytes; the caller supplies it and it is passed on as given.
TZMeasure TZMeasure::fromBytes(std::span<const char, s_wire_size> bytes, std::uint32_t time) {
    const auto extras = floatsAt<4>(bytes, s_z_extras_at);
    return {headerOf(bytes),
            valuesOf(bytes, s_z_measure_values),
            spacePositionsOf(bytes),
            extras[0],
            extras[1],
            extras[2],
            extras[3],
            time};
}

} // namespace orvex
