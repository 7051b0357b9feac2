/*
 * Checks which source fills a record's window table in each tested record version: the
 * chargeabilities, the two fixed arrays or the listed entries. One builder fills all the sources
 * with distinct numbers, the encoder turns the record into bytes, and BINX_Data reads them back
 * for comparison with a table built from the same constants. Two further tests cover an empty list
 * and a table that is read, written and read again.
 */
#include "recorderloader/binx/BINX_Data.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using testsupport::BinxEncodedRecord;
using testsupport::BinxEncodedWindowEntry;

// Gives consecutive values, so 200.0 yields 200, 201, 202 and so on, and a shifted or swapped
// window shows up in the comparison.
BinxWindowValues windowsFrom(double first) {
    BinxWindowValues windows{};
    for (std::size_t i = 0; i < windows.size(); ++i)
        windows[i] = first + static_cast<double>(i);
    return windows;
}

// These are set up at run time in the order written; the expected tables below copy them, so they
// must stay above those.
const BinxWindowValues chargeabilities = windowsFrom(100.0);
const BinxWindowValues windows01 = windowsFrom(200.0);
const BinxWindowValues windows23 = windowsFrom(300.0);
const BinxWindowValues listedA = windowsFrom(400.0);
const BinxWindowValues listedB = windowsFrom(500.0);
const BinxWindowValues listedC = windowsFrom(600.0);
constexpr double vp = 42.5;

// Fills every source whatever the version, so that a reader taking the wrong one gives visibly
// wrong numbers. The values 7 and 8 differ from vp to tell the rule of version 11 from that of
// version 12.
BinxEncodedRecord recordWithEveryWindowForm(std::int32_t version) {
    BinxEncodedRecord record;
    record.version = version;
    record.vp = vp;
    record.windowChargeabilities = chargeabilities;
    record.windows01 = windows01;
    record.windows23 = windows23;
    record.further01 = 7.0;
    record.further23 = 8.0;
    // (2, 3) twice: the later values hold.
    record.windowEntries = {BinxEncodedWindowEntry{2, 3, listedA, 1.0},
                            BinxEncodedWindowEntry{0, 1, listedB, 2.0},
                            BinxEncodedWindowEntry{2, 3, listedC, 3.0}};
    return record;
}

struct WindowTableCase {
    const char* label;
    std::int32_t version;
    BinxWindowTable expected;
};

class BinxWindowTableTest : public ::testing::TestWithParam<WindowTableCase> {};

TEST_P(BinxWindowTableTest, TheTableFollowsTheRuleOfTheRecordVersion) {
    const WindowTableCase& c = GetParam();
    std::istringstream in(testsupport::encodeBinxRecord(recordWithEveryWindowForm(c.version)));
    const BINX_Data data(in, {});
    EXPECT_EQ(data.record.windowTable, c.expected);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "record not read to its end";
}

const BinxWindowTable fromChargeabilities{{{0, 1}, {chargeabilities, vp}}};
const BinxWindowTable fixedWithVp{{{0, 1}, {windows01, vp}}, {{2, 3}, {windows23, vp}}};
const BinxWindowTable fixedWithFurther{{{0, 1}, {windows01, 7.0}}, {{2, 3}, {windows23, 8.0}}};
// Key (2, 3) is listed first with listedA and 1.0 and last with listedC and 3.0, so only the last
// pair remains.
const BinxWindowTable listed{{{0, 1}, {listedB, 2.0}}, {{2, 3}, {listedC, 3.0}}};

// The versions sit on both sides of each change of rule: 10 and 11, 11 and 12, 14 and 15.
INSTANTIATE_TEST_SUITE_P(
    Versions, BinxWindowTableTest,
    ::testing::Values(WindowTableCase{"Version1FromTheChargeabilities", 1, fromChargeabilities},
                      WindowTableCase{"Version10FromTheChargeabilities", 10, fromChargeabilities},
                      WindowTableCase{"Version11FixedEntriesWithVp", 11, fixedWithVp},
                      WindowTableCase{"Version12FixedEntriesWithTheirValue", 12, fixedWithFurther},
                      WindowTableCase{"Version14FixedEntriesWithTheirValue", 14, fixedWithFurther},
                      WindowTableCase{"Version15ListedLastKeyWins", 15, listed},
                      WindowTableCase{"Version16ListedLastKeyWins", 16, listed}),
    [](const ::testing::TestParamInfo<WindowTableCase>& info) { return info.param.label; });

TEST(BinxWindowTableTest, AnEmptyListGivesAnEmptyTable) {
    BinxEncodedRecord record = recordWithEveryWindowForm(16);
    // The chargeabilities and the fixed arrays stay filled, so this also shows that an empty list
    // does not fall back on them.
    record.windowEntries.clear();
    std::istringstream in(testsupport::encodeBinxRecord(record));
    EXPECT_TRUE(BINX_Data(in, {}).record.windowTable.empty());
}

// Read in the current version, the table is written back as a list in key
// order and reads back equal.
TEST(BinxWindowTableTest, AFixedTableIsWrittenAsAListInKeyOrder) {
    std::istringstream in(testsupport::encodeBinxRecord(recordWithEveryWindowForm(12)));
    const BINX_Data read(in, {});
    std::ostringstream out;
    read.writeToFile(out);
    std::istringstream again(out.str());
    EXPECT_EQ(BINX_Data(again, {}).record.windowTable, fixedWithFurther);
}

} // namespace
