#pragma once

#include <QStyledItemDelegate>

// Edits a date cell, whose text is an ISO date ("yyyy-MM-dd"), in a date
// picker with a calendar drop-down; every date picked is handed to the model
// at once. Editable cells show a drop-down arrow at the right.
class DatePickerDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private slots:
    void commitPickedDate();
};
