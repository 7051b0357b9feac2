#include "batch/windows/runwindow/tests/LogViewRun.h"

#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the run window at the end of a run, for the developer to look
// at once (kept beside the build, never compared pixel by pixel).

namespace {

using RunWindowPictures = runwindowtests::LogViewRunTest;

TEST_F(RunWindowPictures, RunWindowAtTheEndOfARun) {
    generateSurvey();
    const std::unique_ptr<LogView> view = makeView();
    runToEndIn(*view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const std::filesystem::path folder = RUN_WINDOW_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "RunWindowEnded.png";
    ASSERT_TRUE(view->grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), view->size());
}

} // namespace
