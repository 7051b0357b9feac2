#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_Data.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <ctime>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::BinxEncodedRecord;

// I unit 3456 (user serial 12) from 2 January 2024 23:59:59, V unit 81 (user
// serial 7), both named by the recorders' convention.
const std::vector<std::string> names = {"C:\\data\\in12-3456@010224_235959.iab",
                                        "C:\\data\\vp7-81@010224_120000.vmn", "not a recording"};

class BinxRecorderSerialsTest : public ::testing::Test {
protected:
    // The names carry local times.
    testsupport::ScopedEnvironment m_zone{"TZ", std::string("UTC")};

    // m_zone is a member and so is already in place here; tzset() makes the C library take up the
    // new TZ. Draining the journal drops earlier messages, which the exact comparisons would
    // otherwise count.
    void SetUp() override {
        tzset();
        drainJournal();
    }
    void TearDown() override { tzset(); }

    static BINX_Data read(const BinxEncodedRecord& record) {
        std::istringstream in(testsupport::encodeBinxRecord(record));
        return BINX_Data(in, names);
    }
};

TEST_F(BinxRecorderSerialsTest, MissingSerialsAreTakenFromTheNamedRecordings) {
    BinxEncodedRecord record;
    record.iNameIndex = 0;
    record.vNameIndex = 1;
    record.iStartDate = 12.5;
    const BINX_Data data = read(record);
    EXPECT_EQ(data.getSerialNumber(true), 81);
    EXPECT_EQ(data.getUserSerialNumber(true), 7);
    EXPECT_EQ(data.getSerialNumber(false), 3456);
    EXPECT_EQ(data.getUserSerialNumber(false), 12);
    // 45293 days after 1899-12-30 is 2024-01-02.
    EXPECT_DOUBLE_EQ(data.record.iStartDate, 45293.0 + 86399.0 / 86400.0);
    // 1'704'153'600 is midnight UTC of 2 January 2024, and 86'399 seconds more give 23:59:59. A
    // day count in a double rounds the fraction, hence the comparison to the millisecond.
    EXPECT_TRUE(data.getStartTime(false).isEqual(HighPrecisionTime(1'704'239'999, 0),
                                                 HighPrecisionTime::s_millisecond));
    EXPECT_TRUE(drainJournal().empty());
}

TEST_F(BinxRecorderSerialsTest, SerialsAlreadyStoredAreKept) {
    BinxEncodedRecord record;
    record.iNameIndex = 0;
    record.vNameIndex = 1;
    record.vUserSerial = 3;
    record.iSerial = 44;
    record.iStartDate = 12.5;
    const BINX_Data data = read(record);
    EXPECT_EQ(data.getSerialNumber(true), 0);
    EXPECT_EQ(data.getUserSerialNumber(true), 3);
    EXPECT_EQ(data.getSerialNumber(false), 44);
    EXPECT_EQ(data.getUserSerialNumber(false), 0);
    EXPECT_EQ(data.record.iStartDate, 12.5);
}

TEST_F(BinxRecorderSerialsTest, NoNameIndexNoDecoding) {
    const BINX_Data data = read(BinxEncodedRecord());
    EXPECT_EQ(data.getSerialNumber(true), 0);
    EXPECT_EQ(data.getSerialNumber(false), 0);
    EXPECT_TRUE(drainJournal().empty());
}

struct BadNameCase {
    const char* label;
    // -1 stands for no name and logs nothing, while -2 and 3, one past the last of the three
    // names, are logged.
    std::int32_t vIndex;
    std::int32_t iIndex;
    std::vector<std::string> logged;
};

// The fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BinxBadRecorderNameTest : public BinxRecorderSerialsTest,
                                public ::testing::WithParamInterface<BadNameCase> {};

// The record keeps its zeros, the reason is logged and reading goes on.
TEST_P(BinxBadRecorderNameTest, ABadIndexOrNameIsLoggedAndLeavesZeros) {
    BinxEncodedRecord record;
    record.vNameIndex = GetParam().vIndex;
    record.iNameIndex = GetParam().iIndex;
    record.iStartDate = 12.5;
    const BINX_Data data = read(record);
    EXPECT_EQ(data.getSerialNumber(true), 0);
    EXPECT_EQ(data.getUserSerialNumber(true), 0);
    EXPECT_EQ(data.getSerialNumber(false), 0);
    EXPECT_EQ(data.record.iStartDate, 12.5);
    EXPECT_EQ(drainJournal(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BinxBadRecorderNameTest,
    ::testing::Values(
        BadNameCase{"VIndexPastTheNames",
                    3,
                    -1,
                    {"BINX_Data::BINX_Data : get serial v no recorder file name at index 3\n"}},
        BadNameCase{"NegativeIIndex",
                    -1,
                    -2,
                    {"BINX_Data::BINX_Data : get serial i no recorder file name at index -2\n"}},
        BadNameCase{"NameOfNoRecording",
                    2,
                    2,
                    {"BINX_Data::BINX_Data : get serial v invalid file: not a recording\n",
                     "BINX_Data::BINX_Data : get serial i invalid file: not a recording\n"}}),
    [](const ::testing::TestParamInfo<BadNameCase>& info) { return info.param.label; });

} // namespace
