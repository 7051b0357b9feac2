#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/addfiles/AddFileDialog.h"

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the add-file choice, for the developer to look at once (kept
// beside the build, never compared pixel by pixel).

namespace {

TEST(AddFilePictures, ChoiceStartedFromFolder) {
    offscreenApplication();
    AddFileDialog dialog(true);
    dialog.show();

    const std::filesystem::path folder = ADD_FILE_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "AddFile.png";
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), dialog.size());
}

} // namespace
