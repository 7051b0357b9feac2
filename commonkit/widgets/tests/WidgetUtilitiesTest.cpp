#include "commonkit/widgets/WidgetUtilities.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

// One application for the whole test program, on the offscreen platform.
class Widgets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "commonkit_widgets_tests";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
};

}  // namespace

TEST_F(Widgets, ScaleFactorIsAtLeastOne) {
    EXPECT_GE(CommonKit::getSystemScaleFactor(), 1.0);
    EXPECT_EQ(CommonKit::getSystemScaleFactor(), CommonKit::getSystemScaleFactor());
}

TEST_F(Widgets, WidthOfTheWidgetText) {
    QLabel label("Chargeability (mV/V)");
    EXPECT_EQ(CommonKit::getWidthCWnd(label), QFontMetrics(label.font()).horizontalAdvance(label.text()));
    EXPECT_GT(CommonKit::getWidthCWnd(label), 0);
    QLabel empty;
    EXPECT_EQ(CommonKit::getWidthCWnd(empty), 0);
}
