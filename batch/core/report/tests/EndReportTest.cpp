/*
 * Checks the end of the report as it reaches the journal: the counts section and the tables of
 * warnings and errors. Each test drains the journal first, calls one writer, then compares the
 * captured pairs of severity and text, so a line on the wrong stream fails just as a wrong text
 * does. The counts cases are built by small functions that set only the fields they need and leave
 * the rest at 0. Table borders are computed by a helper from the expected column widths.
 */
#include "batch/core/report/EndReport.h"

#include "batch/core/report/RunCounts.h"
#include "batch/core/report/tests/JournalLines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Short names for the severities, which keep each expected line of the tables below on one row.
constexpr auto S = Journal::Severity::success;
constexpr auto I = Journal::Severity::info;
constexpr auto W = Journal::Severity::warning;
constexpr auto E = Journal::Severity::error;

// Built here from the number 74 and not taken from the report's own constant, so a change to that
// rule makes these tests fail.
const std::string s_rule(74, '-');

// The figures fed to the section and the complete list of lines expected from it, in order.
struct CountsCase {
    const char* name;
    RunCounts counts;
    std::vector<JournalLine> lines;
};

class CountsSection : public testing::TestWithParam<CountsCase> {};

// Compares the whole list, so an extra, missing or reordered line fails too.
TEST_P(CountsSection, WritesTotalsAndPercentages) {
    drainJournalLines();
    writeCounts(AppLanguage::English, GetParam().counts);
    EXPECT_EQ(drainJournalLines(), GetParam().lines);
}

RunCounts typicalRun() {
    RunCounts counts;
    counts.channels = {4, 12};
    counts.vStarts = 6;
    counts.results = 8;
    counts.notProcessed = 2;
    counts.vUnmatched = 3;
    counts.iUnmatched = 1;
    counts.lostPps = 1;
    counts.negativeRho = 2;
    return counts;
}

// More unmatched V starts than V channels counted, more unmatched I starts
// than I channels: nothing processed, never a wrapped count.
RunCounts moreUnmatchedThanCounted() {
    // 2 - 5 and 4 - 6 would be negative and are shown as 0. There are no results, so the problem
    // lines show 100% of nothing, while the 5 not processed are 100% of 5 measures.
    RunCounts counts;
    counts.channels = {4, 2};
    counts.vStarts = 3;
    counts.notProcessed = 5;
    counts.vUnmatched = 5;
    counts.iUnmatched = 6;
    return counts;
}

// Every one of 25 pairs processed, all from one current device: the I
// channels count as the V ones do.
RunCounts completeRun() {
    // The run is not cancelled, so planned and handled have no influence on the lines.
    RunCounts counts;
    counts.channels = {25, 25};
    counts.vStarts = 25;
    counts.results = 25;
    counts.planned = 25;
    counts.handled = 25;
    return counts;
}

// Cancelled by the user after 2 of 8 pairs: the 6 never reached are not
// processed.
RunCounts cancelledRun() {
    RunCounts counts;
    counts.channels = {8, 8};
    counts.vStarts = 2;
    counts.results = 2;
    counts.cancelled = true;
    counts.planned = 8;
    counts.handled = 2;
    return counts;
}

// Counts whose hundredfold does not fit 32 bits.
RunCounts largeRun() {
    // 30,000,000 times 100 is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647, and
    // 60,000,000 times 100 passes the unsigned limit as well. The expected shares of the
    // 40,000,000 results are 75%, 25% and 100%.
    RunCounts counts;
    counts.channels = {30'000'000, 60'000'000};
    counts.vStarts = 1'000'000;
    counts.results = 40'000'000;
    counts.lostPps = 30'000'000;
    counts.negativeRho = 10'000'000;
    counts.negativeM = 40'000'000;
    return counts;
}

