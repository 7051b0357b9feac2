/*
 * Fills the roll-along dialog offscreen through its own buttons and grid model, then saves a grab
 * of it as a PNG. The automatic checks go no further than that the file is written and loads again
 * at the dialog's size.
 */
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/rollalong/CreateRollAlong.h"
#include "viewer/document/windows/rollalong/RollAlongFilesCtrl.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the roll-along dialog with three stepped files, for the
// developer to look at once (kept beside the build, never compared pixel by
// pixel).

namespace {

TEST(RollAlongPictures, DialogWithThreeSteppedFiles) {
    offscreenApplication();
    ScriptedPrompt prompt;
    CreateRollAlong dialog(AppLanguage::English, prompt);
    QAbstractItemModel* grid = dialog.getGrid()->model();
    const char* files[] = {"/surveys/line1/spread.vmn", "/surveys/line1/spread_2.vmn",
                           "/surveys/line1/spread_3.vmn"};
    for (const char* file : files) {
        dialog.getAddButton()->click();
        // The file goes to the last row, so each click on Add has to append one row before the
        // name is set.
        grid->setData(grid->index(grid->rowCount() - 1, RollAlongModel::fileColumn), file);
    }
    dialog.getFirstStep()->setText("48");
    dialog.getApplyButton()->click();
    dialog.show();

    const std::filesystem::path folder = ROLL_ALONG_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "RollAlong.png";
    // A failed save ends the test here; otherwise the size check could read a picture left by an
    // earlier run.
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), dialog.size());
}

} // namespace
