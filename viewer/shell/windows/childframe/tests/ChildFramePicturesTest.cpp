#include "viewer/shell/windows/childframe/tests/ChildFrameTestKit.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <cstdio>
#include <filesystem>

// A picture of a child frame in its default arrangement inside a tabbed MDI
// area, for the developer to look at once (kept beside the build, never
// compared pixel by pixel).

namespace {

TEST_F(ChildFrameTest, PictureOfTheDefaultArrangement) {
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    area.resize(1280, 800);
    auto* frame = new CChildFrame(factory, frameState, AppLanguage::English);
    ASSERT_EQ(frame->OnCreate(), 0);
    frame->setWindowTitle("demo.h5");
    area.addSubWindow(frame);
    area.show();
    frame->showMaximized();
    QApplication::processEvents();
    QApplication::processEvents();

    const std::filesystem::path folder = CHILD_FRAME_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "ChildFrame.png";
    ASSERT_TRUE(area.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), area.size());
}

} // namespace