// A section has 11 lines, or 12 with the cancellation line right after the rule. The problem lines
// change to warning or error as soon as their count is not 0. The case without any figures shows
// 100% throughout and still has no warning or error, since the percentage plays no part in the
// severity.
INSTANTIATE_TEST_SUITE_P(
    Runs, CountsSection,
    testing::Values(CountsCase{"Typical",
                               typicalRun(),
                               {{I, s_rule + "\n"},
                                {S, "Number injections points : 4\n"},
                                {S, "Number devices receiver : 6\n"},
                                {S, "Number channels receiver : 12\n"},
                                {S, "Number total measures : 10\n"},
                                {S, "Voltage traited points : 9 (75.00%)\n"},
                                {S, "Current traited points : 3 (75.00%)\n"},
                                {W, "Problem with PPS : 1 (12.5%)\n"},
                                {W, "Number Rho < 0 : 2 (25.00%)\n"},
                                {I, "Number M < 0 : 0 (0.00%)\n"},
                                {E, "Not traited points : 2 (20.00%)\n"}}},
                    CountsCase{"CompleteRun",
                               completeRun(),
                               {{I, s_rule + "\n"},
                                {S, "Number injections points : 25\n"},
                                {S, "Number devices receiver : 25\n"},
                                {S, "Number channels receiver : 25\n"},
                                {S, "Number total measures : 25\n"},
                                {S, "Voltage traited points : 25 (100.00%)\n"},
                                {S, "Current traited points : 25 (100.00%)\n"},
                                {I, "Problem with PPS : 0 (0%)\n"},
                                {I, "Number Rho < 0 : 0 (0.00%)\n"},
                                {I, "Number M < 0 : 0 (0.00%)\n"},
                                {I, "Not traited points : 0 (0.00%)\n"}}},
                    CountsCase{"CancelledRun",
                               cancelledRun(),
                               {{I, s_rule + "\n"},
                                {W, "Run cancelled by the user after 2 of 8\n"},
                                {S, "Number injections points : 8\n"},
                                {S, "Number devices receiver : 2\n"},
                                {S, "Number channels receiver : 8\n"},
                                {S, "Number total measures : 8\n"},
                                {S, "Voltage traited points : 2 (25.00%)\n"},
                                {S, "Current traited points : 8 (100.00%)\n"},
                                {I, "Problem with PPS : 0 (0%)\n"},
                                {I, "Number Rho < 0 : 0 (0.00%)\n"},
                                {I, "Number M < 0 : 0 (0.00%)\n"},
                                {E, "Not traited points : 6 (75.00%)\n"}}},
                    CountsCase{"NothingReported",
                               RunCounts{},
                               {{I, s_rule + "\n"},
                                {S, "Number injections points : 0\n"},
                                {S, "Number devices receiver : 0\n"},
                                {S, "Number channels receiver : 0\n"},
                                {S, "Number total measures : 0\n"},
                                {S, "Voltage traited points : 0 (100.00%)\n"},
                                {S, "Current traited points : 0 (100.00%)\n"},
                                {I, "Problem with PPS : 0 (100%)\n"},
                                {I, "Number Rho < 0 : 0 (100.00%)\n"},
                                {I, "Number M < 0 : 0 (100.00%)\n"},
                                {I, "Not traited points : 0 (100.00%)\n"}}},
                    CountsCase{"MoreUnmatchedThanCounted",
                               moreUnmatchedThanCounted(),
                               {{I, s_rule + "\n"},
                                {S, "Number injections points : 4\n"},
                                {S, "Number devices receiver : 3\n"},
                                {S, "Number channels receiver : 2\n"},
                                {S, "Number total measures : 5\n"},
                                {S, "Voltage traited points : 0 (0.00%)\n"},
                                {S, "Current traited points : 0 (0.00%)\n"},
                                {I, "Problem with PPS : 0 (100%)\n"},
                                {I, "Number Rho < 0 : 0 (100.00%)\n"},
                                {I, "Number M < 0 : 0 (100.00%)\n"},
                                {E, "Not traited points : 5 (100.00%)\n"}}},
                    CountsCase{"BeyondThirtyTwoBitPercentages",
                               largeRun(),
                               {{I, s_rule + "\n"},
                                {S, "Number injections points : 30000000\n"},
                                {S, "Number devices receiver : 1000000\n"},
                                {S, "Number channels receiver : 60000000\n"},
                                {S, "Number total measures : 40000000\n"},
                                {S, "Voltage traited points : 60000000 (100.00%)\n"},
                                {S, "Current traited points : 30000000 (100.00%)\n"},
                                {W, "Problem with PPS : 30000000 (75%)\n"},
                                {W, "Number Rho < 0 : 10000000 (25.00%)\n"},
                                {W, "Number M < 0 : 40000000 (100.00%)\n"},
                                {I, "Not traited points : 0 (0.00%)\n"}}}),
    [](const testing::TestParamInfo<CountsCase>& info) { return info.param.name; });

// A plain test beside the parameterised ones of the same name. Those are registered with the
// prefix of their instantiation, "Runs/", so the two do not clash.
TEST(CountsSection, PpsPercentageKeepsSixSignificantDigits) {
    RunCounts counts;
    counts.results = 3;
    counts.lostPps = 1;
    drainJournalLines();
    writeCounts(AppLanguage::English, counts);
    // Index 7 is the PPS line: the rule is at 0 and the six totals follow at 1 to 6. One of three
    // gives 33.3333 here, where a line with two fixed decimals would show 33.33.
    EXPECT_EQ(drainJournalLines().at(7), (JournalLine{W, "Problem with PPS : 1 (33.3333%)\n"}));
}

