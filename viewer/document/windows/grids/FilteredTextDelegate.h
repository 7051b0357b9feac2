#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Edits the text of a cell in a line that takes only the typed characters
// that the filter accepts for the cell; a refused character is not entered.
// Keys that type no printable character (Backspace, Delete, Enter, the
// arrows...) always pass.
class FilteredTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using CharacterFilter = std::function<bool(const QModelIndex& index, QChar character)>;

    explicit FilteredTextDelegate(CharacterFilter filter, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    CharacterFilter m_filter;
};
