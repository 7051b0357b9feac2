#include "commonkit/busydialog/CBusyDialog.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>

// A picture of the progress window for the developer to look at once (kept
// beside the build, never compared pixel by pixel), taken while its function
// runs: a file bar at 1 of 3 and a detail bar at 40 %.
TEST(BusyWindowPicture, TwoBarsWhileRunning) {
    offscreenApplication();
    const std::filesystem::path folder = BUSY_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "busy-window.png";
    std::filesystem::remove(path);

    CBusyDialog dialog("Adding files in project...", 2, "Cancel");
    std::promise<void> taken;
    dialog.DoModal([&](CBusyDialog* window) {
        window->SetRange(0, 0, 3, 1);
        window->StepIt(0);
        window->SetBarText(0, "line1.h5 (1/3)");
        window->SetRange(1, 0, 100, 10);
        window->SetPos(1, 40);
        window->SetBarText(1, "Reading injections 40 %");
        // Queued after the bar updates, so the picture shows them.
        QMetaObject::invokeMethod(
            window,
            [&] {
                window->grab().save(QString::fromStdString(path.string()));
                taken.set_value();
            },
            Qt::QueuedConnection);
        taken.get_future().wait();
    });
    std::printf("picture: %s\n", path.c_str());
    EXPECT_FALSE(QImage(QString::fromStdString(path.string())).isNull());
}
