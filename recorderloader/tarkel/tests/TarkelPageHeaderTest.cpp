/*
 * Decodes the sixteen bytes that open a page: control byte, name and date. The single tests fix
 * the byte layout, the name and the page kind, and the one with parameters covers the rule that
 * moves some dates 1024 weeks forward. decode() leaves that rule off unless asked, so the single
 * tests see dates as written.
 */
#include "recorderloader/tarkel/IAB_VMN_PageHeader.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace testsupport;
using tarkeltest::rawPage;

constexpr std::int64_t s_now_2024 = 1'704'067'200; // 2024-01-01 00:00:00 UTC

IAB_VMN_PageHeader decode(const std::string& page, bool dateRule = false,
                          std::int64_t now = s_now_2024) {
    return IAB_VMN_PageHeader(rawPage(page), dateRule, now);
}

TEST(TarkelPageHeader, DecodesTheSixteenHeaderBytes) {
    // Byte 0 is the control byte, bytes 1 to 11 the name and bytes 12 to 15 the date, low byte
    // first. The 'x' bytes after the zero must not show up in the name.
    const std::string bytes = {'R', 'R', 'A', 'W',    '\0',   'x',    'x',   'x', 'x',
                               'x', 'x', 'x', '\x78', '\x56', '\x34', '\x12'}; // date 0x12345678
    const IAB_VMN_PageHeader header = decode(tarkelPageOfBytes(bytes));
    EXPECT_EQ(header.get_ctrl(), 'R');
    EXPECT_TRUE(header.isRaw());
    EXPECT_FALSE(header.isRawCfg());
    EXPECT_EQ(header.get_name(), "RAW");
    EXPECT_TRUE(header.hasRawName());
    EXPECT_EQ(header.get_date(), 0x12345678u);
}

TEST(TarkelPageHeader, WidensANegativeDateWithItsSign) {
    const IAB_VMN_PageHeader header = decode(encodeTarkelBarePage('R', "RAW", -2));
    // The stored 32-bit -2 is extended with its sign before it becomes unsigned, giving 2^64 - 2;
    // without the sign it would be 4294967294.
    EXPECT_EQ(header.get_date(), static_cast<std::uint64_t>(std::int64_t{-2}));
}

TEST(TarkelPageHeader, NameOfElevenCharactersHasNoTerminator) {
    // Eleven characters fill the name field, so no zero ends it: reading must stop at the field's
    // length or it would run on into the date.
    const IAB_VMN_PageHeader header = decode(encodeTarkelBarePage('R', "ABCDEFGHIJK", 0));
    EXPECT_EQ(header.get_name(), "ABCDEFGHIJK");
}

TEST(TarkelPageHeader, NameIsNeitherKnownNameWhenOnlyItsStartMatches) {
    const IAB_VMN_PageHeader longer = decode(encodeTarkelBarePage('R', "RAW_", 0));
    EXPECT_FALSE(longer.hasRawName());
    // RAW_CONFIG begins with RAW, so comparing only the first three characters would match both
    // names.
    const IAB_VMN_PageHeader config = decode(encodeTarkelBarePage('C', "RAW_CONFIG", 0));
    EXPECT_TRUE(config.hasRawCfgName());
    EXPECT_FALSE(config.hasRawName());
}

TEST(TarkelPageHeader, KindComesFromCtrlAloneWhateverTheName) {
    const IAB_VMN_PageHeader header = decode(encodeTarkelBarePage('C', "RAW", 0));
    EXPECT_TRUE(header.isRawCfg());
    EXPECT_FALSE(header.isRaw());
    const IAB_VMN_PageHeader unknown = decode(encodeTarkelBarePage('U', "RAW", 0));
    EXPECT_FALSE(unknown.isRawCfg());
    EXPECT_FALSE(unknown.isRaw());
}

// A date moves when the control byte is 'R', the name is exactly RAW, the file is a V file, the
// date lies from 0 to 765590399 and the moved date is not later than now. For 1000 the moved date
// is 1000 + 619315200 = 619316200: it is taken with now = 619316200 and refused with now =
// 619316199.
struct RolloverCase {
    const char* label;
    friend void PrintTo(const RolloverCase& c, std::ostream* out) { *out << c.label; }
    std::uint8_t ctrl;
    const char* name;
    std::int32_t date;
    std::int64_t now;
    bool vFile;
    std::int64_t expected;
};

class TarkelWeekRollover : public ::testing::TestWithParam<RolloverCase> {};

TEST_P(TarkelWeekRollover, MovesOnlyEarlyRawDataPagesOfVFiles) {
    const RolloverCase& c = GetParam();
    const IAB_VMN_PageHeader header =
        decode(encodeTarkelBarePage(c.ctrl, c.name, c.date), c.vFile, c.now);
    // The getter is unsigned; the cast back lets the case with -1 be compared as written.
    EXPECT_EQ(static_cast<std::int64_t>(header.get_date()), c.expected);
}

// 1024 weeks = 619315200 s; dates from 765590400 on are never moved.
INSTANTIATE_TEST_SUITE_P(
    Dates, TarkelWeekRollover,
    ::testing::Values(
        RolloverCase{"VDataRawIsMoved", 'R', "RAW", 1000, s_now_2024, true, 619316200},
        RolloverCase{"IDataRawKeepsItsDate", 'R', "RAW", 1000, s_now_2024, false, 1000},
        RolloverCase{"OtherNameKeepsItsDate", 'R', "RAW1", 1000, s_now_2024, true, 1000},
        RolloverCase{"ConfigNameKeepsItsDate", 'R', "RAW_CONFIG", 1000, s_now_2024, true, 1000},
        RolloverCase{"FileHeaderKeepsItsDate", 'C', "RAW", 1000, s_now_2024, true, 1000},
        RolloverCase{"UnknownPageKeepsItsDate", 'X', "RAW", 1000, s_now_2024, true, 1000},
        RolloverCase{"DateZeroIsMoved", 'R', "RAW", 0, s_now_2024, true, 619315200},
        RolloverCase{"NegativeDateKeepsItsDate", 'R', "RAW", -1, s_now_2024, true, -1},
        RolloverCase{"LastEarlyDateIsMoved", 'R', "RAW", 765590399, s_now_2024, true, 1384905599},
        RolloverCase{"FirstLateDateKeepsItsDate", 'R', "RAW", 765590400, s_now_2024, true,
                     765590400},
        RolloverCase{"MovedDateEqualToNowIsMoved", 'R', "RAW", 1000, 619316200, true, 619316200},
        RolloverCase{"MovedDateAfterNowKeepsItsDate", 'R', "RAW", 1000, 619316199, true, 1000}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
