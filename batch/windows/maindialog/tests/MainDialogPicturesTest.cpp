/*
 * Renders the main dialog offscreen with a handful of nearly empty input files and saves the
 * picture as BatchDlg.png in MAIN_DIALOG_PICTURES_DIR. The test checks only that the image could
 * be written; how the dialog looks is left to whoever opens the picture.
 */
#include "batch/windows/maindialog/BatchDlg.h"
#include "batch/windows/maindialog/InputTreeView.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class NoWindows : public MainDialogWindows {
public:
    void runModally(const RunRequest&, QWidget&) override {}
    std::unique_ptr<SettingsWindow> createSettings(ProcessingSetup&, QWidget&) override {
        return nullptr;
    }
};

// The main dialog with a filled tree, one item unchecked, for a look.
TEST(MainDialogPicture, FilledTree) {
    QApplication& application = offscreenApplication();
    testsupport::TemporaryDirectory folder;
    // Has to be in place before the session starts, so that the configuration of the user who runs
    // the test cannot change the picture.
    testsupport::ScopedEnvironment config{"XDG_CONFIG_HOME", folder.path().string()};
    fs::create_directories(folder.path() / "survey");
    for (const char* name :
         {"in3-77@231114_221320.iab", "in3-77@231115_101500.irw", "vp4-78@231114_221320.vmn",
          "vp5-79@231114_221320.vmn", "vp8-81@231115_221320.vrw", "line1.tmq"})
        std::ofstream(folder.path() / "survey" / name).put('\n');
    BatchSession session = startBatchSession(
        {(folder.path() / "survey").string(), "-p", (folder.path() / "survey.h5").string()});
    NoWindows windows;
    BatchDlg dialog(session, windows);
    auto& view = *dialog.findChild<InputTreeView*>();
    view.expandAll();
    // The first branch needs at least two files here, since child(1) of a shorter branch is null.
    view.topLevelItem(0)->child(1)->setCheckState(0, Qt::Unchecked);
    dialog.show();
    // Delivers the pending show and layout events, so that grab takes the dialog in its final
    // layout.
    application.processEvents();

    const fs::path pictures = MAIN_DIALOG_PICTURES_DIR;
    fs::create_directories(pictures);
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString((pictures / "BatchDlg.png").string())));
}

} // namespace