// The separator line of a table whose file columns are `fileWidth` wide and
// whose message column is `textWidth` wide: the start-number columns take
// "start n°" (8), the start times 21, the channel columns their labels (15).
std::string separator(std::size_t fileWidth, std::size_t textWidth) {
    std::string line = "+";
    for (std::size_t width :
         {fileWidth, std::size_t{8}, std::size_t{21}, std::size_t{15}, fileWidth, std::size_t{8},
          std::size_t{21}, std::size_t{15}, textWidth}) {
        for (std::size_t n = 0; n < width; ++n) {
            // The dash takes several bytes in UTF-8, so it is appended as a string once per column
            // position; a string filled with a repeated char could not hold it.
            line += "—";
        }
        line += "+";
    }
    return line + "\n";
}

ChannelIssue ppsLost(const std::string& vDevice) {
    return ChannelIssue(ChannelIssueKind::ppsLost, vDevice, 0, "2023-11-14 22:13:20.0", 2,
                        "00003-00004", 4, "2023-11-14 22:13:19.5", 0, "");
}

// Pins the full layout for one issue. The border above the header and above the row belongs to the
// same message as the text below it, so the table arrives as five messages and not seven.
TEST(MessageTable, WarningsTitleHeaderRowsAndFooter) {
    drainJournalLines();
    writeMessageTable(AppLanguage::English, {ppsLost("00001-00002")}, false);
    // The labels "current file" and "voltage file" have 12 characters against 11 in the device
    // names, so the labels set the width. In the last column "Pps lost" with 8 beats "message"
    // with 7.
    const std::string rule = separator(12, 8);
    const std::vector<JournalLine> expected = {
        {W, "\n"},
        {W, "Warnings : \n"},
        {W, rule + "|current file|start n°|start                |current channel|voltage file|"
                   "start n°|start                |voltage channel|message |\n"},
        {W, rule + "|00003-00004 |5       |2023-11-14 22:13:19.5|1              |00001-00002 |"
                   "1       |2023-11-14 22:13:20.0|3              |Pps lost|\n"},
        {W, rule}};
    EXPECT_EQ(drainJournalLines(), expected);
}

TEST(MessageTable, ErrorsGoToTheErrorStream) {
    drainJournalLines();
    const ChannelIssue failed(ChannelIssueKind::processingError, "00001-00002", 1, "t", 0, "", -1,
                              "", -1, "");
    writeMessageTable(AppLanguage::English, {failed, failed}, true);
    const std::vector<JournalLine> lines = drainJournalLines();
    // Blank line, title, header, two rows and the closing border. The same issue given twice keeps
    // both rows. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[1], (JournalLine{E, "Errors : \n"}));
    for (const JournalLine& line : lines) {
        // Covers the blank line and the borders too, so no part of the table may land on another
        // stream.
        EXPECT_EQ(line.first, E) << line.second;
    }
    // The message text widens the last column to 24, while the file columns stay at the 12 of
    // their labels.
    EXPECT_EQ(lines[5].second, separator(12, 24));
}

// Guards the alignment when names hold characters of more than one byte: a width taken from the
// byte length would be 17 and push the borders out of line.
TEST(MessageTable, WidthsCountCharactersOfLongNames) {
    // 14 characters in 17 bytes: the file columns are 14 wide.
    const std::string name = "Générateur-Ω13";
    drainJournalLines();
    writeMessageTable(AppLanguage::English, {ppsLost("00001-00002"), ppsLost(name)}, false);
    const std::vector<JournalLine> lines = drainJournalLines();
    ASSERT_EQ(lines.size(), 6U);
    // Both file columns grow to 14, although the long name stands only in the voltage one.
    EXPECT_EQ(lines.back().second, separator(14, 8));
    // The row of the second issue. The name fills its column exactly, so the next bar follows
    // without padding.
    EXPECT_NE(lines[4].second.find("|" + name + "|1       |"), std::string::npos);
}

// Without issues even the blank line and the title are left out, for warnings and errors alike.
TEST(MessageTable, NoIssueWritesNothing) {
    drainJournalLines();
    writeMessageTable(AppLanguage::English, {}, false);
    writeMessageTable(AppLanguage::English, {}, true);
    EXPECT_TRUE(drainJournalLines().empty());
}

} // namespace
