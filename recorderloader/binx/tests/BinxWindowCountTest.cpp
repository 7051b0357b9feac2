/*
 * Checks how many windows a BINX record reports and which messages irregular widths leave in the
 * journal. Each case is encoded by the test encoder, read back through BINX_Data and compared on
 * three points: the count, the exact messages and the widths kept in the record.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_Data.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct WindowCountCase {
    const char* label;
    std::vector<std::int32_t> widths; // the rest zero
    std::uint32_t expectedCount;
    std::vector<std::string> expectedWarnings;
};

class BinxWindowCountTest : public ::testing::TestWithParam<WindowCountCase> {};

TEST_P(BinxWindowCountTest, CountsTheLeadingPositiveWidthsAndReportsTheOddOnes) {
    const WindowCountCase& c = GetParam();
    testsupport::BinxEncodedRecord record;
    std::copy(c.widths.begin(), c.widths.end(), record.windowWidths.begin());
    std::istringstream in(testsupport::encodeBinxRecord(record));
    // Empties the queue first, so that the messages compared below come from this construction
    // alone and not from an earlier case.
    drainJournal();
    const BINX_Data data(in, {});
    EXPECT_EQ(data.getWindowCount(), c.expectedCount);
    EXPECT_EQ(drainJournal(), c.expectedWarnings);
    // Widths left out of the count must still reach the record unchanged, negative ones included.
    for (std::size_t i = 0; i < c.widths.size(); ++i)
        EXPECT_EQ(data.record.windowWidths[i], c.widths[i]) << "width " << i << " not kept";
}

// In ZeroThenPositiveThenNegative the widths 5 and 5 count, the zero at index 2 ends the count at
// 2, and the 7 at index 3 and the -1 at index 4 give one warning each.
INSTANTIATE_TEST_SUITE_P(
    Widths, BinxWindowCountTest,
    ::testing::Values(
        WindowCountCase{"NoWindow", {}, 0, {}},
        WindowCountCase{"ThreeWindows", {20, 40, 80}, 3, {}},
        WindowCountCase{"AllTwenty",
                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                        20,
                        {}},
        WindowCountCase{"ZeroThenPositiveThenNegative",
                        {5, 5, 0, 7, -1},
                        2,
                        {"non zero TM 3 found after zero one, ignoring\n",
                         "negative TM 4 found, skipping next\n"}},
        WindowCountCase{"NegativeFirst",
                        {-3, 10},
                        0,
                        {"negative TM 0 found, skipping next\n",
                         "non zero TM 1 found after zero one, ignoring\n"}},
        WindowCountCase{"PositiveInTheLastPlace",
                        {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30},
                        1,
                        {"non zero TM 19 found after zero one, ignoring\n"}}),
    [](const ::testing::TestParamInfo<WindowCountCase>& info) { return info.param.label; });

} // namespace
