/*
 * Checks how AdjustedListCtrl places its rows in columns, who owns them, and how its scroll bar
 * and the mouse wheel move them. The rows are FixedRow objects of a known size, so the expected
 * rectangles can be written as numbers. ListLayout uses a list 540 by 300 and lays it out on
 * request through layOut(); ListScrolling lowers the list to 100 pixels and fills it until it must
 * scroll. The tests read positions back from the row widgets themselves.
 */
#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedHeaderCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

constexpr int s_row_height = 40;

// A row whose control asks for as much width as makes title plus control
// 250 pixels (T + C of the list), whatever the font measures the title.
class FixedRow : public AdjustedElementCtrl {
public:
    // The counter behind deleted is raised by the destructor, so it must outlive the row; null
    // means nobody counts.
    explicit FixedRow(std::string title, int* deleted = nullptr)
        : AdjustedElementCtrl(std::move(title), ""), m_deleted(deleted) {
        setInnerControl(new QWidget(this));
    }
    ~FixedRow() override {
        if (m_deleted != nullptr) {
            ++*m_deleted;
        }
    }

    PixelSize GetCtrlExtent() const override { return {250 - GetTitleExtent().cx, s_row_height}; }

private:
    int* m_deleted;
};

class ListLayout : public testing::Test {
protected:
    void SetUp() override {
        list.resize(540, 300);
        list.show();
    }

    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            list.AddElement(new FixedRow("Row " + std::to_string(i)));
        }
    }

    // Marks the layout as due and then runs it at once, so that a test need not wait for a paint.
    void layOut() {
        list.setUpdateLayout();
        list.layoutIfNeeded();
    }

    QRect placeOf(std::size_t index) const { return list.GetElement(index)->geometry(); }

    // Declared before the list because a QWidget may only be constructed once the QApplication
    // exists; members are initialised in this order.
    QApplication& application = offscreenApplication();
    AdjustedListCtrl list;
};

TEST_F(ListLayout, FourHundredPixelsHoldOneColumn) {
    addRows(2);
    list.resize(400, 300);
    layOut();
    // Two rows of 250 do not fit side by side in 400, so they are stacked and each is stretched to
    // the full width.
    EXPECT_EQ(placeOf(0), QRect(0, 0, 400, s_row_height));
    EXPECT_EQ(placeOf(1), QRect(0, s_row_height, 400, s_row_height));
    EXPECT_EQ(list.getSizes().titleWidth + list.getSizes().controlWidth, 250);
}

TEST_F(ListLayout, FiveRowsAtFiveHundredFortyFillTwoColumnsOf260) {
    addRows(5);
    layOut();
    // 540 is 260 + 20 + 260, so the second column starts at 280. The first column takes three of
    // the five rows and the second the other two.
    const std::vector<QRect> expected{
        {0, 0, 260, 40}, {0, 40, 260, 40}, {0, 80, 260, 40}, {280, 0, 260, 40}, {280, 40, 260, 40}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(placeOf(i), expected[i]) << i;
    }
    // The height is that of the longest column, 3 * 40 = 120.
    EXPECT_EQ(list.getIdealSize(), (PixelSize{0, 3 * s_row_height}));
}

TEST_F(ListLayout, RowsShareTheCommonTitleWidth) {
    list.AddElement(new FixedRow("A"));
    list.AddElement(new FixedRow("A much longer title"));
    layOut();
    const int common = list.getSizes().titleWidth;
    // The longer title sets the common width, and the header of the short one is widened to it.
    EXPECT_EQ(common, list.GetElement(1)->GetTitleExtent().cx);
    EXPECT_EQ(list.GetElement(0)->getHeader()->width(), common);
    EXPECT_EQ(list.GetElement(1)->getHeader()->width(), common);
}

TEST_F(ListLayout, HiddenRowIsNotCountedAndKeepsItsPlace) {
    addRows(5);
    layOut();
    list.GetElement(1)->setVisibility(false);
    layOut();
    // The hidden row keeps its old rectangle, which row 2 now covers as well: the four visible
    // rows are split two and two.
    EXPECT_EQ(placeOf(1), QRect(0, 40, 260, 40));
    EXPECT_EQ(placeOf(0), QRect(0, 0, 260, 40));
    EXPECT_EQ(placeOf(2), QRect(0, 40, 260, 40));
    EXPECT_EQ(placeOf(3), QRect(280, 0, 260, 40));
    EXPECT_EQ(placeOf(4), QRect(280, 40, 260, 40));
    EXPECT_EQ(list.getIdealSize().cy, 2 * s_row_height);
}

TEST_F(ListLayout, NoVisibleRowGivesDisplayHeightZeroAndMovesNothing) {
    addRows(2);
    layOut();
    list.GetElement(0)->setVisibility(false);
    list.GetElement(1)->setVisibility(false);
    layOut();
    EXPECT_EQ(list.getIdealSize().cy, 0);
    // Still the place from the first layout, where two rows filled one column each.
    EXPECT_EQ(placeOf(1), QRect(280, 0, 260, 40));
}

