#include "viewer/shell/windows/ribbon/RibbonPageScroller.h"

#include <QScrollBar>
#include <QStyle>

RibbonPageScroller::RibbonPageScroller(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWidget(page);
}

QSize RibbonPageScroller::sizeHint() const {
    const QSize page = widget()->sizeHint();
    const int scrollBar =
        needsScrollBar() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return {page.width(), page.height() + scrollBar};
}

QSize RibbonPageScroller::minimumSizeHint() const {
    return {horizontalScrollBar()->minimumSizeHint().width(), sizeHint().height()};
}

bool RibbonPageScroller::needsScrollBar() const {
    return widget()->minimumSizeHint().width() > availableWidth();
}

// The pages of a stack that are not shown keep their last size: they are
// measured by the stack that holds them.
int RibbonPageScroller::availableWidth() const {
    return parentWidget() != nullptr ? parentWidget()->width() : width();
}
