#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds BIN result files byte by byte from their layout tables, for the
// tests of the BIN reader. Every field is settable, the kept ones included;
// the defaults describe a valid file. Little-endian throughout.
namespace testsupport {

inline constexpr std::size_t binHeaderSizeBeforeNames = 1291;
inline constexpr std::size_t binRecordSize = 308;

// One recording name of the header. Written as a length that counts a
// terminating NUL, the text and the NUL; when `length` is set, the length
// field holds it and the text follows exactly as given, with no NUL added.
struct BinFileName {
    std::string text;
    std::optional<std::uint16_t> length;
};

struct BinHeader {
    std::uint32_t formatWord = 0x80000004;
    std::uint8_t kind = 9;
    std::array<std::uint8_t, 1024> kept{};
    // Written into its 260 bytes and padded with NULs; 260 characters leave
    // no room for a NUL, more are cut.
    std::string folder = "C:\\survey";
    // I name 0 (serial 3456, user serial 12), V name 1 (serial 81, user
    // serial 7); the times are local.
    std::vector<BinFileName> fileNames = {{"in12-3456@010224_235959.iab", {}},
                                          {"vp7-81@010224_120000.vmn", {}}};
    // Written in place of the number of names when set.
    std::optional<std::uint16_t> nameCount;
};

// One 308-byte record, field by field in file order.
struct BinRecord {
    std::int16_t arrayCode = 0;
    std::uint16_t version = 3;
    float quarterPeriodMs = 2000.0f;
    float delayMs = 20.0f;
    std::uint16_t keptAt12 = 0;
    std::uint16_t ignore = 0;
    std::array<float, 4> x = {0.0f, 30.0f, 10.0f, 20.0f};
    std::array<float, 4> y{};
    std::array<float, 4> z{};
    float spontaneousPotential = 1.5f;
    float polarizationVoltage = 250.0f;
    float injectedCurrent = 1000.0f;
    float keptAt76 = 0.0f;
    float chargeability = 12.0f; // thousandths
    float keptAt84 = 0.0f;
    std::array<float, 20> windowWidthsMs = {20.0f, 40.0f, 80.0f};
    std::array<float, 20> windowChargeabilities = {10.0f, 8.0f, 6.0f};
    std::uint8_t channel = 1;         // byte 248, bits 0-3
    std::uint8_t channelHighBits = 0; // byte 248, bits 4-7
    bool overload = false;            // byte 249, bit 0
    bool flagBit1 = false;            // byte 249, bit 1
    bool quiet = true;                // byte 249, bit 2
    bool gapFiller = false;           // byte 249, bit 3
    std::uint8_t flagHighBits = 0;    // byte 249, bits 4-7
    std::uint16_t keptAt250 = 0;
    std::array<char, 12> origFile = {'R', 'E', 'S', 'U', 'L', 'T', '.', 'B', 'I', 'N'};
    float gpsX = 45.5f;
    float gpsY = 3.25f;
    float storedStackCount = 8.0f; // the stack count minus 2
    float rsCheck = 2.5f;
    float vab = 400.0f;
    float txBattery = 125.0f;
    float rxBattery = 118.0f;
    float temperature = 21.0f;
    double date = 45000.5; // days since 1899-12-30: 2023-03-15 12:00 UTC
    std::uint16_t iNameIndex = 0;
    std::uint16_t vNameIndex = 1;
};

std::string encodeBinHeader(const BinHeader& header);
std::string encodeBinRecord(const BinRecord& record);
// The header and the records, cut to its first `cut` bytes when given.
std::string encodeBinFile(const BinHeader& header, const std::vector<BinRecord>& records,
                          std::optional<std::size_t> cut = std::nullopt);

} // namespace testsupport
