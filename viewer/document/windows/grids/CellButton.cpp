#include "viewer/document/windows/grids/CellButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

void paintCellButton(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& rect,
                     const QString& text) {
    QStyleOptionButton button;
    button.rect = rect.adjusted(1, 1, -1, -1);
    button.text = text;
    button.fontMetrics = cell.fontMetrics;
    button.palette = cell.palette;
    button.state = QStyle::State_Raised | (cell.state & QStyle::State_Enabled);
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, cell.widget);
}

bool isLeftReleaseIn(const QEvent* event, const QRect& rect) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && rect.contains(mouse->position().toPoint());
}
