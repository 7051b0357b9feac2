/*
 * Checks both sides of CTextProgressCtrl: its getters, which answer at once, and the QProgressBar
 * values, which follow when a queued refresh is delivered. Tests change the bar and then call
 * showUpdates(), which handles posted events without running an event loop, so the moment of the
 * refresh is under their control. Checks placed before that call see the new state beside the old
 * widget.
 */
#include "commonkit/busydialog/CTextProgressCtrl.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using ProgressStatus = CTextProgressCtrl::ProgressStatus;

class CTextProgressCtrlTest : public testing::Test {
protected:
    // Runs the queued updates of the widget.
    static void showUpdates() { QCoreApplication::sendPostedEvents(); }

    // Comes before the bar because a widget can be built only once the application exists.
    QApplication& m_application = offscreenApplication();
    CTextProgressCtrl m_bar;
};

TEST_F(CTextProgressCtrlTest, WorkerThreadReadsItsChangesBackAtOnceAndTheWidgetFollowsLater) {
    CTextProgressCtrl::Range range{};
    int step = 0;
    int position = 0;
    std::string text;
    std::thread worker([&] {
        m_bar.SetRange32(0, 8);
        m_bar.SetStep(2);
        m_bar.SetPos(2);
        m_bar.StepIt();
        m_bar.SetWindowText("Fichier 2/4 é");
        m_bar.SetShowStatus(ProgressStatus::WindowText);
        range = m_bar.GetRange();
        step = m_bar.GetStep();
        position = m_bar.GetPos();
        text = m_bar.GetWindowText();
    });
    // The join makes the worker's writes to the locals visible here. No event has been handled
    // yet, so the widget's refresh is still queued.
    worker.join();
    EXPECT_EQ(range.lower, 0);
    EXPECT_EQ(range.upper, 8);
    EXPECT_EQ(step, 2);
    // Set to 2, then advanced once by the step of 2.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(text, "Fichier 2/4 é");
    EXPECT_EQ(m_bar.status, ProgressStatus::WindowText);

    // The worker never touched the widget itself.
    EXPECT_EQ(m_bar.maximum(), 100);
    // Position 0 and upper bound 100 are the bar's starting state. The six changes made by the
    // worker have reached the getters only.
    EXPECT_EQ(m_bar.value(), 0);

    showUpdates();
    EXPECT_EQ(m_bar.minimum(), 0);
    EXPECT_EQ(m_bar.maximum(), 8);
    EXPECT_EQ(m_bar.value(), 4);
    EXPECT_EQ(m_bar.text().toStdString(), "Fichier 2/4 é");
}

TEST_F(CTextProgressCtrlTest, MarqueeShowsActivityAndKeepsTheAskedRangeAndPosition) {
    m_bar.SetRange32(2, 5);
    m_bar.SetPos(3);
    m_bar.SetMarquee(true);
    EXPECT_EQ(m_bar.GetRange().lower, 2);
    EXPECT_EQ(m_bar.GetRange().upper, 5);
    EXPECT_EQ(m_bar.GetPos(), 3);
    showUpdates();
    // Bounds 0 and 0 make QProgressBar show its busy indicator, while GetRange above still gives
    // 2..5.
    EXPECT_EQ(m_bar.minimum(), 0);
    EXPECT_EQ(m_bar.maximum(), 0);

    // Neither range nor position is set again, so the values checked below must come from what the
    // bar kept during marquee mode.
    m_bar.SetMarquee(false);
    showUpdates();
    EXPECT_EQ(m_bar.minimum(), 2);
    EXPECT_EQ(m_bar.maximum(), 5);
    EXPECT_EQ(m_bar.value(), 3);
}

TEST_F(CTextProgressCtrlTest, EmptyRangeShowsAnEmptyBarRatherThanActivity) {
    m_bar.SetRange32(0, 0);
    showUpdates();
    EXPECT_EQ(m_bar.GetRange().upper, 0);
    // Passing 0..0 on to QProgressBar would start its busy indicator. The widget must therefore
    // get a range with some width and stand at its minimum, although GetRange reports the empty
    // range.
    EXPECT_LT(m_bar.minimum(), m_bar.maximum());
    EXPECT_EQ(m_bar.value(), m_bar.minimum());
}

struct DrawnTextCase {
    std::string name;
    ProgressStatus status;
    bool marquee;
    std::string expectedText;
    bool expectedVisible;
};

class CTextProgressCtrlDrawnText : public CTextProgressCtrlTest,
                                   public testing::WithParamInterface<DrawnTextCase> {};

// A bar at 1 of 0..4 holding the text "50% done".
TEST_P(CTextProgressCtrlDrawnText, DrawsWhatTheStatusAsks) {
    const DrawnTextCase& c = GetParam();
    m_bar.SetRange32(0, 4);
    m_bar.SetPos(1);
    m_bar.SetWindowText("50% done");
    m_bar.SetShowStatus(c.status);
    m_bar.SetMarquee(c.marquee);
    showUpdates();
    // Visibility is checked in each case, the text only where it is drawn; the empty text in the
    // Nothing row is therefore not compared.
    EXPECT_EQ(m_bar.isTextVisible(), c.expectedVisible);
    if (c.expectedVisible) {
        EXPECT_EQ(m_bar.text().toStdString(), c.expectedText);
    }
}

// Position 1 of 0..4 gives 25%, so the 50 in the window text cannot be mistaken for a computed
// percentage. The window text must come out exactly as set, percent sign included, and stay drawn
// in marquee mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, CTextProgressCtrlDrawnText,
    testing::Values(
        DrawnTextCase{"WindowTextVerbatim", ProgressStatus::WindowText, false, "50% done", true},
        DrawnTextCase{"WindowTextInMarquee", ProgressStatus::WindowText, true, "50% done", true},
        DrawnTextCase{"Percentage", ProgressStatus::Percentage, false, "25%", true},
        DrawnTextCase{"Nothing", ProgressStatus::Nothing, false, "", false}),
    [](const testing::TestParamInfo<DrawnTextCase>& info) { return info.param.name; });

} // namespace
