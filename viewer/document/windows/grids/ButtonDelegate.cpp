#include "viewer/document/windows/grids/ButtonDelegate.h"

#include "viewer/document/windows/grids/CellButton.h"

void ButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    paintCellButton(painter, option, option.rect, index.data().toString());
}

QWidget* ButtonDelegate::createEditor(QWidget*, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    return nullptr;
}

bool ButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!isLeftReleaseIn(event, option.rect))
        return false;
    emit clicked(index);
    return true;
}
