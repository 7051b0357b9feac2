/*
 * Builds the byte images of measure records from their fields. Both kinds of record start with the
 * same common part, then place the other fields at offsets of their own. A page wraps a record of
 * the Z kind together with its time, and an empty slot has the size of a record but carries no
 * fields. distinctOrvexMeasure supplies recognizable fields to encode.
 */
#include "testsupport/devicemeter/OrvexMeasureRecords.h"

#include "testsupport/devicemeter/MeterWire.h"

#include <bit>
#include <stdexcept>

namespace devicemeter {

namespace {

constexpr char UNUSED_BYTE = '\xA5';
constexpr std::size_t NAME_SIZE = 12;
constexpr std::size_t PAGE_SIZE = 528;

// A record being built, with every byte preset to 0xA5. Bytes that no put covers, such as 16 to
// 19, keep that value, so a reader that takes them for a field does not find a harmless zero.
class RecordBytes {
public:
    explicit RecordBytes(std::size_t size) : m_bytes(size, UNUSED_BYTE) {}

    // The value must end within the record, as replace would otherwise lengthen it.
    void put(std::size_t offset, const std::string& value) {
        m_bytes.replace(offset, value.size(), value);
    }
    // Stores the bit pattern: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
    void putFloat(std::size_t offset, float value) {
        put(offset, le32(std::bit_cast<std::uint32_t>(value)));
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Bytes 0 to 83, the same in both kinds.
RecordBytes commonPart(const OrvexMeasureFields& fields, std::size_t size) {
    // Without this check the resize below would cut a long name without notice.
    if (fields.name.size() > NAME_SIZE) {
        throw std::invalid_argument("a measure name has at most 12 bytes");
    }
    RecordBytes record(size);
    std::string name = fields.name;
    name.resize(NAME_SIZE, '\0');
    record.put(0, name);
    record.put(12, le16(fields.flags));
    record.put(14, le16(fields.quadrupoleMeasured));
    record.put(20, le32(static_cast<std::uint32_t>(fields.electrodeArray)));
    record.put(24, le16(fields.injectionTime));
    record.put(28, le16(fields.firstWindowStart));
    for (std::size_t k = 0; k < fields.windowWidths.size(); ++k) {
        record.put(30 + 2 * k, le16(fields.windowWidths[k]));
    }
    record.putFloat(72, fields.gpsLatitude);
    record.putFloat(76, fields.gpsLongitude);
    return record;
}

// One 4-byte float per window: from offset 156, charge 3 lies at 168.
void putWindowCharges(RecordBytes& record, std::size_t offset, const OrvexMeasureFields& fields) {
    for (std::size_t k = 0; k < fields.windowCharges.size(); ++k) {
        record.putFloat(offset + 4 * k, fields.windowCharges[k]);
    }
}

} // namespace

// Writes two values per electrode, 8 bytes apart: electrode 3 lies at 108 and 112. The third
// value, vab, the batteries and the temperature have no place in this kind and are left out.
std::string encodeOrvexMeasure(const OrvexMeasureFields& fields) {
    RecordBytes record = commonPart(fields, s_orvex_measure_size);
    for (std::size_t e = 0; e < 4; ++e) {
        record.putFloat(84 + 8 * e, fields.electrodes[e][0]);
        record.putFloat(88 + 8 * e, fields.electrodes[e][1]);
    }
    record.putFloat(124, fields.resistivity);
    record.putFloat(128, fields.deviation);
    record.putFloat(132, fields.stackCount);
    record.putFloat(136, fields.rsCheck);
    record.putFloat(140, fields.sp);
    record.putFloat(144, fields.vp);
    record.putFloat(148, fields.injectedCurrent);
    record.putFloat(152, fields.chargeability);
    putWindowCharges(record, 156, fields);
    return record.bytes();
}

// Writes three values per electrode, 12 bytes apart: electrode 3 lies at 120, 124 and 128. This
// moves the later fields, so resistivity is at 144 instead of 124.
std::string encodeOrvexZMeasure(const OrvexMeasureFields& fields) {
    RecordBytes record = commonPart(fields, s_orvex_z_measure_size);
    for (std::size_t e = 0; e < 4; ++e) {
        record.putFloat(84 + 12 * e, fields.electrodes[e][0]);
        record.putFloat(88 + 12 * e, fields.electrodes[e][1]);
        record.putFloat(92 + 12 * e, fields.electrodes[e][2]);
    }
    record.putFloat(144, fields.resistivity);
    record.putFloat(148, fields.deviation);
    record.putFloat(152, fields.stackCount);
    record.putFloat(156, fields.rsCheck);
    record.putFloat(160, fields.vab);
    record.putFloat(164, fields.txBattery);
    record.putFloat(168, fields.rxBattery);
    record.putFloat(172, fields.rxTemperature);
    record.putFloat(176, fields.sp);
    record.putFloat(180, fields.vp);
    record.putFloat(184, fields.injectedCurrent);
    record.putFloat(188, fields.chargeability);
    putWindowCharges(record, 192, fields);
    return record.bytes();
}

// recordSize must be at least 11, or the replace makes the result longer than asked.
std::string orvexEmptySlot(std::size_t recordSize) {
    std::string record(recordSize, '\0');
    record.replace(0, 11, std::string(11, '\xFF'));
    return record;
}

std::string orvexMeasurePage(const std::string& zRecord, std::uint32_t time) {
    if (zRecord.size() != s_orvex_z_measure_size) {
        throw std::invalid_argument("a measure page carries a record of 272 bytes");
    }
    std::string page(PAGE_SIZE, '\0');
    page[0] = 'U';
    // Only 11 of the 12 name bytes fit before the time at 12; the record's byte 11 is left out.
    page.replace(1, 11, zRecord.substr(0, 11));
    page.replace(12, 4, le32(time));
    // From byte 12 on the record lands 4 bytes later, its flags at 16. The 260 bytes replaced
    // equal the 272 - 12 copied, so the page keeps its size, with zeros from 276 on.
    page.replace(16, 260, zRecord.substr(12));
    return page;
}

// The seed shifts the name and the numbers, but flags and electrodeArray are the same for every
// seed. The fractions are multiples of 1/8, which a float holds exactly for small seeds, so values
// can be compared for equality after a round trip.
OrvexMeasureFields distinctOrvexMeasure(int seed) {
    const auto shift = static_cast<float>(seed);
    OrvexMeasureFields fields;
    fields.name = "M" + std::to_string(100 + seed);
    // V channel 11, auxiliary number 5, overload, trig sync and gap filler
    // set, bit 9 clear, bits 12-15 set (not read).
    fields.flags = 0xFD5B;
    fields.quadrupoleMeasured = static_cast<std::uint16_t>(4321 + seed);
    fields.electrodeArray = 5;
    fields.injectionTime = static_cast<std::uint16_t>(200 + seed);
    fields.firstWindowStart = static_cast<std::uint16_t>(24 + seed);
    for (std::size_t k = 0; k < fields.windowWidths.size(); ++k) {
        fields.windowWidths[k] = static_cast<std::uint16_t>(8 + k + seed);
    }
    fields.gpsLatitude = 4830.0f + shift;  // 48 degrees 30 minutes
    fields.gpsLongitude = -215.0f - shift; // -(2 degrees 15 minutes)
    for (std::size_t e = 0; e < 4; ++e) {
        // Seed 0 gives electrode 2 the values 30.25, 30.5 and 30.75, so a swapped electrode or
        // value shows.
        const float base = 10.0f * static_cast<float>(e + 1) + shift;
        fields.electrodes[e] = {base + 0.25f, base + 0.5f, base + 0.75f};
    }
    fields.resistivity = 101.5f + shift;
    fields.deviation = 2.25f + shift;
    fields.stackCount = 7.75f + shift;
    fields.rsCheck = 1.125f + shift;
    fields.vab = 380.5f + shift;
    fields.txBattery = 12.5f + shift;
    fields.rxBattery = 11.75f + shift;
    fields.rxTemperature = 31.5f + shift;
    fields.sp = -3.5f - shift;
    fields.vp = 512.25f + shift;
    fields.injectedCurrent = 250.5f + shift;
    fields.chargeability = 17.5f + shift;
    for (std::size_t k = 0; k < fields.windowCharges.size(); ++k) {
        // Falls by 1 per window: seed 2 gives 31, 30, 29 and so on.
        fields.windowCharges[k] = 30.0f - static_cast<float>(k) + 0.5f * shift;
    }
    return fields;
}

} // namespace devicemeter
