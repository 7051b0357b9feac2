#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a grid column as their text with a small "..." button at
// the right, and reports a left click released on that button. The text
// itself is edited as usual, in an editor that leaves the button visible.
class EllipsisDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The place of the "..." button in a cell: a square at its right end.
    static QRect buttonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void ellipsisClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
