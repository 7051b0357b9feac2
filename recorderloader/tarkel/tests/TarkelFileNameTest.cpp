/*
 * Decodes recorder file paths into kind, two serial numbers and a start time, and checks each
 * part, including those a path lacks. The extension gives the kind, the numbers come from the name
 * or, for the serial, from its folder, and the text after '@' gives a local time that is turned
 * into UTC. The fixture sets the time zone because the expected times depend on it.
 */
#include "recorderloader/tarkel/TarkelFileName.h"

#include "testsupport/ExpectMessage.h"
#include "testsupport/ScopedEnvironment.h"

#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Put in both numbers before decoding, so that a number the decoder leaves alone can be told from
// one it has set.
constexpr std::uint16_t untouched = 65535;

struct Decoded {
    std::uint16_t serial = untouched;
    std::uint16_t userSerial = untouched;
    bool isVmn = false;
    HighPrecisionTime start;
};

Decoded decode(const std::string& path) {
    Decoded decoded;
    decodeTarkelFileName(path, decoded.serial, decoded.userSerial, decoded.isVmn, decoded.start);
    return decoded;
}

// std::tm counts years from 1900 and months from 0, hence the shifts: January 2024 becomes 124 and
// 0. The fields are taken as UTC, whatever TZ says.
HighPrecisionTime utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return HighPrecisionTime::fromTm(calendar);
}

class TarkelFileNameTest : public ::testing::Test {
protected:
    // Names carry local times: fix the zone (UTC+1 in winter).
    testsupport::ScopedEnvironment m_zone{"TZ", std::string("Europe/Paris")};
    // m_zone is already built when SetUp() runs, so tzset() makes the C library take up the Paris
    // zone before a name is decoded.
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
};

struct NameCase {
    const char* label;
    const char* path;
    bool isVmn;
    std::uint16_t serial;
    std::uint16_t userSerial;
    bool hasTime;
};

class TarkelFileNameCases : public TarkelFileNameTest,
                            public ::testing::WithParamInterface<NameCase> {};

TEST_P(TarkelFileNameCases, DecodesKindNumbersAndTime) {
    const NameCase& c = GetParam();
    const Decoded decoded = decode(c.path);
    EXPECT_EQ(decoded.isVmn, c.isVmn);
    EXPECT_EQ(decoded.serial, c.serial);
    EXPECT_EQ(decoded.userSerial, c.userSerial);
    if (c.hasTime)
        EXPECT_EQ(decoded.start, utc(2024, 1, 2, 22, 59, 59)); // 23:59:59 in Paris
    else
        EXPECT_EQ(decoded.start, HighPrecisionTime());
}

INSTANTIATE_TEST_SUITE_P(
    Names, TarkelFileNameCases,
    ::testing::Values(
        NameCase{"SerialInFolder", "/data/f3456dat/vp12@010224_235959.vmn", true, 3456, 12, true},
        NameCase{"BothNumbersInName", "/data/in12-3456@010224_235959.iab", false, 3456, 12, true},
        NameCase{"BackslashSeparators", "C:\\data\\f3456dat\\vp12@010224_235959.vmn", true, 3456,
                 12, true},
        NameCase{"MixedSeparators", "D:/survey/f3456dat\\vp12@010224_235959.vmn", true, 3456, 12,
                 true},
        NameCase{"UpperCaseRawExtension", "/data/IN7-81@010224_235959.IRW", false, 81, 7, true},
        NameCase{"VrwIsVoltage", "vp3-4@010224_235959.vrw", true, 4, 3, true},
        NameCase{"NoAtSignDecodesNothing", "/data/f3456dat/vp12.vmn", true, untouched, untouched,
                 false},
        NameCase{"NameOfOtherLengthHasNoTime", "/data/vp12-3456@0102.vmn", true, 3456, 12, false},
        NameCase{"LowSixteenBitsKept", "/d/in1-65537@010224_235959.iab", false, 1, 1, true},
        // Folders above the name never lend their "in" or "vp" to a serial.
        NameCase{"FolderNamedInboxIgnored", "/home/inbox/x@010224_235959.iab", false, untouched,
                 untouched, true},
        NameCase{"FolderNamedVpIgnored", "/vp/f3456dat/u5@010224_235959.vmn", true, 3456, untouched,
                 true},
        NameCase{"FolderWithDashIgnored", "/in-1/vp12@010224_235959.vmn", true, untouched, 12,
                 true}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

TEST_F(TarkelFileNameTest, RefusesOtherExtensionsAndShortPaths) {
    expectMessage<std::invalid_argument>([] { decode("/data/vp12@010224_235959.bin"); },
                                         "invalid file: /data/vp12@010224_235959.bin");
    expectMessage<std::invalid_argument>([] { decode("vmn"); }, "invalid file: vmn");
}

TEST_F(TarkelFileNameTest, NumbersThatDoNotParseGiveTheConversionMessages) {
    // Here 'x' stands in the place of the user serial. Below, twenty nines exceed even 64 bits, so
    // the conversion overflows, and in the last name "x2" fails as the day.
    expectMessage<std::invalid_argument>([] { decode("/d/vpx-3456@010224_235959.vmn"); },
                                         "invalid stoul argument");
    expectMessage<std::out_of_range>([] { decode("/d/vp99999999999999999999@0102.vmn"); },
                                     "stoul argument out of range");
    expectMessage<std::invalid_argument>([] { decode("/d/vp1@01x224_235959.vmn"); },
                                         "invalid stoi argument");
}

TEST_F(TarkelFileNameTest, TwoDigitYearsPivotAtEighty) {
    // Year 79 becomes 2079 and 80 becomes 1980. Midnight on 2 January in Paris is 23:00 UTC on 1
    // January.
    EXPECT_EQ(decode("vp1@010279_000000.vmn").start, utc(2079, 1, 1, 23, 0, 0));
    EXPECT_EQ(decode("vp1@010280_000000.vmn").start, utc(1980, 1, 1, 23, 0, 0));
}

} // namespace
