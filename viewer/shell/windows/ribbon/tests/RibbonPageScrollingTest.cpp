/*
 * Builds RibbonBar widgets from parsed command-line arguments on the offscreen application, lays
 * them out at a chosen width and checks the resulting geometry. The parameterized tests run over
 * pairs of a command-line key and a category index; SetUp builds a new bar for each and checks
 * that its page sits in a RibbonPageScroller. Those tests call layOut before they read sizes or
 * scroll bars, since geometry is settled only once events have been processed. The last test reads
 * size hints alone and so needs no layout.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/core/commandline/OMCommandLineInfo.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"
#include "viewer/shell/core/startup/CommandLineResults.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"
#include "viewer/shell/windows/ribbon/RibbonPageScroller.h"
#include "viewer/shell/windows/ribbon/RibbonPanelWidget.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

// A ribbon narrower than its page scrolls the page sideways: no panel is
// squeezed below what its elements need, and a wide ribbon shows no scroll
// bar.

namespace {

constexpr int s_narrowWidth = 900;

// Indexed by category number to name the tests, so it needs an entry for each number of the
// suite's Range(0, 6).
const char* const s_categoryNames[] = {"ManualProcess", "AutoProcess", "Export",
                                       "Positions",     "Options",     "Windows"};

// The application object has to exist before a widget is built, so offscreenApplication() comes
// first.
std::unique_ptr<RibbonBar> barStartedWith(const std::vector<std::string>& arguments) {
    offscreenApplication();
    OMCommandLineInfo commandLine;
    commandLine.parse(arguments);
    ApplicationState app;
    applyCommandLine(app, commandLine);
    return std::make_unique<RibbonBar>(buildViewerRibbon(app), "Project");
}

// Shows the ribbon (on the offscreen screen) at a width, at its own height,
// and lets its layouts and scroll bars settle.
void layOut(RibbonBar& bar, int category, int width) {
    bar.tabBar()->setCurrentIndex(category);
    bar.show();
    // A horizontal scroll bar takes height, and whether it appears depends on the width, so the
    // height hint is read again after each round of events.
    for (int pass = 0; pass < 3; ++pass) {
        bar.resize(width, bar.sizeHint().height());
        QApplication::processEvents();
    }
}

// Gives null when the page is not a RibbonPageScroller. SetUp asserts against that, because
// scroller() dereferences the result unchecked.
RibbonPageScroller* scrollerOf(const RibbonBar& bar, int category) {
    return qobject_cast<RibbonPageScroller*>(bar.pages()->widget(category));
}

// Measures the page inside each scroller rather than the scroller, whose own hint need not follow
// the width of its content.
int widestPage(const RibbonBar& bar) {
    int width = 0;
    for (int category = 0; category < bar.pages()->count(); ++category) {
        width = std::max(width, scrollerOf(bar, category)->widget()->sizeHint().width());
    }
    return width;
}

using PageCase = std::tuple<const char*, int>; // command-line key, category

class RibbonPageScrolling : public testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        const char* key = std::get<0>(GetParam());
        // An empty key stands for no arguments at all, not for one empty argument.
        m_bar = barStartedWith(*key == '\0' ? std::vector<std::string>{}
                                            : std::vector<std::string>{key});
        m_category = std::get<1>(GetParam());
        ASSERT_NE(scrollerOf(*m_bar, m_category), nullptr);
    }

    RibbonPageScroller& scroller() const { return *scrollerOf(*m_bar, m_category); }

    std::unique_ptr<RibbonBar> m_bar;
    int m_category = 0;
};

TEST_P(RibbonPageScrolling, NarrowRibbonKeepsEveryPanelAndElementWhole) {
    layOut(*m_bar, m_category, s_narrowWidth);

    ASSERT_EQ(m_bar->width(), s_narrowWidth);
    // Panels are held to their full size hint, the elements inside them only to their minimum
    // hint.
    for (const RibbonPanelWidget* panel : m_bar->panels(m_category)) {
        const std::string name = panel->caption().toStdString();
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << name;
        for (const QWidget* element : panel->elementWidgets()) {
            EXPECT_GE(element->width(), element->minimumSizeHint().width())
                << name << " / " << element->metaObject()->className();
        }
    }
}

TEST_P(RibbonPageScrolling, NarrowRibbonScrollsToTheLastPanelAndShowsThePageWhole) {
    layOut(*m_bar, m_category, s_narrowWidth);
    QWidget* page = scroller().widget();
    QScrollBar* scrollBar = scroller().horizontalScrollBar();

    // A page that needs 1100 must show the bar at width 900; one that needs 700, or exactly 900,
    // must not.
    EXPECT_EQ(scrollBar->isVisible(), page->minimumSizeHint().width() > s_narrowWidth);
    EXPECT_FALSE(scroller().verticalScrollBar()->isVisible());
    EXPECT_GE(scroller().viewport()->height(), page->sizeHint().height())
        << "the page is never cut at the bottom";
    // On a page that fits, the maximum is 0 and this moves nothing; the checks below then apply to
    // the unscrolled page.
    scrollBar->setValue(scrollBar->maximum());
    const RibbonPanelWidget* last = m_bar->panels(m_category).back();
    // Both edges are mapped into viewport coordinates. A panel 200 wide with its left edge at 690
    // ends at 890, which passes in a viewport 900 wide; a negative left edge would mean that the
    // panel is cut off at the left.
    const QPoint lastRight = last->mapTo(scroller().viewport(), QPoint(last->width(), 0));
    EXPECT_LE(lastRight.x(), scroller().viewport()->width());
    EXPECT_GE(last->mapTo(scroller().viewport(), QPoint(0, 0)).x(), 0);
}

TEST_P(RibbonPageScrolling, WideRibbonShowsNoScrollBarAndNoExtraHeight) {
    layOut(*m_bar, m_category, widestPage(*m_bar) + 40);

    EXPECT_FALSE(scroller().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller().verticalScrollBar()->isVisible());
    // Equality, not just enough room: height kept for a hidden scroll bar would fail here.
    EXPECT_EQ(scroller().height(), scroller().widget()->sizeHint().height());
}

// Combine gives 2 x 6 = 12 cases; "-e" with category 4 becomes ExtendedOptions. The key itself
// cannot serve as a name, being empty or containing a hyphen.
INSTANTIATE_TEST_SUITE_P(Pages, RibbonPageScrolling,
                         testing::Combine(testing::Values("", "-e"), testing::Range(0, 6)),
                         [](const testing::TestParamInfo<PageCase>& info) {
                             const char* key = std::get<0>(info.param);
                             return std::string(*key == '\0' ? "Standard" : "Extended") +
                                    s_categoryNames[std::get<1>(info.param)];
                         });

// The first check ensures that page 0 really is wider than 900; without it the second would prove
// nothing.
TEST(RibbonPageScrolling, PageWidthDoesNotRaiseTheRibbonsMinimumWidth) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});

    EXPECT_GT(scrollerOf(*bar, 0)->widget()->sizeHint().width(), s_narrowWidth);
    EXPECT_LT(bar->minimumSizeHint().width(), s_narrowWidth);
}

} // namespace
