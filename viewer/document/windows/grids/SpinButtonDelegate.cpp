/*
 * Geometry, painting and mouse handling for grid cells that may carry a pair of arrow buttons.
 * Whether a cell has them is read from the model on each call, so the delegate keeps no state per
 * cell. Painting, editor placement and hit testing all derive from one strip rectangle, which
 * keeps the drawn buttons, the editor's edge and the clickable area in step. Cells without buttons
 * fall through to the base delegate.
 */
#include "viewer/document/windows/grids/SpinButtonDelegate.h"

#include "viewer/document/windows/grids/CellButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

bool hasSpin(const QModelIndex& index) {
    return index.data(SpinButtonDelegate::spinRole).toBool();
}

// The width of the buttons, as narrow as those of a spin box.
constexpr int s_buttonsWidth = 18;

QRect buttonsRect(const QRect& cell) {
    // QRect::right() is left + width - 1, hence the + 1 below: a cell at x 10, 100 wide, ends at
    // 109 and its strip starts at 109 - 18 + 1 = 92. Below a width of 36 the strip takes half the
    // cell.
    const int width = qMin(s_buttonsWidth, cell.width() / 2);
    return {cell.right() - width + 1, cell.top(), width, cell.height()};
}

QRect textRect(const QRect& cell) {
    return cell.adjusted(0, 0, -buttonsRect(cell).width(), 0);
}

void paintSpinButton(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& rect,
                     QStyle::PrimitiveElement arrow) {
    paintCellButton(painter, cell, rect, QString());
    QStyleOption option;
    option.rect = rect.adjusted(2, 1, -2, -1);
    option.palette = cell.palette;
    option.state = cell.state & QStyle::State_Enabled;
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawPrimitive(arrow, &option, painter, cell.widget);
}

// Views also pass key events to a delegate, so the type is checked before the cast to a mouse
// event.
bool isMouseEventIn(const QEvent* event, const QRect& rect) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return rect.contains(static_cast<const QMouseEvent*>(event)->position().toPoint());
    default:
        return false;
    }
}

} // namespace

QRect SpinButtonDelegate::upButtonRect(const QRect& cell) {
    const QRect buttons = buttonsRect(cell);
    // An odd height gives its spare pixel to this half: for 31, -31 / 2 is -15, so 16 pixels here
    // and 15 in the lower half, which starts at 31 - 15 = 16, with no gap or overlap.
    return buttons.adjusted(0, 0, 0, -buttons.height() / 2);
}

QRect SpinButtonDelegate::downButtonRect(const QRect& cell) {
    const QRect buttons = buttonsRect(cell);
    return buttons.adjusted(0, buttons.height() - buttons.height() / 2, 0, 0);
}

// Room for the text and the buttons at its right.
QSize SpinButtonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QSize text = FilteredTextDelegate::sizeHint(option, index);
    return {text.width() + s_buttonsWidth, text.height()};
}

void SpinButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!hasSpin(index)) {
        FilteredTextDelegate::paint(painter, option, index);
        return;
    }
    // Only the text gets the narrowed rectangle; the buttons are computed from the whole cell.
    QStyleOptionViewItem text = option;
    text.rect = textRect(option.rect);
    FilteredTextDelegate::paint(painter, text, index);
    paintSpinButton(painter, option, upButtonRect(option.rect), QStyle::PE_IndicatorArrowUp);
    paintSpinButton(painter, option, downButtonRect(option.rect), QStyle::PE_IndicatorArrowDown);
}

void SpinButtonDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    editor->setGeometry(hasSpin(index) ? textRect(option.rect) : option.rect);
}

bool SpinButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!hasSpin(index) || !isMouseEventIn(event, buttonsRect(option.rect)))
        return FilteredTextDelegate::editorEvent(event, model, option, index);
    // A click on the buttons, double clicks included, opens no editor.
    for (const bool up : {true, false}) {
        if (isLeftReleaseIn(event, up ? upButtonRect(option.rect) : downButtonRect(option.rect)))
            emit spinClicked(index, up);
    }
    // Presses and double clicks on the strip are consumed too, or the view would go on to its edit
    // triggers.
    return true;
}
