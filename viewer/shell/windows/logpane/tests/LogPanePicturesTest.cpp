/*
 * Fills a log pane with one line from each of eight journal streams, grabs it as a PNG and prints
 * the path for a person to open. The target folder is fixed at compile time by
 * LOG_PANE_PICTURES_DIR. The checks cover only that the picture was saved and has the size of the
 * pane.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/windows/logpane/LogView.h"

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the log pane with a message of every severity, for the
// developer to look at once (kept beside the build, never compared pixel by
// pixel).

namespace {

TEST(LogPanePictures, PaneWithAMessageOfEverySeverity) {
    offscreenApplication();
    const testsupport::TemporaryDirectory config;
    // Must come before the pane, whose constructor already opens the log file.
    const testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
    drainJournal();
    LogView view(AppLanguage::English);
    view.setWindowTitle("Logger");
    view.resize(560, 260);
    Journal::success() << "Project saved" << std::endl;
    Journal::info() << "Opening /home/user/surveys/demo.h5" << std::endl;
    Journal::warning() << "abc" << std::endl;
    Journal::debug() << "3 channels selected" << std::endl;
    Journal::error() << "Cannot read the recording file" << std::endl;
    Journal::event() << "Synchronisation started" << std::endl;
    Journal::timer() << "Fit done in 412 ms" << std::endl;
    Journal::file() << "Wrote export.csv" << std::endl;
    // Called directly, since no event loop runs here to fire the timer.
    view.OnTimer();

    const std::filesystem::path folder = LOG_PANE_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "LogPane.png";
    ASSERT_TRUE(view.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    // Reading the file back makes an undecodable picture fail, as its size would be empty.
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), view.size());
}

} // namespace
