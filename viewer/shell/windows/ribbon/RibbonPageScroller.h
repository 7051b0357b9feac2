#pragma once

#include <QScrollArea>

// Holds a category page at its full width: when the ribbon is narrower than
// the page, the page scrolls sideways instead of squeezing its panels. The
// scroller never scrolls up and down; it is as tall as the page, plus the
// scroll bar while the bar is needed, and asks for no width of its own, so
// the frame's minimum width does not grow with the page.
class RibbonPageScroller : public QScrollArea {
    Q_OBJECT

public:
    explicit RibbonPageScroller(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the page is wider than the ribbon that shows it.
    bool needsScrollBar() const;

private:
    int availableWidth() const;
};
