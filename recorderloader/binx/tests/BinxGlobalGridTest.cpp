/*
 * Each case encodes one record with a given version, origin and stored flag, reads it back through
 * the stream constructor of BINX_Data and compares isGlobalGrid() with the expected answer. In
 * every row the flag handed to the encoder is the opposite of what the origin alone would give, so
 * a reader that takes the answer from the wrong source fails. The stream must also be used up,
 * which shows that the flag was read just where it was encoded.
 */
#include "recorderloader/binx/BINX_Data.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using testsupport::BinxEncodedRecord;

struct GlobalGridCase {
    const char* label;
    std::int32_t version;
    // In the derived rows, 2 gives true at both origins tried, 4 gives true once x or y is not 0,
    // and 1 and 3 give false even away from zero.
    std::int16_t originType;
    double x;
    double y;
    std::uint8_t storedFlag;
    bool expected;
};

class BinxGlobalGridTest : public ::testing::TestWithParam<GlobalGridCase> {};

TEST_P(BinxGlobalGridTest, StoredWhereTheVersionCarriesItElseFromTheOrigin) {
    const GlobalGridCase& c = GetParam();
    BinxEncodedRecord record;
    record.version = c.version;
    record.grid.origin.geoSpec.coordType = c.originType;
    record.grid.origin.x = c.x;
    record.grid.origin.y = c.y;
    record.globalGrid = c.storedFlag;
    std::istringstream in(testsupport::encodeBinxRecord(record));
    // The empty name list is enough because a default record points at no recorder file.
    const BINX_Data data(in, {});
    EXPECT_EQ(data.isGlobalGrid(), c.expected);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "record not read to its end";
}

INSTANTIATE_TEST_SUITE_P(
    Versions, BinxGlobalGridTest,
    ::testing::Values(
        // Version 13 and versions from 15 on store the flag.
        GlobalGridCase{"Version13StoredSet", 13, 1, 0.0, 0.0, 1, true},
        GlobalGridCase{"Version13StoredClearUtmOrigin", 13, 2, 0.0, 0.0, 0, false},
        GlobalGridCase{"Version15StoredSet", 15, 1, 0.0, 0.0, 1, true},
        GlobalGridCase{"Version16StoredClearLatLongOrigin", 16, 4, 45.0, 3.0, 0, false},
        // Version 14 and versions below 13 derive it from the origin.
        GlobalGridCase{"Version14UtmOrigin", 14, 2, 0.0, 0.0, 0, true},
        GlobalGridCase{"Version14LatLongAtZero", 14, 4, 0.0, 0.0, 1, false},
        GlobalGridCase{"Version14LatLongAwayInX", 14, 4, 45.0, 0.0, 0, true},
        GlobalGridCase{"Version12LatLongAwayInY", 12, 4, 0.0, 3.0, 0, true},
        GlobalGridCase{"Version12MetricOrigin", 12, 1, 45.0, 3.0, 1, false},
        GlobalGridCase{"Version2RemoteOrigin", 2, 3, 45.0, 3.0, 1, false},
        GlobalGridCase{"Version2UtmOrigin", 2, 2, 1.0, 1.0, 0, true}),
    [](const ::testing::TestParamInfo<GlobalGridCase>& info) { return info.param.label; });

} // namespace
