/*
 * Draws two dialogs off screen, each with sample rows, and saves a picture of each as a PNG file.
 * The save helper shows the dialog, grabs it, writes the file, prints its path and loads it back
 * to compare sizes. A picture that cannot be written or read therefore fails the test, while its
 * looks are left to the eye.
 */
#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"
#include "setupdialogs/widgets/dialogs/IPTime.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// Pictures of the dialogs for the developer to look at once (kept beside the
// build, never compared pixel by pixel).

namespace {

class DialogPictures : public TemporaryLanguageFolders {
protected:
    // The application has to exist before the first widget is built.
    void SetUp() override {
        offscreenApplication();
        TemporaryLanguageFolders::SetUp();
    }

    void TearDown() override { drainJournal(); }

    static void save(QWidget& dialog, const char* fileName) {
        dialog.show();
        // Grabbing waits until the window is exposed, so that it has been shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const std::filesystem::path folder = DIALOG_PICTURES_DIR;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / fileName;
        ASSERT_TRUE(dialog.grab().save(QString::fromStdString(path.string())));
        std::printf("picture: %s\n", path.c_str());
        // The loaded image counts device pixels, so this equality needs a device pixel ratio of 1.
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), dialog.size());
    }
};

TEST_F(DialogPictures, FiltersDialog) {
    FiltersDialog dialog(AppLanguage::English, {{"ExpAvgFilter", 3},
                                                {"GaussianFilter", 5},
                                                {"MedianSmoothingFilter", 11},
                                                {"RetiredFilter", 4294967295}});
    save(dialog, "FiltersDialog.png");
}

TEST_F(DialogPictures, IpTimeDialog) {
    // An M delay of 200 and five windows, which add up to 620.
    std::vector<std::uint64_t> windows = {200, 20, 40, 80, 160, 320};
    IPTime dialog(AppLanguage::English, &windows, HighPrecisionTime::fromNanoseconds(500'000));
    save(dialog, "IpTimeDialog.png");
}

} // namespace
