#pragma once

#include <QStyledItemDelegate>

// The editors of the filters grid: a drop-down of the type names for the type
// column and a digits-only line for the scale column.
class FiltersDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private slots:
    // A type picked in the drop-down is kept at once.
    void commitChoice();
};
