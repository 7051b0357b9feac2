#include "viewer/document/windows/timecorrection/ChangeDate.h"
#include "viewer/document/windows/timecorrection/tests/BatchDialogFixture.h"

#include <QImage>
#include <cstdio>
#include <filesystem>

// Pictures of the dialogs for the developer to look at once (kept beside
// the build, never compared pixel by pixel).

namespace {

void savePicture(QWidget& window, const char* fileName) {
    const std::filesystem::path folder = TIMECORRECTION_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / fileName;
    ASSERT_TRUE(window.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), window.size());
}

class TimeCorrectionPictures : public BatchDialogFixture {};

// The second I start unchecked, so that its parents show the mixed check.
TEST_F(TimeCorrectionPictures, TimeOffsetDialogWithOneStartUnchecked) {
    openDialog(Kind::TimeOffset);
    clickCheckBox(item(4));
    typeValue("-3600");
    savePicture(*dialog, "batchdate.png");
}

TEST_F(TimeCorrectionPictures, ChangeDateOnTheFirstIStart) {
    openSurvey(3600);
    const auto start = status(Channel_Data_t::I, 0);
    ChangeDateModel model(start->getStartTime(), start->getGmtOffset());
    ChangeDate dialog("Change date", model, AppLanguage::English);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    savePicture(dialog, "changedate.png");
}

} // namespace
