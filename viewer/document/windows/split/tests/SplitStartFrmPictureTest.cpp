/*
 * Opens the split window in date mode over a survey with two starts, cuts the span into three rows
 * and saves a picture of the window as a PNG file. The only check on the picture is that it reads
 * back in the window's size.
 */
#include "viewer/document/windows/split/tests/SplitFrmFixture.h"

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// A picture of the window for the developer to look at once (kept beside
// the build, never compared pixel by pixel).

namespace {

using namespace splitfrmtests;

class SplitStartFrmPicture : public SplitFrmTest {};

TEST_F(SplitStartFrmPicture, DateTimeWindowWithThreeRows) {
    openSurvey(false, 2, 3600);
    selectPair(*channelsOfStart(Channel_Data_t::I, 0).begin(),
               *channelsOfStart(Channel_Data_t::V, 0).begin());
    document->addVChannel(*channelsOfStart(Channel_Data_t::V, 1).begin());
    open(true);
    // Two presses make three rows, and only the first two get an end, since the last row's end is
    // not open to edits.
    press("add");
    press("add");
    SplitRowModel& rows = *model().splitGrid();
    ASSERT_TRUE(rows.finishEndEdit(0, 2, "14"));
    ASSERT_TRUE(rows.finishEndEdit(1, 2, "15"));
    // The ends were set on the rows directly, so the window must catch up before it is grabbed.
    frm().followModel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm()));

    const std::filesystem::path folder = SPLITWINDOW_PICTURES_DIR;
    // The folder has to exist first, as saving the picture does not create it.
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "SplitStartFrm.png";
    ASSERT_TRUE(frm().grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), frm().size());
}

} // namespace
