#include "viewer/document/windows/grids/FilteredTextDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <utility>

namespace {

// Swallows the key presses of the editor that type a printable character
// the filter refuses for the cell.
class TypedCharacterFilter : public QObject {
public:
    TypedCharacterFilter(FilteredTextDelegate::CharacterFilter filter, const QModelIndex& index,
                         QObject* parent)
        : QObject(parent), m_filter(std::move(filter)), m_index(index) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<const QKeyEvent*>(event)->text();
        for (const QChar character : text) {
            if (character.isPrint() && !m_filter(m_index, character))
                return true;
        }
        return false;
    }

private:
    FilteredTextDelegate::CharacterFilter m_filter;
    QPersistentModelIndex m_index;
};

} // namespace

FilteredTextDelegate::FilteredTextDelegate(CharacterFilter filter, QObject* parent)
    : QStyledItemDelegate(parent), m_filter(std::move(filter)) {}

QWidget* FilteredTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->installEventFilter(new TypedCharacterFilter(m_filter, index, editor));
    return editor;
}
