/*
 * Drives the add-file dialog with simulated mouse and key events, then checks its result code and
 * the choice it reports. A separate test covers the default button, the captions and the missing
 * title.
 */
#include "viewer/document/windows/addfiles/AddFileDialog.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class Press { Files, Folder, Ignore, Escape };

// A start choice, a press, and what must come of them.
struct Choice {
    const char* name;
    bool startFromFolder;
    Press press;
    int result;
    bool fromFolder; // what the dialog answers afterwards
};

class AddFileDialogChoiceTest : public testing::TestWithParam<Choice> {
protected:
    // Widgets need an application object before the first of them is created.
    void SetUp() override { offscreenApplication(); }
};

TEST_P(AddFileDialogChoiceTest, EndsWithTheChoiceOfTheButtonPressed) {
    const Choice& choice = GetParam();
    AddFileDialog dialog(choice.startFromFolder);
    dialog.show();
    dialog.activateWindow();
    // Input is sent only once the window is active; otherwise the case stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    switch (choice.press) {
    case Press::Files:
        QTest::mouseClick(dialog.getFilesButton(), Qt::LeftButton);
        break;
    case Press::Folder:
        QTest::mouseClick(dialog.getFolderButton(), Qt::LeftButton);
        break;
    case Press::Ignore:
        QTest::mouseClick(dialog.getIgnoreButton(), Qt::LeftButton);
        break;
    case Press::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), choice.result);
    // Ignore and Escape leave the constructor's choice in place, so this must equal
    // startFromFolder for them.
    EXPECT_EQ(dialog.fromFolder(), choice.fromFolder);
}

// The first two cases press the button opposite to the start choice, which shows that the answer
// comes from the press.
INSTANTIATE_TEST_SUITE_P(
    Presses, AddFileDialogChoiceTest,
    testing::Values(Choice{"FilesAfterFolderStart", true, Press::Files, QDialog::Accepted, false},
                    Choice{"FolderAfterFilesStart", false, Press::Folder, QDialog::Accepted, true},
                    Choice{"FolderAfterFolderStart", true, Press::Folder, QDialog::Accepted, true},
                    Choice{"IgnoreKeepsTheStart", true, Press::Ignore, QDialog::Rejected, true},
                    Choice{"EscapeKeepsTheStart", false, Press::Escape, QDialog::Rejected, false}),
    [](const testing::TestParamInfo<Choice>& info) { return info.param.name; });

TEST(AddFileDialog, TheStartChoiceIsTheDefaultButtonWithoutCaption) {
    // This test has no fixture, so it sets up the application itself.
    offscreenApplication();
    for (const bool fromFolder : {false, true}) {
        // Names the loop's value in a failure message.
        SCOPED_TRACE(fromFolder);
        AddFileDialog dialog(fromFolder);
        EXPECT_EQ(dialog.getFolderButton()->isDefault(), fromFolder);
        EXPECT_EQ(dialog.getFilesButton()->isDefault(), !fromFolder);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowTitleHint);
        EXPECT_EQ(dialog.getFilesButton()->text(), QStringLiteral("Add files"));
        EXPECT_EQ(dialog.getFolderButton()->text(), QStringLiteral("Add files from folder"));
        EXPECT_EQ(dialog.getIgnoreButton()->text(), QStringLiteral("Ignore"));
    }
}

} // namespace
