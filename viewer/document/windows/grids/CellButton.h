#pragma once

#include <QString>

class QEvent;
class QPainter;
class QRect;
class QStyleOptionViewItem;

// Draws a push button labelled text in the rectangle of a grid cell, in the
// style of the cell's view.
void paintCellButton(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& rect,
                     const QString& text);

// Whether the event is the release of the left mouse button inside rect.
bool isLeftReleaseIn(const QEvent* event, const QRect& rect);
