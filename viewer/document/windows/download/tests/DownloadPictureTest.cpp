#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/download/CDownloadSamrelPro.h"
#include "viewer/document/windows/download/tests/ScriptedDownloadPrompt.h"

#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the dialog as it opens, for the developer to look at once
// (kept beside the build, never compared pixel by pixel).

namespace {

TEST(DownloadPicture, DialogAsItOpens) {
    offscreenApplication();
    ScriptedDownloadPrompt prompt;
    CDownloadSamrelPro dialog(prompt, AppLanguage::English);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::filesystem::path folder = DOWNLOAD_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Download.png";
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), dialog.size());
}

} // namespace
