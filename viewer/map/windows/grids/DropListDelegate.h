#pragma once

#include <QStyledItemDelegate>

// Edits a cell in a drop list of the values its choicesRole data holds (a
// QVariantList, each shown as its text); the cell's edit value is the one
// chosen at first, and the value picked is handed to the model at once, as
// its edit value.
class DropListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int choicesRole = Qt::UserRole + 5;

    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private slots:
    void commitPick();
};
