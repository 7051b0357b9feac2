/*
 * Compares the complete list of messages, with severity and order, that writeMissingNumbers queues
 * for given gaps. The tests build the gap maps by hand and pass them through written(), which
 * drains the journal, calls the writer and drains it again. In the maps the key true stands for
 * voltage and false for current. A gap is a pair of bounds that are themselves present, so the
 * missing numbers lie strictly between them: {2, 5} means 3 and 4.
 */
#include "batch/core/report/MissingNumbers.h"

#include "batch/core/report/tests/JournalLines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr auto W = Journal::Severity::warning;
constexpr auto E = Journal::Severity::error;
// As the lower bound of a gap this means "before index 0": adding 1 to the largest unsigned value
// wraps to 0, so {s_allOnes, 2} covers the indexes 0 and 1.
constexpr std::uint64_t s_allOnes = std::numeric_limits<std::uint64_t>::max();

// Names devices 1 to 9 "Rx<id>"; any other id cannot be read.
std::string deviceName(std::uint64_t deviceId) {
    if (deviceId == 0 || deviceId > 9) {
        // This text comes back in parentheses in the error line that the test for device 17
        // expects.
        throw std::out_of_range("no device row");
    }
    return "Rx" + std::to_string(deviceId);
}

// Passes deviceName in place of a lookup in a project, so these tests need no project file. The
// first drain drops what earlier tests left, which would otherwise head the returned list.
std::vector<JournalLine> written(const ProjectProcessor::MissingUserSerials& files,
                                 const ProjectProcessor::MissingStarts& starts) {
    drainJournalLines();
    writeMissingNumbers(AppLanguage::English, files, starts, deviceName);
    return drainJournalLines();
}

TEST(MissingNumbers, FileNumberGapsShowOneNumberOrARange) {
    // Voltage is listed first here, yet current is expected first, because false sorts before
    // true. {0, 2} leaves the single number 1, while {2, 5} and {6, 9} leave the ranges 3 - 4 and
    // 7 - 8.
    const ProjectProcessor::MissingUserSerials files = {{true, {{2, 5}, {6, 9}}},
                                                        {false, {{0, 2}}}};
    const std::vector<JournalLine> expected = {{W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing files numbers current file : \n"},
                                               {W, "    •  1\n"},
                                               {W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing files numbers voltage file : \n"},
                                               {W, "    •  3 - 4\n"},
                                               {W, "    •  7 - 8\n"}};
    EXPECT_EQ(written(files, {}), expected);
}

TEST(MissingNumbers, FileNumbersAtTheTopOfTheirRange) {
    // 65535 is the largest 16-bit number, so the bounds reach the end of that range without
    // wrapping. The higher gap is given first but comes out last: {1, 65533} gives 2 - 65532, then
    // {65533, 65535} gives 65534.
    const ProjectProcessor::MissingUserSerials files = {{true, {{65533, 65535}, {1, 65533}}}};
    const std::vector<JournalLine> expected = {{W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing files numbers voltage file : \n"},
                                               {W, "    •  2 - 65532\n"},
                                               {W, "    •  65534\n"}};
    EXPECT_EQ(written(files, {}), expected);
}

TEST(MissingNumbers, StartGapsShowStartsCountedFromOne) {
    // Device 3 lacks the index 2 (shown 3), and its first start has index 2,
    // so the indexes 0 and 1 (shown 1 - 2) are missing before it.
    const ProjectProcessor::MissingStarts starts = {
        {false, {{3, {{1, 3}, {s_allOnes, 2}}}}}, {true, {{4, {{s_allOnes, 1}}}, {5, {{10, 20}}}}}};
    // Gaps are ordered by their lower bound, so the one before the first start, whose lower bound
    // is the largest value, comes after {1, 3}. For device 5, {10, 20} lacks the indexes 11 to 19,
    // shown as 12 - 20.
    const std::vector<JournalLine> expected = {{W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing starts numbers current file : \n"},
                                               {W, "    •  Device Rx3 : \n"},
                                               {W, "        •  3\n"},
                                               {W, "        •  1 - 2\n"},
                                               {W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing starts numbers voltage file : \n"},
                                               {W, "    •  Device Rx4 : \n"},
                                               {W, "        •  1\n"},
                                               {W, "    •  Device Rx5 : \n"},
                                               {W, "        •  12 - 20\n"}};
    EXPECT_EQ(written({}, starts), expected);
}

// Id 17 makes deviceName throw. The exception must not end the report: an error line is queued
// ahead of the device's own line, which then falls back to the id, and the gap still follows
// (index 1, shown as 2).
TEST(MissingNumbers, DeviceThatCannotBeReadIsNamedById) {
    const ProjectProcessor::MissingStarts starts = {{true, {{17, {{0, 2}}}}}};
    const std::vector<JournalLine> expected = {{W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing starts numbers voltage file : \n"},
                                               {E, "Fail get device id 17 (no device row)\n"},
                                               {W, "    •  Device id 17 : \n"},
                                               {W, "        •  2\n"}};
    EXPECT_EQ(written({}, starts), expected);
}

TEST(MissingNumbers, FilesComeBeforeStarts) {
    const ProjectProcessor::MissingUserSerials files = {{true, {{0, 2}}}};
    const ProjectProcessor::MissingStarts starts = {{false, {{1, {{0, 2}}}}}};
    const std::vector<JournalLine> lines = written(files, starts);
    // Four lines for the files (two blank, heading, gap) and five for the starts (two blank,
    // heading, device, gap). The check is fatal on failure, so the indexes 2 and 6 below cannot
    // run past the end.
    ASSERT_EQ(lines.size(), 9U);
    // Voltage precedes current here: the order of files and starts outranks the order of the two
    // kinds, which holds only inside each part.
    EXPECT_EQ(lines[2].second, "Missing files numbers voltage file : \n");
    EXPECT_EQ(lines[6].second, "Missing starts numbers current file : \n");
}

TEST(MissingNumbers, NothingWithoutGaps) {
    EXPECT_TRUE(written({}, {}).empty());
}

// Devices and kinds that are complete are not listed: no heading stands
// without a gap under it.
TEST(MissingNumbers, OnlyDevicesWithGapsAreListed) {
    // An entry with an empty gap list counts as complete, just like an absent one. The kind false
    // has entries in both maps but no gap, so neither of its headings may appear, and device 4
    // must leave no line above device 5.
    const ProjectProcessor::MissingUserSerials files = {{false, {}}};
    const ProjectProcessor::MissingStarts starts = {{false, {{3, {}}}},
                                                    {true, {{4, {}}, {5, {{10, 20}}}}}};
    const std::vector<JournalLine> expected = {{W, "\n"},
                                               {W, "\n"},
                                               {W, "Missing starts numbers voltage file : \n"},
                                               {W, "    •  Device Rx5 : \n"},
                                               {W, "        •  12 - 20\n"}};
    EXPECT_EQ(written(files, starts), expected);
}

TEST(MissingNumbers, NothingWithoutProcessor) {
    drainJournalLines();
    // This overload takes a processor and a project instead of ready maps. With both null it must
    // return without queuing even the blank lines that precede a heading.
    writeMissingNumbers(AppLanguage::English, nullptr, nullptr);
    EXPECT_TRUE(drainJournalLines().empty());
}

} // namespace
