/*
 * Supplies the cell editors and carries values between them and the model. The type column gets a
 * combo box filled through the model's choices role, and other editors are Qt's default ones, with
 * a validator added to a line edit. Loading and storing tell the two apart by the editor's class
 * rather than by the column.
 */
#include "setupdialogs/widgets/dialogs/FiltersDelegate.h"

#include "setupdialogs/widgets/dialogs/FilterChainTableModel.h"
#include "setupdialogs/widgets/dialogs/ScaleValidator.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

bool isTypeColumn(const QModelIndex& index) {
    return index.column() == FilterChainTableModel::Type;
}

} // namespace

QWidget* FiltersDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    if (isTypeColumn(index)) {
        auto* choices = new QComboBox(parent);
        choices->addItems(index.data(FilterChainTableModel::s_choicesRole).toStringList());
        // The activated signal comes from a user's pick, not from setCurrentIndex, so loading the
        // editor does not commit it.
        connect(choices, &QComboBox::activated, this, &FiltersDelegate::commitChoice);
        return choices;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setValidator(new ScaleValidator(line));
    }
    return editor;
}

void FiltersDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* choices = qobject_cast<QComboBox*>(editor)) {
        // A type that is not among the choices is still shown by its name.
        const QString shown = index.data(Qt::EditRole).toString();
        choices->setPlaceholderText(shown);
        // findText gives -1 for a name not among the choices; with no current item the combo box
        // shows the placeholder set above.
        choices->setCurrentIndex(choices->findText(shown));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FiltersDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    if (auto* choices = qobject_cast<QComboBox*>(editor)) {
        // With nothing picked, currentText would be empty and would overwrite the row's name, so
        // the model is left untouched.
        if (choices->currentIndex() >= 0) {
            model->setData(index, choices->currentText(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void FiltersDelegate::commitChoice() {
    // sender() is meaningful only while a signal is being delivered to this slot. The value is
    // committed before the editor is closed, since closing lets the view dispose of it.
    auto* choices = qobject_cast<QWidget*>(sender());
    emit commitData(choices);
    emit closeEditor(choices);
}
