/*
 * Runs the report functions on project files built for each test, not on hand-made maps.
 * RowProject writes devices and their starts into a file in a temporary folder, a ProjectProcessor
 * is then created on that file, and checkOverlap pairs current and voltage starts where the test
 * needs matches. The results are read either from the returned totals or from the journal, which
 * is drained just before the call under test so that messages from building the project do not mix
 * in.
 */
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/report/EndReport.h"
#include "batch/core/report/MissingNumbers.h"
#include "batch/core/report/RunCounts.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The second that all start times count from, so that the tests can give small offsets such as 0
// and 100.
constexpr std::int64_t s_epoch = 1'700'000'000;

// A project built row by row: devices with four electrodes each, and starts
// of one-millisecond samples whose channels are I or V.
class RowProject {
public:
    // Returns the id of the new row, which addStart expects, not the serial number. The electrode
    // ids are kept in the order of their numbers 1 to 4, because addStart picks them by position.
    std::uint64_t addDevice(std::uint16_t serial) {
        const std::uint64_t device = m_project->addDevice(serial);
        for (std::uint64_t number = 1; number <= 4; ++number) {
            m_electrodes[device].push_back(
                m_project->addElectrode({.deviceID = device, .raw_num = number}));
        }
        return device;
    }

    // A start of `samples` samples from s_epoch + `second`.
    void addStart(std::uint64_t device, std::uint64_t startIndex, std::int64_t second,
                  std::uint64_t samples, bool isV, const std::vector<std::uint64_t>& channels) {
        // A sample lasts 1 000 000 ns, one millisecond, so 2000 samples cover two seconds.
        // Together with the offset in `second` this decides which starts overlap.
        const std::uint64_t status = m_project->addStatus({.deviceID = device,
                                                           .startIndex = startIndex,
                                                           .start_time_s = s_epoch + second,
                                                           .sample_time_ns = 1'000'000,
                                                           .n_sample = samples});
        objecttests::StartSeries series{.pps = std::vector<bool>(samples, false),
                                        .channels = channels};
        // The device must come from addDevice. For an unknown id the map would create an empty
        // list, and the element accesses below would read outside it.
        const std::vector<std::uint64_t>& electrodes = m_electrodes[device];
        for (const std::uint64_t channel : channels) {
            // The four electrodes serve as A, B, M and N in the order they were added, and every
            // channel of a start gets the same four and the same type.
            m_project->addChannel({.statusID = status,
                                   .channelIndex = channel,
                                   .AID = electrodes[0],
                                   .BID = electrodes[1],
                                   .MID = electrodes[2],
                                   .NID = electrodes[3],
                                   .type = isV ? Channel_Data_t::V : Channel_Data_t::I});
            // A constant signal without overload is enough, since these tests look at rows, times
            // and counts. Each series has exactly as many entries as the n_sample of the status
            // row.
            series.samples[channel] = std::vector<double>(samples, 1.0);
            series.overloads[channel] = std::vector<bool>(samples, false);
        }
        // Written once, after the loop, when the series holds the data of all channels.
        m_project->writeSeries(status, series);
    }

    std::shared_ptr<ProjectFile> file() const { return m_project; }

private:
    // Stands before m_project, which builds its file path from it. It is also destroyed after
    // m_project, so the folder outlasts this object's hold on the file.
    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<objecttests::ProjectProbe> m_project =
        std::make_shared<objecttests::ProjectProbe>((m_folder.path() / "line1.h5").string(), false);
    std::map<std::uint64_t, std::vector<std::uint64_t>> m_electrodes;
};

TEST(ChannelTotals, MatchedStartsPlusUnmatchedChannels) {
    RowProject project;
    const std::uint64_t tx = project.addDevice(1);
    const std::uint64_t rx = project.addDevice(2);
    project.addStart(tx, 0, 0, 2000, false, {0});
    // Covers seconds 0 to 1, inside the current start's 0 to 2. Its three channels add only one to
    // the voltage total, because a matched start counts once.
    project.addStart(rx, 0, 0, 1000, true, {1, 2, 3}); // overlaps the I start
    // Begins at second 100, long after the current start has ended, so its two channels are
    // counted one by one: 1 + 2 = 3.
    project.addStart(rx, 1, 100, 1000, true, {1, 2});  // overlaps nothing
    ProjectProcessor processor(project.file());
    processor.checkOverlap();
    // One I channel and one V start matched; two V channels unmatched.
    const ChannelTotals totals = countChannels(processor, project.file());
    EXPECT_EQ(totals.current, 1);
    EXPECT_EQ(totals.voltage, 3);
}

// With no current start nothing can match, and the total is the plain number of channels: 3 + 2 =
// 5.
TEST(ChannelTotals, WithoutIChannelsEveryVChannelCounts) {
    RowProject project;
    const std::uint64_t rx = project.addDevice(2);
    project.addStart(rx, 0, 0, 1000, true, {1, 2, 3});
    project.addStart(rx, 1, 100, 1000, true, {1, 2});
    ProjectProcessor processor(project.file());
    processor.checkOverlap();
    const ChannelTotals totals = countChannels(processor, project.file());
    EXPECT_EQ(totals.current, 0);
    EXPECT_EQ(totals.voltage, 5);
}

