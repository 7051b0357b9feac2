#include "viewer/document/windows/grids/DatePickerDelegate.h"

#include <QApplication>
#include <QDateEdit>
#include <QStyle>
#include <QStyleOption>

namespace {

const QString s_dateFormat = QStringLiteral("yyyy-MM-dd");

// The width of the drop-down arrow at the right of an editable cell.
constexpr int s_arrowWidth = 16;

// The strip at the right of a cell that holds the arrow.
QRect arrowStrip(const QRect& cell) {
    const int width = qMin(s_arrowWidth, cell.width() / 2);
    return {cell.right() - width + 1, cell.top(), width, cell.height()};
}

} // namespace

// Room for the text and the arrow at its right.
QSize DatePickerDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width() + s_arrowWidth, text.height()};
}

void DatePickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!(index.flags() & Qt::ItemIsEditable)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem text = option;
    const QRect strip = arrowStrip(option.rect);
    text.rect = option.rect.adjusted(0, 0, -strip.width(), 0);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOption arrow;
    arrow.rect = strip.adjusted(3, 0, -3, 0);
    arrow.palette = option.palette;
    arrow.state = option.state & QStyle::State_Enabled;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

QWidget* DatePickerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const {
    auto* editor = new QDateEdit(parent);
    editor->setDisplayFormat(s_dateFormat);
    editor->setCalendarPopup(true);
    editor->setFrame(false);
    connect(editor, &QDateEdit::dateChanged, this, &DatePickerDelegate::commitPickedDate);
    return editor;
}

void DatePickerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* picker = static_cast<QDateEdit*>(editor);
    const QSignalBlocker quiet(picker);
    picker->setDate(QDate::fromString(index.data(Qt::EditRole).toString(), s_dateFormat));
}

void DatePickerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    const QString date = static_cast<QDateEdit*>(editor)->date().toString(s_dateFormat);
    if (date != index.data(Qt::EditRole).toString())
        model->setData(index, date, Qt::EditRole);
}

void DatePickerDelegate::commitPickedDate() {
    emit commitData(static_cast<QWidget*>(sender()));
}
