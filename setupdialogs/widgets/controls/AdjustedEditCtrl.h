#pragma once

#include "commonkit/Color.h"
#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"
#include "setupdialogs/widgets/controls/EditRowState.h"

#include <string>

class QLineEdit;

// The rows whose control is a one-line edit, read-only until made editable.
// The text is green as the program sets it; the value rows turn it blue once
// the user changes it.
class AdjustedEditBaseCtrl : public AdjustedElementCtrl {
public:
    QLineEdit* GetEdit() const { return m_edit; }

    // Replaces the text, green, caret at the end. With notify, the change
    // counts as one by the user.
    void setEditText(const std::string& text, bool notify);
    std::string getText() const;

    void setEditable(bool editable);
    bool isEditable() const;

    // Colours the text without changing it.
    void setTextColor(COLORREF colour);
    void setTextColorError();

    // A change of the text by the user.
    void OnEditChange();

    // The text on one line plus 4 in each direction; at least the edit's own
    // height inside the row's margin.
    PixelSize GetCtrlExtent() const override;

protected:
    AdjustedEditBaseCtrl(std::string title, std::string tooltip, QLineEdit* edit, bool tracksEdits);

    EditRowState& state() { return m_state; }
    const EditRowState& state() const { return m_state; }
    void showState();

private:
    QLineEdit* m_edit;
    EditRowState m_state;
};

// A row of free text.
class AdjustedEditCtrl : public AdjustedEditBaseCtrl {
public:
    AdjustedEditCtrl(std::string title, std::string tooltip);

protected:
    AdjustedEditCtrl(std::string title, std::string tooltip, QLineEdit* edit, bool tracksEdits)
        : AdjustedEditBaseCtrl(std::move(title), std::move(tooltip), edit, tracksEdits) {}
};
