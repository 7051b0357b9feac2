#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "viewer/document/timecorrection/StartCheckTree.h"
#include "viewer/document/timecorrection/tests/SurveyStarts.h"

#include <vector>

namespace {

using Channel = Channel_Data_t;

// Device rows give the device name and the other rows the start label, in row order, so one list
// shows both nesting and order.
std::vector<std::string> labels(const StartListModel& rows) {
    std::vector<std::string> texts;
    for (long row = 0; row < rows.rowCount(); ++row) {
        texts.push_back(rows.isDeviceRow(row) ? rows.row(row).deviceName
                                              : rows.row(row).startLabel);
    }
    return texts;
}

class StartCheckTreeFillTest : public SurveyStartsTest {
protected:
    StartCheckTreeFillTest() { openSurvey(3600); }

    SynchronousProgressRunner runner;
};

// The survey's first I start begins at 1'700'000'000 s (2023-11-14 22:13:20
// UTC), shown one hour ahead on the I device's clock; each device's second
// start begins 120 s after its first.
TEST_F(StartCheckTreeFillTest, ListsEveryStartOnItsDeviceClock) {
    const StartCheckTree tree =
        StartCheckTree::fillInProgressWindow(*project, AppLanguage::English, runner);
    ASSERT_EQ(tree.groups().size(), 2u);
    const StartCheckTree::Group& current = tree.groups().at(Channel::I);
    const StartCheckTree::Group& voltage = tree.groups().at(Channel::V);
    EXPECT_EQ(current.title, "Current");
    EXPECT_EQ(voltage.title, "Voltage");
    EXPECT_EQ(current.projectPath, path.string());
    EXPECT_EQ(voltage.projectPath, path.string());
    EXPECT_EQ(labels(current.rows),
              (std::vector<std::string>{iDevice, "Start (n°1) 2023-11-14 23:13:20.000",
                                        "Start (n°2) 2023-11-14 23:15:20.000"}));
    EXPECT_EQ(labels(voltage.rows),
              (std::vector<std::string>{vDevice, "Start (n°1) 2023-11-14 22:13:20.000",
                                        "Start (n°2) 2023-11-14 22:15:20.000"}));
    EXPECT_EQ(tree.groupCheck(Channel::I), StartListModel::checked);
    EXPECT_EQ(tree.groupCheck(Channel::V), StartListModel::checked);
}

TEST_F(StartCheckTreeFillTest, RecordsOfTheCheckedStartsCarryTheirIds) {
    const StartCheckTree tree =
        StartCheckTree::fillInProgressWindow(*project, AppLanguage::English, runner);
    for (const Channel kind : {Channel::I, Channel::V}) {
        const StartsByFile starts = tree.listCheckedStarts(kind);
        ASSERT_EQ(starts.size(), 1u);
        const std::vector<Paths>& records = starts.at(path.string());
        ASSERT_EQ(records.size(), 2u);
        // The records follow the order of the starts. getStart counts from 0, although the label
        // of the same start reads n°1.
        for (std::uint64_t index = 0; index < 2; ++index) {
            SCOPED_TRACE(testing::Message() << "start " << index);
            EXPECT_EQ(records[index].getName(), kind == Channel::I ? iDevice : vDevice);
            EXPECT_EQ(records[index].getStart(), static_cast<std::int32_t>(index));
            EXPECT_EQ(records[index].getStatusId(), statusId(kind, index));
        }
    }
}

TEST_F(StartCheckTreeFillTest, ProgressWindowStepsOncePerStart) {
    // The returned tree is dropped: the runner has kept what is checked here.
    StartCheckTree::fillInProgressWindow(*project, AppLanguage::English, runner);
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_EQ(runner.requests[0].title, "Please wait...");
    EXPECT_EQ(runner.requests[0].barCount, 1u);
    EXPECT_EQ(runner.requests[0].cancelText, "Cancel");
    const RecordedProgressWindow::Bar& bar = runner.windows.at(0).bars.at(0);
    EXPECT_EQ(bar.text, "Initialisation window");
    EXPECT_EQ(bar.min, 0);
    // Two devices with two starts each give 4 steps.
    EXPECT_EQ(bar.max, 4);
    EXPECT_EQ(bar.pos, 4);
    EXPECT_EQ(runner.windows[0].finishCode, ProgressWindow::doneResult);
}

TEST_F(StartCheckTreeFillTest, CancelLeavesTheTreeComplete) {
    // Cancelling after one move shows in the finish code alone. Both groups still hold two starts,
    // so the fill must run to its end whatever the window reports; a partial tree would leave
    // starts out of a correction.
    runner.cancelAfterMoves = 1;
    const StartCheckTree tree =
        StartCheckTree::fillInProgressWindow(*project, AppLanguage::English, runner);
    EXPECT_EQ(runner.windows.at(0).finishCode, ProgressWindow::cancelledResult);
    EXPECT_EQ(tree.groups().at(Channel::I).starts.size(), 2u);
    EXPECT_EQ(tree.groups().at(Channel::V).starts.size(), 2u);
}

} // namespace
