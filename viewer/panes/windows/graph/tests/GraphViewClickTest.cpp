/*
 * Sends real mouse clicks to the plot of a GraphView and checks the rows of the document's split
 * window. The fixture opens a survey, selects a channel pair and starts the split before it builds
 * the view, and each case then varies the modifier, the place or the window's visibility. A split
 * must add one row and one signal; otherwise both stay as they were.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/document/splitrows/SplitRowModel.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/panes/windows/graph/GraphView.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <string>

namespace {

enum class Where { insideIAxis, leftOfTheAxes };

struct ClickCase {
    std::string name;
    Qt::KeyboardModifiers modifiers;
    Where where;
    bool windowShown;
    bool splitAdded;
};

class GraphViewCtrlClick : public surveydocument::SurveyDocumentTest,
                           public testing::WithParamInterface<ClickCase> {
protected:
    GraphViewCtrlClick() {
        offscreenApplication();
        openSurvey(false);
        selectPair(iChannels().front(), vChannels().front());
        document->splitStart(true, false);
        // Has to follow splitStart, as it needs the split window to be there.
        document->splitStartWindow->setVisible(GetParam().windowShown);
        view = std::make_unique<GraphView>(*document, context.frame);
        view->resize(900, 600);
        view->setZoom(0, 100);
        view->redraw();
    }
    QCustomPlot& plot() const { return *view->findChild<QCustomPlot*>(); }
    SplitRowModel& rows() const { return *document->splitStartWindow->splitGrid(); }

    std::unique_ptr<GraphView> view;
};

} // namespace

TEST_P(GraphViewCtrlClick, AddsAKeptSplitOnlyForCtrlInsideAnAxisWithTheWindowShown) {
    ASSERT_EQ(rows().rowCount(), 1U);
    QCPAxisRect* iAxis = plot().axisRects().at(1); // under the PPS axis
    const QRect inside = iAxis->rect();
    // A quarter of the width lies well inside the rectangle; ten pixels left of its edge lies
    // outside it at the same height.
    const QPoint at = GetParam().where == Where::insideIAxis
                          ? QPoint(inside.left() + inside.width() / 4, inside.center().y())
                          : QPoint(inside.left() - 10, inside.center().y());
    const double x = iAxis->axis(QCPAxis::atBottom)->pixelToCoord(at.x());
    QSignalSpy changed(view.get(), &GraphView::splitRowsChanged);

    // Press and release land on the same point, so the distance is 0 and the view takes it as a
    // click.
    QTest::mouseClick(&plot(), Qt::LeftButton, GetParam().modifiers, at);

    if (!GetParam().splitAdded) {
        EXPECT_EQ(rows().rowCount(), 1U);
        EXPECT_EQ(changed.count(), 0);
        return;
    }
    ASSERT_EQ(rows().rowCount(), 2U);
    EXPECT_EQ(changed.count(), 1);
    const HighPrecisionTime first = *document->getFirstTime(context.frame.showOnlyOverlap);
    EXPECT_NEAR((rows().getRowStart(1) - first).toSeconds(), x, 1e-6);
    EXPECT_TRUE(rows().isKeep(1));
    // The new row takes over the end of the first one, so the two rows meet at the click without a
    // gap or overlap.
    EXPECT_EQ(rows().getRowEnd(0), rows().getRowStart(1));
    EXPECT_EQ(rows().getRowEnd(1), rows().getUpperBound());
}

// Each case without a split differs from the first in a single condition, so a failure points to
// that condition.
INSTANTIATE_TEST_SUITE_P(
    Clicks, GraphViewCtrlClick,
    testing::Values(
        ClickCase{"CtrlInsideTheAxis", Qt::ControlModifier, Where::insideIAxis, true, true},
        ClickCase{"WithoutCtrl", Qt::NoModifier, Where::insideIAxis, true, false},
        ClickCase{"OutsideThePlottingRectangle", Qt::ControlModifier, Where::leftOfTheAxes, true,
                  false},
        ClickCase{"SplitWindowHidden", Qt::ControlModifier, Where::insideIAxis, false, false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });
