/*
 * Runs the two start time corrections, onChangeDateIab and onChangeDateVmn, against a survey
 * project and checks what reaches the project file, the journal and the selectors. A test scripts
 * the dialog first: answers holds the OK or Cancel, editDate the change to the date fields. It
 * then calls the command and compares the recorded titles, refills and journal lines. The stored
 * time is checked last, because reading it closes the document the command worked on.
 */
#include "viewer/shell/commands/processing/StartTimeCorrection.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/shell/commands/processing/tests/ProcessingCommandsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace processingcommands;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Field = ChangeDateModel::Field;

// The survey's pair selected; each test edits the start of one side.
class StartTimeCorrectionTest : public ProcessingCommandsTest {
protected:
    // The start times are read here, before a command runs, because a correction changes the
    // stored value and the tests need the old one to compute what they expect.
    StartTimeCorrectionTest() {
        selectSurveyPair();
        iStart = startOf(*document->getCurrentBareIChannel());
        vStart = startOf(*document->getCurrentBareVChannel());
        iTime = startTime(iStart);
        vTime = startTime(vStart);
    }

    static std::uint64_t startOf(const ProjectBareIV_Channel& channel) {
        return channel.getProjectBareDeviceStatus()->ID;
    }

    // Read from the file: the document is closed and the project opened
    // again.
    HighPrecisionTime storedStartTime(std::uint64_t start) {
        // The context's pointer is cleared before the document it points to is destroyed.
        // Afterwards project() and the commands have no document left, so a test calls this once,
        // as its last step.
        commands.document = nullptr;
        document.reset();
        ProjectFile reopened((context.folder() / "survey.h5").string(), false);
        return reopened.getProjectBareStatus(start)->getStartTime();
    }

    HighPrecisionTime startTime(std::uint64_t start) {
        return project().getProjectBareStatus(start)->getStartTime();
    }

    std::uint64_t iStart = 0;
    std::uint64_t vStart = 0;
    HighPrecisionTime iTime;
    HighPrecisionTime vTime;
};

TEST_F(StartTimeCorrectionTest, AnHourLaterMovesTheIStartForwardAndRefillsTheISelector) {
    dialogs.answers = {true};
    dialogs.editDate = [](ChangeDateModel& model) {
        // The field holds text, so the new hour is computed as a number and written back. One hour
        // more must come out as 3600 s in the file.
        model.setText(Field::Hour, std::to_string(std::stoi(model.text(Field::Hour)) + 1));
    };

    onChangeDateIab(commands);

    EXPECT_THAT(dialogs.changeDateTitles, ElementsAre("Change I date"));
    EXPECT_THAT(drainJournal(Journal::Severity::event), Contains("Change date I\n"));
    // ElementsAre matches the whole list, so this also shows that the V selector was not refilled.
    EXPECT_THAT(childFrame.calls, ElementsAre("fillIComboBox -1 -1 -1 true"));
    EXPECT_EQ(storedStartTime(iStart), iTime + 3600 * HighPrecisionTime::s_second);
}

TEST_F(StartTimeCorrectionTest, EarlierMillisecondsMoveTheVStartBackward) {
    dialogs.answers = {true};
    dialogs.editDate = [](ChangeDateModel& model) {
        model.setText(Field::Second, std::to_string(std::stoi(model.text(Field::Second)) - 2));
    };

    onChangeDateVmn(commands);

    EXPECT_THAT(dialogs.changeDateTitles, ElementsAre("Change V date"));
    EXPECT_THAT(childFrame.calls, ElementsAre("fillVComboBox -1 -1 -1 true"));
    EXPECT_EQ(storedStartTime(vStart), vTime - 2 * HighPrecisionTime::s_second);
}

// OK without an edit: a zero shift, saved all the same, and the refill.
TEST_F(StartTimeCorrectionTest, AnUneditedOkKeepsTheStartTime) {
    dialogs.answers = {true};
    onChangeDateIab(commands);
    EXPECT_THAT(childFrame.calls, ElementsAre("fillIComboBox -1 -1 -1 true"));
    EXPECT_EQ(storedStartTime(iStart), iTime);
}

TEST_F(StartTimeCorrectionTest, CancelChangesNothing) {
    dialogs.answers = {false};
    dialogs.editDate = [](ChangeDateModel& model) { model.setText(Field::Minute, "0"); };
    onChangeDateVmn(commands);
    EXPECT_THAT(childFrame.calls, IsEmpty());
    EXPECT_THAT(drainJournal(Journal::Severity::event), IsEmpty());
    EXPECT_EQ(storedStartTime(vStart), vTime);
}

TEST_F(StartTimeCorrectionTest, NoDialogWithoutAChannelOfThatSide) {
    document->currentIChannel = COmbrel2Doc::none;
    onChangeDateIab(commands);
    withoutDocument();
    onChangeDateVmn(commands);
    EXPECT_THAT(dialogs.changeDateTitles, IsEmpty());
}

// The shift is saved before the refill: a failing refill is logged and
// the shift stays.
TEST_F(StartTimeCorrectionTest, AFailedRefillIsLoggedAfterTheShiftWasSaved) {
    childFrame.failRefills = true;
    dialogs.answers = {true};
    dialogs.editDate = [](ChangeDateModel& model) {
        model.setText(Field::Second, std::to_string(std::stoi(model.text(Field::Second)) + 1));
    };

    onChangeDateVmn(commands);

    EXPECT_THAT(drainJournal(Journal::Severity::error),
                Contains("CMainFrame::OnChangeDateVmn : the selector is gone\n"));
    EXPECT_EQ(storedStartTime(vStart), vTime + HighPrecisionTime::s_second);
}

} // namespace
