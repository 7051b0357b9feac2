#pragma once

#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"

#include <string>

class QComboBox;

// A row whose control is an editable combo box; its text is blue once the
// user picked an entry, green before.
class AdjustedComboBoxCtrl : public AdjustedElementCtrl {
public:
    AdjustedComboBoxCtrl(std::string title, std::string tooltip);

    QComboBox* GetComboBox() const { return m_combo; }

    // Selects the first entry equal to the text regardless of case; none is
    // selected when no entry is.
    void select(const std::string& text);
    // Throws std::out_of_range "period not selected" without selection.
    std::string getSelectedItem() const;

    bool isEdited() const { return m_edited; }
    void setEdited(bool edited);
    // The number of entries the list drops down.
    void setNLines(int lines);

    // Widest of the text and the entries plus 4; the box's height plus 4.
    PixelSize GetCtrlExtent() const override;

private:
    void showColour();

    QComboBox* m_combo;
    bool m_edited = false;
};
