/*
 * Checks the text tables that ChannelIssue builds for the report: separator, header, rows and
 * footer, and the message of each kind. The expected lines are put together by small helpers here,
 * so that a test gives only the widths that vary. Widths are counted in characters and not in
 * bytes, because the dashes, the degree sign and accented names take more than one byte in UTF-8.
 * The last tests build a whole table and require the same width of every line.
 */
#include "batch/core/callbacks/ChannelIssue.h"

#include "batch/core/callbacks/TextColumns.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* s_time = "02/01/2024 03:04:05.1"; // 21 characters

// The dash takes three bytes in UTF-8, so it is appended as a string; the fill constructor of
// std::string repeats a single char and could not build this text.
std::string dashes(std::size_t count) {
    std::string text;
    for (std::size_t n = 0; n < count; ++n) {
        text += "—";
    }
    return text;
}

// The separator of an English table whose file columns are `file` wide and
// whose message column is `message` wide.
std::string englishSeparator(std::size_t file, std::size_t message) {
    // The fixed widths are those of the longest content: 8 for "start n°", 21 for a start time
    // with one decimal and 15 for "current channel" or "voltage channel". They come twice, once
    // for each side.
    return "+" + dashes(file) + "+" + dashes(8) + "+" + dashes(21) + "+" + dashes(15) + "+" +
           dashes(file) + "+" + dashes(8) + "+" + dashes(21) + "+" + dashes(15) + "+" +
           dashes(message) + "+\n";
}

// The search resumes one byte after a match. That cannot count a dash twice, because its second
// and third bytes do not begin another dash.
std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// Indices are given from zero and shown from one: the current start 2 and channel 3 appear in a
// row as 3 and 4.
ChannelIssue fullIssue(ChannelIssueKind kind, std::string detail = {}) {
    return ChannelIssue(kind, "V1", 0, s_time, 0, "I1", 2, s_time, 3, std::move(detail));
}

// An empty name and time with -1 for both indices stand for a side that is absent; its four cells
// come out blank.
ChannelIssue voltageOnlyIssue(ChannelIssueKind kind) {
    return ChannelIssue(kind, "V1", 0, s_time, 0, "", -1, "", -1, "");
}

// The name width 5 is less than the 12 characters of "current file", so the title sets the width
// of the file columns. The dashes add up to 2 x (12 + 8 + 21 + 15) + 24 = 136, and nine columns
// need ten plus signs.
TEST(ChannelIssueSeparator, EnglishExampleHas136DashesAndTenPlusSigns) {
    const std::string separator = ChannelIssue::tableFooter(AppLanguage::English, 5, 24);
    EXPECT_EQ(separator, englishSeparator(12, 24));
    EXPECT_EQ(occurrences(separator, "—"), 136U);
    EXPECT_EQ(occurrences(separator, "+"), 10U);
    EXPECT_EQ(separator.back(), '\n');
}

// Each width of zero is raised to one dash. The two time columns keep their 21 dashes, as their
// width is not among the arguments.
TEST(ChannelIssueSeparator, ColumnOfWidthZeroStillHasOneCharacter) {
    EXPECT_EQ(ChannelIssue::tableSeparator(0, 0, 0, 0, 0),
              "+—+—+" + dashes(21) + "+—+—+—+" + dashes(21) + "+—+—+\n");
}

TEST(ChannelIssueHeader, EnglishTitlesAreLowerCasedButTheNumberSign) {
    EXPECT_EQ(ChannelIssue::tableHeader(AppLanguage::English, 5, 24),
              englishSeparator(12, 24) +
                  "|current file|start n°|start                |current channel|voltage file|"
                  "start n°|start                |voltage channel|message                 |\n");
}

struct TextCase {
    const char* name;
    ChannelIssue issue;
    std::string text;
};

class ChannelIssueText : public testing::TestWithParam<TextCase> {};

