/*
 * Paints a tool button by hand: the constructor fixes its size, and each paint fills that
 * rectangle, then draws the caption cut to the current width.
 */
#include "viewer/shell/windows/style/CWindows10StyleApplicationButton.h"

#include "viewer/shell/windows/style/CWindows10Style.h"

#include <QPainter>

CWindows10StyleApplicationButton::CWindows10StyleApplicationButton(const QString& caption,
                                                                   QWidget* parent)
    : QToolButton(parent) {
    setText(caption);
    setFixedSize(56, 45);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
}

QString CWindows10StyleApplicationButton::shownCaption(int width) const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, width);
}

void CWindows10StyleApplicationButton::paintEvent(QPaintEvent*) {
    // QToolButton's own painting is not called, so no style frame, hover effect or menu arrow
    // appears.
    QPainter painter(this);
    painter.fillRect(rect(), CWindows10Style::accentColour());
    if (text().isEmpty()) {
        return;
    }
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shownCaption(width()));
}
