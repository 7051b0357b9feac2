#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"
#include "viewer/shell/windows/iconfont/IconFont.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// Pictures of the ribbon for the developer to look at once (kept beside the
// build, never compared pixel by pixel): the standard mode's first page and
// the extended mode's Options page.

namespace {

constexpr int s_pictureWidth = 1280;

void savePicture(RibbonBar& bar, int category, const char* fileName) {
    bar.tabBar()->setCurrentIndex(category);
    bar.show();
    // The ribbon's height follows its width (a page wider than the ribbon
    // gains a scroll bar): lay it out twice.
    for (int pass = 0; pass < 2; ++pass) {
        bar.resize(s_pictureWidth, bar.sizeHint().height());
        QApplication::processEvents();
    }
    const std::filesystem::path folder = RIBBON_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / fileName;
    ASSERT_TRUE(bar.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), bar.size());
}

TEST(RibbonPicture, StandardModeManualProcess) {
    offscreenApplication();
    ASSERT_TRUE(loadIconFont());
    ApplicationState app;
    RibbonBar bar(buildViewerRibbon(app), "Project");

    savePicture(bar, 0, "ribbon-manual-process.png");
}

TEST(RibbonPicture, ExtendedModeOptions) {
    offscreenApplication();
    ApplicationState app;
    app.switchL = true;
    ASSERT_TRUE(loadIconFont());
    RibbonBar bar(buildViewerRibbon(app), "Project");

    savePicture(bar, 4, "ribbon-options-extended.png");
}

} // namespace
