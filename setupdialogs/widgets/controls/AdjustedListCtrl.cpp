/*
 * Keeps rows inside a content widget, lays them out lazily and scrolls by moving that widget. A
 * resize refreshes the bars and raises m_needResize; the next paint then measures the rows, places
 * them, gives the total height to m_scroll and copies its bar values to the Qt scroll bars. Bar
 * actions and wheel turns go to m_scroll first, and the bars and the content follow the position
 * it holds. Code that changes that position must therefore refresh both afterwards.
 */
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"

#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The scroll code of a scroll-bar action; EndScroll for none.
int scrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return CScrollHelper::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return CScrollHelper::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return CScrollHelper::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return CScrollHelper::PageDown;
    case QAbstractSlider::SliderMove:
        return CScrollHelper::ThumbTrack;
    case QAbstractSlider::SliderToMinimum:
        return CScrollHelper::Top;
    case QAbstractSlider::SliderToMaximum:
        return CScrollHelper::Bottom;
    default:
        return CScrollHelper::EndScroll;
    }
}

// A bar of range 0 to maximum with a page shows positions 0 to
// maximum - page + 1.
void showScrollBar(QScrollBar& bar, const ScrollBarInfo& info) {
    // The range ends at the last position scrollBy allows: with a display of 1000 and a page of
    // 400, maximum is 999 and the range ends at 999 - 400 + 1 = 600. A page of 0 gives the range 0
    // to 0.
    bar.setRange(0, info.page > 0 ? std::max(0, info.maximum - info.page + 1) : 0);
    bar.setPageStep(info.page);
    bar.setSingleStep(CScrollHelper::s_line_step);
    bar.setValue(info.position);
}

PixelSize extentOf(const QSize& size) {
    return {size.width(), size.height()};
}

} // namespace

AdjustedListCtrl::AdjustedListCtrl(QWidget* parent)
    : QAbstractScrollArea(parent), m_content(new QWidget(viewport())) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Button);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { onBarAction(ScrollAxis::Vertical, verticalScrollBar(), action); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        onBarAction(ScrollAxis::Horizontal, horizontalScrollBar(), action);
    });
    // Leaves a layout pending, so the first paint places the rows.
    resized();
}

AdjustedListCtrl::~AdjustedListCtrl() {
    // Deleting a child widget takes it out of its parent, so the later destruction of m_content
    // does not meet these rows again.
    for (AdjustedElementCtrl* row : m_rows) {
        delete row;
    }
}

void AdjustedListCtrl::AddElement(AdjustedElementCtrl* row) {
    // Read before setParent, which itself hides the widget. A row that was never shown also counts
    // as hidden, so the explicit flag is needed to tell a deliberate hide() from that default.
    const bool hiddenByCaller =
        row->testAttribute(Qt::WA_WState_ExplicitShowHide) && row->isHidden();
    m_rows.push_back(row);
    row->setParent(m_content);
    row->setGeometry(0, 0, 1, 1);
    if (!hiddenByCaller) {
        row->show();
    }
}