// The opposite case is not symmetrical: a current channel without any voltage start to match is
// not counted, so both totals stay at 0.
TEST(ChannelTotals, WithoutVChannelsOnlyTheMatchesCount) {
    RowProject project;
    const std::uint64_t tx = project.addDevice(1);
    project.addStart(tx, 0, 0, 1000, false, {0});
    ProjectProcessor processor(project.file());
    processor.checkOverlap();
    const ChannelTotals totals = countChannels(processor, project.file());
    EXPECT_EQ(totals.current, 0);
    EXPECT_EQ(totals.voltage, 0);
}

TEST(MissingNumbersOfAProject, NamesTheDeviceOfAStartGap) {
    RowProject project;
    const std::uint64_t rx = project.addDevice(2);
    project.addStart(rx, 0, 0, 1000, true, {1});
    // Index 3 follows index 0, which leaves the indexes 1 and 2 missing.
    project.addStart(rx, 3, 100, 1000, true, {1});
    ProjectProcessor processor(project.file());
    drainJournal();
    writeMissingNumbers(AppLanguage::English, &processor, project.file());
    const std::vector<std::string> lines = drainJournal(Journal::Severity::warning);
    // Searches for the device line instead of fixing its position, so other warnings may come
    // before it. The name is the serial 2 in its padded form.
    const auto deviceLine = std::find(lines.begin(), lines.end(), "    •  Device 00000-00002 : \n");
    ASSERT_NE(deviceLine, lines.end());
    // Both end checks are fatal on failure, so the dereference below happens only when a line
    // follows the device line.
    ASSERT_NE(deviceLine + 1, lines.end());
    EXPECT_EQ(*(deviceLine + 1), "        •  2 - 3\n"); // indexes 1 and 2, counted from 1
}

TEST(EndReportOfAProject, WarningsErrorsCountsThenClosingLines) {
    RowProject project;
    const std::uint64_t tx = project.addDevice(1);
    const std::uint64_t rx = project.addDevice(2);
    project.addStart(tx, 0, 0, 2000, false, {0});
    project.addStart(rx, 0, 0, 1000, true, {1, 2});
    ProjectProcessor processor(project.file());
    processor.checkOverlap();
    // Filled by hand, since no processing runs here. One warning and one error are enough to make
    // both tables appear, each with a single row.
    RunTally tally;
    tally.m_nbVStarts = 1;
    tally.m_nbResults = 2;
    tally.addCurrentDeviceName("00000-00001");
    tally.addWarning(ChannelIssue(ChannelIssueKind::ppsLost, "00000-00002", 0, "t", 1,
                                  "00000-00001", 0, "t", 0, ""));
    tally.addError(ChannelIssue(ChannelIssueKind::processingError, "00000-00002", 0, "t", 2,
                                "00000-00001", 0, "t", 0, ""));
    // Needed because the whole queue is compared below, whatever the severity.
    drainJournal();
    // 3725 seconds are 3600 + 120 + 5, which the last line shows as 1 h 2 min 5 s.
    writeEndReport(AppLanguage::English, tally, processor, project.file(), 3725);

    // The first line of each message; "+" for the separator lines that
    // open every table message.
    std::vector<std::string> heads;
    for (const std::string& message : drainJournal()) {
        // Without a line break find returns npos and substr then keeps the whole message. A
        // message that is only a line break gives an empty head.
        const std::string head = message.substr(0, message.find('\n'));
        // Reduces table messages to a mark, so that column widths and cell text do not matter and
        // only their number and place are checked.
        heads.push_back(head.starts_with("+—") ? "+" : head);
    }
    const std::string rule(74, '-');
    // Pins the order of the report: the warning table, the error table, then the counts between
    // two rules, and the process time last. A blank message precedes each table title, and each
    // table takes three messages.
    const std::vector<std::string> expected = {"",
                                               "Warnings : ",
                                               "+", // separator and header
                                               "+", // separator and row
                                               "+", // footer
                                               "",
                                               "Errors : ",
                                               "+",
                                               "+",
                                               "+",
                                               rule,
                                               "Number injections points : 1",
                                               "Number devices receiver : 1",
                                               "Number channels receiver : 1",
                                               "Number total measures : 2",
                                               "Voltage traited points : 1 (100.00%)",
                                               "Current traited points : 1 (100.00%)",
                                               "Problem with PPS : 0 (0%)",
                                               "Number Rho < 0 : 0 (0.00%)",
                                               "Number M < 0 : 0 (0.00%)",
                                               "Not traited points : 0 (0.00%)",
                                               rule,
                                               "Duvid ended, process time : 1 h 2 min 5 s"};
    EXPECT_EQ(heads, expected);
}

} // namespace
