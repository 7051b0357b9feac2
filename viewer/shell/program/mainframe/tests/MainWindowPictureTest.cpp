#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the main window with a generated project open, for the
// developer to look at (kept beside the build, never compared pixel by
// pixel).

namespace {

TEST(MainWindowPicture, PictureOfAProjectOpen) {
    ProgramTestEnvironment environment;
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "survey");
    const auto frame = environment.makeFrame();
    frame->resize(1280, 800);
    frame->show();
    frame->openDocumentFile(survey.path.string());
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }

    const std::filesystem::path folder = PROGRAM_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "MainWindow.png";
    ASSERT_TRUE(frame->grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), frame->size());
}

} // namespace