// The detail is appended as it stands, so it has to bring its own leading blank, as " 25.000000%"
// does.
TEST_P(ChannelIssueText, IsTheKindsTextFollowedByTheDetail) {
    EXPECT_EQ(GetParam().issue.text(AppLanguage::English), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChannelIssueText,
    testing::Values(TextCase{"SynchronisedOnCurrent",
                             fullIssue(ChannelIssueKind::synchronisedOnCurrent),
                             "Synchronizing using current wave"},
                    TextCase{"PpsLost", fullIssue(ChannelIssueKind::ppsLost), "Pps lost"},
                    TextCase{"ProcessingError", fullIssue(ChannelIssueKind::processingError),
                             "Error processing channel"},
                    TextCase{"RhoError", fullIssue(ChannelIssueKind::rhoError, " 25.000000%"),
                             "Rho error 25.000000%"},
                    TextCase{"UnknownKindDropsItsDetailToo",
                             fullIssue(static_cast<ChannelIssueKind>(7), " 25.000000%"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    ChannelIssue issue;
    std::string row; // the line after the separator
};

class ChannelIssueRow : public testing::TestWithParam<RowCase> {};

// Each row brings the separator above it, so rows can be joined one after another and only the
// last needs a footer.
TEST_P(ChannelIssueRow, FollowsTheSeparator) {
    EXPECT_EQ(GetParam().issue.tableRow(AppLanguage::English, 5, 24),
              englishSeparator(12, 24) + GetParam().row);
}

// A cell longer than its column is written whole. "Synchronizing using current wave" has 32
// characters in a column of 24 and pushes the last bar to the right, as the longer start time does
// with the cells after it. Callers keep a table aligned by passing the longest name and message as
// widths.
INSTANTIATE_TEST_SUITE_P(
    Sides, ChannelIssueRow,
    testing::Values(
        RowCase{"BothSidesOneBased", fullIssue(ChannelIssueKind::ppsLost),
                "|I1          |3       |02/01/2024 03:04:05.1|4              |V1          |1       "
                "|02/01/2024 03:04:05.1|1              |Pps lost                |\n"},
        RowCase{"NoCurrentChannelGivesFourBlankCells",
                voltageOnlyIssue(ChannelIssueKind::synchronisedOnCurrent),
                "|            |        |                     |               |V1          |1       "
                "|02/01/2024 03:04:05.1|1              |Synchronizing using current wave|\n"},
        RowCase{
            "NoStartsKeepNamesAndCurrentChannel",
            ChannelIssue(ChannelIssueKind::processingError, "V1", -1, "", -1, "I1", -1, "", 3, ""),
            "|I1          |        |                     |4              |V1          |        "
            "|                     |               |Error processing channel|\n"},
        RowCase{"UnknownKindGivesBlankMessage", voltageOnlyIssue(static_cast<ChannelIssueKind>(7)),
                "|            |        |                     |               |V1          |1       "
                "|02/01/2024 03:04:05.1|1              |                        |\n"},
        RowCase{"LongStartTimeIsWrittenWholeAndShiftsTheRow",
                ChannelIssue(ChannelIssueKind::ppsLost, "V1", 0, "02/01/2024 03:04:05.123", 0, "",
                             -1, "", -1, ""),
                "|            |        |                     |               |V1          |1       "
                "|02/01/2024 03:04:05.123|1              |Pps lost                |\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines of a table as the report writes it: header, rows, footer.
std::vector<std::string> tableLines(const std::vector<ChannelIssue>& issues, std::size_t nameWidth,
                                    std::size_t textWidth) {
    std::string table = ChannelIssue::tableHeader(AppLanguage::English, nameWidth, textWidth);
    for (const ChannelIssue& issue : issues) {
        table += issue.tableRow(AppLanguage::English, nameWidth, textWidth);
    }
    table += ChannelIssue::tableFooter(AppLanguage::English, nameWidth, textWidth);
    std::vector<std::string> lines;
    std::istringstream stream(table);
    // std::getline drops the line ends, and the one that closes the footer does not give an empty
    // last line.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The long name is on the voltage side only, yet the current file column widens as well, since one
// name width serves both. The message width 9 is the length of "Rho error".
TEST(ChannelIssueTable, LongNameWidensBothFileColumnsOfEveryLine) {
    const std::vector<ChannelIssue> issues = {ChannelIssue(ChannelIssueKind::ppsLost,
                                                           "Voltage-recorder-17", 0, s_time, 0,
                                                           "I1", 2, s_time, 3, ""),
                                              voltageOnlyIssue(ChannelIssueKind::rhoError)};
    const std::vector<std::string> lines = tableLines(issues, 19, 9);
    // Two lines of header, two for each of the two issues and one of footer make 7. The rows with
    // data are therefore at the indices 3 and 5.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines.front() + "\n", englishSeparator(19, 9));
    // Bar, 19 characters and bar make 21. Cutting by bytes works here because this part of the
    // line is plain ASCII.
    EXPECT_EQ(lines[1].substr(0, 21), "|current file       |");
    EXPECT_NE(lines[3].find("|Voltage-recorder-17|"), std::string::npos);
    EXPECT_NE(lines[5].find("|V1                 |"), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(characterCount(line), characterCount(lines.front())) << line;
    }
}

// "Électrode-Nord" has 14 characters in 15 bytes. "Émetteur" has 8 characters and needs 6 blanks
// to fill the column; padding by bytes would give it one too few.
TEST(ChannelIssueTable, NonAsciiNamesAndTextsStayAlignedInCharacters) {
    const std::vector<ChannelIssue> issues = {ChannelIssue(ChannelIssueKind::rhoError,
                                                           "Électrode-Nord", 4, s_time, 1,
                                                           "Émetteur", 0, s_time, 0, " 31.5°"),
                                              voltageOnlyIssue(ChannelIssueKind::ppsLost)};
    const std::vector<std::string> lines =
        tableLines(issues, characterCount("Électrode-Nord"), characterCount("Rho error 31.5°"));
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_NE(lines[3].find("|Émetteur      |1       |"), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(characterCount(line), characterCount(lines.front())) << line;
    }
}

} // namespace
