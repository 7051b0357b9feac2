#include "viewer/document/windows/grids/EllipsisDelegate.h"

#include "viewer/document/windows/grids/CellButton.h"

#include <QWidget>

namespace {

// The cell without its button.
QRect textRect(const QRect& cell) {
    return cell.adjusted(0, 0, -EllipsisDelegate::buttonRect(cell).width(), 0);
}

} // namespace

QRect EllipsisDelegate::buttonRect(const QRect& cell) {
    const int side = qMin(cell.height(), cell.width());
    return {cell.right() - side + 1, cell.top(), side, cell.height()};
}

void EllipsisDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem text = option;
    text.rect = textRect(option.rect);
    QStyledItemDelegate::paint(painter, text, index);
    paintCellButton(painter, option, buttonRect(option.rect), QStringLiteral("..."));
}

void EllipsisDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    editor->setGeometry(textRect(option.rect));
}

bool EllipsisDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!isLeftReleaseIn(event, buttonRect(option.rect)))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    emit ellipsisClicked(index);
    return true;
}
