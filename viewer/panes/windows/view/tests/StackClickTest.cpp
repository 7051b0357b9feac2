/*
 * Checks how plain, Shift and Ctrl clicks change the document's set of rejected stacks. The
 * fixture opens a survey, synchronises a channel pair, shows the view and zooms to the first six
 * stacks. Each case then puts its starting set and mode in place, clicks the middle of one stack
 * and compares the resulting set. Stack times are converted to chart coordinates and then to
 * pixels, so the clicks depend on the chart's scale in both seconds and date-time mode.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/core/view/tests/RecordingViewParts.h"
#include "viewer/panes/windows/view/COmbrel2View.h"

#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <set>
#include <string>

// Clicks on the wave chart's first V axis in the reject-stack mode, made of
// real mouse events on the plot, select stacks of the synchronised
// injection.

namespace {

struct ClickCase {
    std::string name;
    std::set<std::uint64_t> rejectedBefore;
    std::uint64_t clicked;
    Qt::KeyboardModifiers modifiers;
    std::set<std::uint64_t> rejectedAfter;
    bool rejectMode = true;
    // Date-time mode at this display offset (seconds), else seconds mode.
    std::optional<int> displayOffset;
};

class StackClickTest : public surveydocument::SurveyDocumentTest,
                       public testing::WithParamInterface<ClickCase> {
protected:
    // The order matters: the pair is synchronised and the time mode chosen before the view is
    // built and updated, and the view is shown before pixels are asked of it. The rejected set and
    // the mode come last, so each case starts from exactly the values it names.
    StackClickTest() {
        offscreenApplication();
        openSurvey(false);
        selectPair(iChannels().front(), vChannels().front());
        synchroniseCurrentPair();
        // The offset both selects date-time mode and supplies its shift; 7200 means two hours
        // ahead, -18000 five hours behind.
        if (GetParam().displayOffset) {
            context.frame.enabledDateTimeMode = true;
            document->displayGmtOffset = *GetParam().displayOffset;
        }
        view = std::make_unique<COmbrel2View>(*document);
        view->resize(1000, 700);
        view->show(); // offscreen: lays the plot out at its size
        view->setPanes(&panes);
        view->OnInitialUpdate(&mainFrame);
        view->hub().updateGraph();
        // The x range runs from the start of stack 0 to the end of stack 5, so the stacks clicked
        // in the cases, 1 to 4, lie inside it and are wide enough to hit.
        view->setZoom(chartX(injection().getVStartTime(0)), chartX(injection().getVStopTime(5)));
        view->redraw();
        document->rejectedStacks = GetParam().rejectedBefore;
        context.frame.rejectStackMode = GetParam().rejectMode;
    }

    const IV_SynchronizedInjection& injection() const { return *document->synchronizedInjection; }

    // The chart x of an instant, as the curves are drawn: seconds from the
    // first time, or seconds since 1970 on the display clock.
    double chartX(const HighPrecisionTime& time) const {
        if (GetParam().displayOffset) {
            return time.toSeconds() + *GetParam().displayOffset;
        }
        return (time - *document->getFirstTime(context.frame.showOnlyOverlap)).toSeconds();
    }

    QCustomPlot& plot() const { return *view->findChild<QCustomPlot*>(); }

    // Aims at the middle of the stack, away from its borders: a stack from 10 s to 14 s is clicked
    // at 12 s. The height is the centre of the axis rectangle.
    void clickStack(std::uint64_t stack) {
        const HighPrecisionTime start = injection().getVStartTime(stack);
        const HighPrecisionTime middle =
            start + HighPrecisionTime((injection().getVStopTime(stack) - start).toSeconds() / 2);
        QCPAxisRect* firstV = plot().axisRects().at(2); // under the PPS and the I axis
        const int x =
            static_cast<int>(firstV->axis(QCPAxis::atBottom)->coordToPixel(chartX(middle)));
        QTest::mouseClick(&plot(), Qt::LeftButton, GetParam().modifiers,
                          QPoint(x, firstV->rect().center().y()));
    }

    CallLog log;
    RecordingPanes panes{log};
    RecordingMainFrame mainFrame;
    std::unique_ptr<COmbrel2View> view;
};

TEST_P(StackClickTest, SelectsTheClickedStack) {
    // Clicking and zooming use stack numbers up to 5, so a shorter injection would make the case
    // meaningless; ASSERT stops before the click.
    ASSERT_GT(injection().getNStack(), 6U);
    clickStack(GetParam().clicked);
    EXPECT_EQ(document->rejectedStacks, GetParam().rejectedAfter);
    // With the mode off the set is still compared, but the rectangles are not.
    if (GetParam().rejectMode) {
        EXPECT_EQ(view->rejectedStacksShown().size(), GetParam().rejectedAfter.size())
            << "one rectangle per rejected stack";
    }
}

const Qt::KeyboardModifiers s_none = Qt::NoModifier;
const Qt::KeyboardModifiers s_shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers s_ctrl = Qt::ControlModifier;

// Shift extends the rejected range to the clicked stack: {1, 2} and a click on 4 fill in 3 and
// give 1 to 4. A click between the ends adds nothing, so {1, 4} stays without 2. With an empty set
// Shift rejects just the clicked stack. The two date-time cases repeat a plain and a Ctrl click
// with a positive and a negative offset.
INSTANTIATE_TEST_SUITE_P(
    Clicks, StackClickTest,
    testing::Values(
        ClickCase{"PlainLeavesOnlyTheClicked", {1, 2}, 4, s_none, {4}, true, std::nullopt},
        ClickCase{"ShiftAboveTheRange", {1, 2}, 4, s_shift, {1, 2, 3, 4}, true, std::nullopt},
        ClickCase{"ShiftBelowTheRange", {3, 4}, 1, s_shift, {1, 2, 3, 4}, true, std::nullopt},
        ClickCase{"ShiftInsideTheRange", {1, 4}, 2, s_shift, {1, 4}, true, std::nullopt},
        ClickCase{"ShiftWithNoneRejected", {}, 2, s_shift, {2}, true, std::nullopt},
        ClickCase{"CtrlAddsTheStack", {1}, 3, s_ctrl, {1, 3}, true, std::nullopt},
        ClickCase{"CtrlTakesTheStackOut", {1, 3}, 3, s_ctrl, {1}, true, std::nullopt},
        ClickCase{"ModeOffChangesNothing", {1}, 3, s_none, {1}, false, std::nullopt},
        ClickCase{"DateTimeAtTwoHoursEast", {1}, 4, s_none, {4}, true, 7200},
        ClickCase{"DateTimeAtFiveHoursWest", {}, 3, s_ctrl, {3}, true, -18000}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

} // namespace
