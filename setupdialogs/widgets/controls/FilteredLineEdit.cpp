/*
 * Puts a filter in front of each way text can enter the edit. Key presses are split into Control
 * letters, other paste shortcuts and typed text; the first and last are put to actionFor, which
 * the subclass supplies. Pasting by key goes through pasteIfAllowed, and the context menu applies
 * the same clipboard test to its paste entry.
 */
#include "setupdialogs/widgets/controls/FilteredLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <memory>

namespace {

bool isClipboardChar(wchar_t character) {
    return character == s_char_copy || character == s_char_paste || character == s_char_cut ||
           character == s_char_undo;
}

} // namespace

FilteredLineEdit::FilteredLineEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
}

bool FilteredLineEdit::isClipboardOK() const {
    // mimeData() can return null, hence the check below.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered != nullptr && offered->hasText() &&
           isPastedTextAllowed(offered->text().toStdWString());
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        onControlLetter(event);
        return;
    }
    // Catches paste shortcuts that are not a Control letter, such as Shift+Insert; Control+V was
    // handled above.
    if (event->matches(QKeySequence::Paste)) {
        pasteIfAllowed();
        return;
    }
    // Only printable text can be inserted; the other keys (arrows, delete,
    // escape...) keep their usual meaning.
    if (!allowsTyped(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool FilteredLineEdit::allowsTyped(const QString& text) const {
    const std::wstring typed = text.toStdWString();
    if (typed.empty() || !text.front().isPrint()) {
        return true;
    }
    // One key event can carry several characters, and a single refused one drops them all.
    return std::all_of(typed.begin(), typed.end(), [this](wchar_t character) {
        return actionFor(character, false) == TypedCharAction::Insert;
    });
}

void FilteredLineEdit::onControlLetter(QKeyEvent* event) {
    // Maps A to Z onto the control characters 1 to 26, so Control+C gives 3.
    const auto character = static_cast<wchar_t>(event->key() - Qt::Key_A + 1);
    // A clipboard shortcut the filter turns down is still swallowed here; otherwise QLineEdit
    // would carry it out itself, past the filter.
    if (perform(actionFor(character, true)) || isClipboardChar(character)) {
        event->accept();
        return;
    }
    // The letter's own shortcut (select all...), which inserts nothing.
    QLineEdit::keyPressEvent(event);
}

bool FilteredLineEdit::perform(TypedCharAction action) {
    switch (action) {
    case TypedCharAction::Copy:
        copy();
        return true;
    case TypedCharAction::Paste:
        pasteIfAllowed();
        return true;
    case TypedCharAction::Cut:
        // On a read-only edit nothing is cut, but the key still counts as handled. Undo does the
        // same.
        if (!isReadOnly()) {
            cut();
        }
        return true;
    case TypedCharAction::Undo:
        if (!isReadOnly()) {
            undo();
        }
        return true;
    case TypedCharAction::Insert:
    case TypedCharAction::Drop:
        break;
    }
    return false;
}

void FilteredLineEdit::pasteIfAllowed() {
    if (!isReadOnly() && isClipboardOK()) {
        paste();
    }
}

QMenu* FilteredLineEdit::createFilteredContextMenu() {
    // The standard entry reads as the line edit's own translation of "&Paste"
    // followed by its shortcut.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(paste)) {
            // Can only disable: an entry Qt has already greyed out stays so.
            action->setEnabled(action->isEnabled() && isClipboardOK());
        }
    }
    return menu;
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is the caller's to delete; exec() returns once it is closed, and the pointer then
    // frees it.
    const std::unique_ptr<QMenu> menu(createFilteredContextMenu());
    menu->exec(event->globalPos());
}
