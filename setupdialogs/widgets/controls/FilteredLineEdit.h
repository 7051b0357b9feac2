#pragma once

#include "setupdialogs/widgets/controls/TypedCharFilter.h"

#include <QLineEdit>

class QMenu;

// A line edit that lets each typed character, Control shortcut and paste
// through only as its filter decides. Drops are not accepted: they would
// bypass the filter.
class FilteredLineEdit : public QLineEdit {
public:
    explicit FilteredLineEdit(QWidget* parent = nullptr);

    // The standard menu, whose paste entry is disabled unless the clipboard
    // holds a text that may be pasted.
    QMenu* createFilteredContextMenu();

protected:
    // What to do with one character; `controlDown` for Control with a letter.
    virtual TypedCharAction actionFor(wchar_t character, bool controlDown) const = 0;

    // The clipboard holds a text of digits and editing characters only.
    bool isClipboardOK() const;

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onControlLetter(QKeyEvent* event);
    bool perform(TypedCharAction action);
    bool allowsTyped(const QString& text) const;
    void pasteIfAllowed();
};
