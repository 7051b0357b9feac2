/*
 * Tests the modal dialogs through the calls that the document makes. Each run blocks in exec(), so
 * a test first schedules its answer with whenShown, then calls the run function and checks what it
 * returned. The scripted prompt records what the dialogs tell or ask the user.
 */
#include "viewer/document/windows/addfiles/WindowDocumentDialogs.h"

#include "projectstore/project/imports/RollAlong.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/addfiles/AddFileDialog.h"
#include "viewer/document/windows/rollalong/CreateRollAlong.h"
#include "viewer/document/windows/rollalong/RollAlongFilesCtrl.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WindowDocumentDialogsTest : public testing::Test {
protected:
    void SetUp() override { offscreenApplication(); }

    // Once the next modal dialog runs, hands it to answer; a dialog that the
    // answer left open is cancelled, so that no test waits for a user.
    template <typename Dialog> void whenShown(std::function<void(Dialog&)> answer) {
        // The zero timer fires only when an event loop runs, which here is the loop inside exec();
        // whenShown must therefore come before the run function. The answer is captured by value
        // because whenShown has returned by then.
        QTimer::singleShot(0, [answer] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog)
                answer(*dialog);
            else
                ADD_FAILURE() << "the modal dialog is not the one expected";
            // Applies to a dialog of the wrong type too, since exec() would otherwise never
            // return.
            if (modal && modal->isVisible())
                qobject_cast<QDialog*>(modal)->reject();
        });
    }

    // Needs a dialog with a button box that contains the given standard button.
    static void press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
        dialog.findChild<QDialogButtonBox*>()->button(which)->click();
    }

    ApplicationState app;
    ScriptedPrompt prompt;
    // Holds references to app and prompt, so it stays declared after them.
    WindowDocumentDialogs dialogs{app, prompt};
};

TEST_F(WindowDocumentDialogsTest, AddFileDialogAnswersTheButtonPressedAndNothingForIgnore) {
    // Collects which button was the default in each of the first two runs: true, then false. The
    // answers are the opposite of the start choices, so neither can be a mere echo.
    std::vector<bool> startedFromFolder;
    whenShown<AddFileDialog>([&](AddFileDialog& dialog) {
        startedFromFolder.push_back(dialog.getFolderButton()->isDefault());
        dialog.getFilesButton()->click();
    });
    EXPECT_EQ(dialogs.runAddFileDialog(true), std::optional<bool>(false));

    whenShown<AddFileDialog>([&](AddFileDialog& dialog) {
        startedFromFolder.push_back(dialog.getFolderButton()->isDefault());
        dialog.getFolderButton()->click();
    });
    EXPECT_EQ(dialogs.runAddFileDialog(false), std::optional<bool>(true));

    whenShown<AddFileDialog>([](AddFileDialog& dialog) { dialog.getIgnoreButton()->click(); });
    EXPECT_EQ(dialogs.runAddFileDialog(true), std::nullopt);
    EXPECT_EQ(startedFromFolder, (std::vector<bool>{true, false}));
}

TEST_F(WindowDocumentDialogsTest, RollAlongDialogGivesTheRecordsAtOkAndNothingAtCancel) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "line1.vmn").string();
    std::ofstream(path) << "x";

    whenShown<CreateRollAlong>([&](CreateRollAlong& dialog) {
        dialog.getAddButton()->click();
        QAbstractItemModel* grid = dialog.getGrid()->model();
        // Only the file column is filled, which is why X is expected to be 0 below.
        grid->setData(grid->index(0, RollAlongModel::fileColumn), QString::fromStdString(path));
        press(dialog, QDialogButtonBox::Ok);
    });
    const auto records = dialogs.runRollAlongDialog();
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1U);
    EXPECT_EQ(records->front().getFile(), path);
    EXPECT_EQ(records->front().getX(), 0.0);

    whenShown<CreateRollAlong>([&](CreateRollAlong& dialog) {
        // A row is added before Cancel to show that entered rows are dropped as well.
        dialog.getAddButton()->click();
        press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialogs.runRollAlongDialog(), std::nullopt);
    // Covers both runs, the accepted one and the cancelled one.
    EXPECT_TRUE(prompt.asked.empty());
}

// OK without a row brings a message and leaves the dialog visible. The clean-up in whenShown then
// rejects it, hence the empty result.
TEST_F(WindowDocumentDialogsTest, RefusedOkKeepsTheRollAlongDialogOpen) {
    bool stillOpen = false;
    whenShown<CreateRollAlong>([&](CreateRollAlong& dialog) {
        press(dialog, QDialogButtonBox::Ok);
        stillOpen = dialog.isVisible();
    });
    EXPECT_EQ(dialogs.runRollAlongDialog(), std::nullopt);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"You must enter files"});
}

} // namespace