void AdjustedListCtrl::RemoveElement(std::size_t index, bool relayout) {
    // Throws on a bad index before anything has changed.
    AdjustedElementCtrl* row = rowAt(index);
    row->hide();
    row->setParent(nullptr);
    if (relayout) {
        // Reads no rows: it refreshes the bars and leaves the layout to a later paint, which runs
        // after the erase below.
        resized();
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
}

AdjustedElementCtrl* AdjustedListCtrl::GetElement(std::size_t index) const {
    return rowAt(index);
}

AdjustedElementCtrl* AdjustedListCtrl::rowAt(std::size_t index) const {
    if (index >= m_rows.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return m_rows[index];
}

CommonRowSizes AdjustedListCtrl::getSizes() const {
    std::vector<RowMeasure> measures;
    measures.reserve(m_rows.size());
    for (const AdjustedElementCtrl* row : m_rows) {
        // isHidden() looks at the row's own state; isVisible() would be false for every row while
        // the list itself is not on screen.
        measures.push_back({!row->isHidden(), row->GetTitleTextExtent(), row->GetCtrlExtent()});
    }
    return commonRowSizes(measures);
}

void AdjustedListCtrl::layoutIfNeeded() {
    if (m_needResize) {
        // Cleared first, so that a request raised during the layout, such as a viewport resize
        // when a bar appears, stays pending for the next paint.
        m_needResize = false;
        layoutRows();
    }
}

void AdjustedListCtrl::layoutRows() {
    const int width = viewport()->width();
    const CommonRowSizes sizes = getSizes();
    std::vector<bool> visible;
    visible.reserve(m_rows.size());
    for (const AdjustedElementCtrl* row : m_rows) {
        visible.push_back(!row->isHidden());
    }
    const auto places = placeRows(width, sizes, visible);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (places[i]) {
            m_rows[i]->SetTitleWidth(sizes.titleWidth);
            m_rows[i]->setGeometry(places[i]->x, places[i]->y, places[i]->width, places[i]->height);
        }
    }
    const auto visibleRows = static_cast<int>(std::count(visible.begin(), visible.end(), true));
    // The width of 0 keeps the horizontal axis from scrolling, since the columns are fitted to the
    // viewport.
    m_idealSize = {0, columnLayout(width, sizes, visibleRows).displayHeight};
    m_content->resize(std::max(width, 1), std::max(m_idealSize.cy, viewport()->height()));
    m_scroll.SetDisplaySize(m_idealSize.cx, m_idealSize.cy);
    updateScrollInfo();
}

void AdjustedListCtrl::resized() {
    updateScrollInfo();
    m_needResize = true;
}

void AdjustedListCtrl::updateScrollInfo() {
    // The size the viewport would have without scroll bars, so a bar that appears or goes does not
    // change the page.
    m_scroll.UpdateScrollInfo(extentOf(maximumViewportSize()));
    showScrollBars();
}

void AdjustedListCtrl::showScrollBars() {
    showScrollBar(*horizontalScrollBar(), m_scroll.GetScrollBar(ScrollAxis::Horizontal));
    showScrollBar(*verticalScrollBar(), m_scroll.GetScrollBar(ScrollAxis::Vertical));
    // Qt calls this by itself only when a bar's value changes; the direct call also moves the
    // content when the values stay the same.
    scrollContentsBy(0, 0);
}

void AdjustedListCtrl::onBarAction(ScrollAxis axis, QScrollBar* bar, int action) {
    m_scroll.OnScroll(axis, scrollCode(action), bar->sliderPosition());
    // Qt emits actionTriggered before it takes the slider position over as the value, so the
    // helper's position replaces the one Qt worked out, and the content moves when the value
    // follows.
    bar->setSliderPosition(m_scroll.GetScrollBar(axis).position);
}

void AdjustedListCtrl::scrollContentsBy(int, int) {
    // The deltas are ignored: placing the content from the absolute position cannot drift and can
    // be repeated freely.
    const PixelSize& position = m_scroll.GetScrollPos();
    m_content->move(-position.cx, -position.cy);
}

void AdjustedListCtrl::wheelEvent(QWheelEvent* event) {
    const int delta =
        std::clamp(event->angleDelta().y(), int{std::numeric_limits<std::int16_t>::min()},
                   int{std::numeric_limits<std::int16_t>::max()});
    // The test is whether a shift was returned, not whether it is nonzero: at the end of the list
    // the turn is still accepted, and only without a vertical range does it go on to the parent.
    if (m_scroll.OnMouseWheel(static_cast<std::int16_t>(delta), QApplication::wheelScrollLines())) {
        showScrollBars();
        event->accept();
    } else {
        event->ignore();
    }
}

void AdjustedListCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    resized();
}

bool AdjustedListCtrl::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        m_needResize = true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void AdjustedListCtrl::paintEvent(QPaintEvent* event) {
    layoutIfNeeded();
    QAbstractScrollArea::paintEvent(event);
}