TEST_F(ListLayout, AddedRowWaitsForSetUpdateLayoutAndAPaint) {
    addRows(1);
    QCoreApplication::processEvents(); // the list is shown and painted once
    ASSERT_EQ(placeOf(0), QRect(0, 0, 260, 40));
    list.AddElement(new FixedRow("Late"));
    list.viewport()->repaint();
    // The repaint alone has not placed the new row; it does so below, once setUpdateLayout has
    // marked the layout as due.
    EXPECT_EQ(placeOf(1), QRect(0, 0, 1, 1));
    list.setUpdateLayout();
    list.viewport()->repaint();
    EXPECT_EQ(placeOf(1), QRect(280, 0, 260, 40));
}

TEST_F(ListLayout, RemovedRowGoesBackToTheCallerAndHeldRowsAreDeleted) {
    int deleted = 0;
    auto* list2 = new AdjustedListCtrl;
    list2->AddElement(new FixedRow("Kept", &deleted));
    list2->AddElement(new FixedRow("Taken", &deleted));
    // Fetched before the removal, since afterwards the list no longer holds the row and the test
    // needs the pointer to delete it.
    AdjustedElementCtrl* taken = list2->GetElement(1);
    list2->RemoveElement(1, true);
    EXPECT_EQ(list2->GetNElements(), 1U);
    delete list2;
    // Only the row still held went with the list. The removed one has no parent any more, so the
    // caller must delete it.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(taken->parent(), nullptr);
    delete taken;
    EXPECT_EQ(deleted, 2);
}

TEST_F(ListLayout, IndexBeyondTheRowsThrows) {
    addRows(1);
    for (const auto& call : {std::function<void()>([this] { list.GetElement(1); }),
                             std::function<void()>([this] { list.RemoveElement(5, false); })}) {
        try {
            call();
            // Unlike FAIL, this does not leave the test, so the second call is still tried.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector subscript");
        }
    }
}

// Twenty rows of 40 in two columns: 400 pixels of content in a list 100 high.
constexpr int s_list_height = 100;

class ListScrolling : public ListLayout {
protected:
    // Takes the place of the base SetUp, which is not called. The rows are added after the list is
    // shown, and the bar that then appears narrows the viewport.
    void SetUp() override {
        list.resize(540, s_list_height);
        list.show();
        addRows(20);
        layOut();
        list.layoutIfNeeded(); // again once the bar took its width
    }

    // The top of the first row as seen in the viewport: 0 when unscrolled, negative once the
    // content has moved up.
    int contentTop() const { return list.GetElement(0)->mapTo(list.viewport(), QPoint()).y(); }

    void wheel(int delta) {
        // A negative delta turns the wheel towards the user and scrolls down; one notch is 120.
        // sendEvent delivers at once, so the caller can check the result straight away.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &event);
    }
};

TEST_F(ListScrolling, BarFollowsTheHelper) {
    ASSERT_EQ(list.getIdealSize().cy % s_row_height, 0);
    ASSERT_EQ(list.getIdealSize().cy, 400);
    const ScrollBarInfo info = list.getScrollHelper().GetScrollBar(ScrollAxis::Vertical);
    // The helper's maximum is the last pixel of the content, 399, whereas Qt's is the largest
    // position the bar can take, 400 - 100 = 300.
    EXPECT_EQ(info.maximum, list.getIdealSize().cy - 1);
    EXPECT_EQ(info.page, s_list_height);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 400 - s_list_height);
    EXPECT_EQ(list.verticalScrollBar()->pageStep(), s_list_height);
}

TEST_F(ListScrolling, WheelAndBarStepsMoveTheContent) {
    // Set here so that the result does not depend on the platform's wheel setting.
    QApplication::setWheelScrollLines(3);
    wheel(-120);
    EXPECT_EQ(contentTop(), -60);
    EXPECT_EQ(list.verticalScrollBar()->value(), 60);
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page is the list's height: 60 + 100 = 160. The single step back is 60 again, which gives
    // 100.
    EXPECT_EQ(contentTop(), -160);
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(contentTop(), -100);
    EXPECT_EQ(list.verticalScrollBar()->value(), 100);
    // A hundred notches up go far beyond the start and stop at 0.
    wheel(120 * 100);
    EXPECT_EQ(contentTop(), 0);
}

TEST_F(ListScrolling, PageDownStopsAtTheLastPage) {
    // Three pages already reach the end at 300; the others must change nothing.
    for (int i = 0; i < 10; ++i) {
        list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    EXPECT_EQ(list.verticalScrollBar()->value(), 400 - s_list_height);
    EXPECT_EQ(contentTop(), s_list_height - 400);
}

} // namespace
