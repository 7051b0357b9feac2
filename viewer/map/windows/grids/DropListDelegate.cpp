/*
 * Fills a combo box from the cell's choices and keeps the value itself beside its text, so the
 * model gets back the value and not a string. A pick runs through commitPick and the view to
 * setModelData.
 */
#include "viewer/map/windows/grids/DropListDelegate.h"

#include <QComboBox>

QWidget* DropListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* list = new QComboBox(parent);
    for (const QVariant& choice : index.data(choicesRole).toList())
        list->addItem(choice.toString(), choice);
    connect(list, &QComboBox::activated, this, &DropListDelegate::commitPick);
    return list;
}

void DropListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    // findData gives -1 for a value not on offer, and setModelData then writes nothing until a
    // pick is made.
    list->setCurrentIndex(list->findData(index.data(Qt::EditRole)));
}

void DropListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    const auto* list = static_cast<QComboBox*>(editor);
    if (list->currentIndex() < 0 || list->currentData() == index.data(Qt::EditRole))
        return;
    model->setData(index, list->currentData(), Qt::EditRole);
}

void DropListDelegate::commitPick() {
    auto* list = qobject_cast<QComboBox*>(sender());
    // The commit comes first, as closing lets the view discard the editor.
    emit commitData(list);
    emit closeEditor(list);
}
