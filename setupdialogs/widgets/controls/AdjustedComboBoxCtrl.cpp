/*
 * Puts an editable combo box into a titled row and colours its text by whether the user has picked
 * an entry. The colour follows m_edited, so changes of that flag go through setEdited(), which
 * recolours the text. The row's value is the selected list entry, not what is typed into the box.
 */
#include "setupdialogs/widgets/controls/AdjustedComboBoxCtrl.h"

#include "setupdialogs/widgets/controls/PaletteColour.h"
#include "setupdialogs/widgets/controls/RowGeometry.h"
#include "setupdialogs/widgets/controls/StatusColours.h"

#include <QComboBox>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr int s_default_lines = 5;

} // namespace

AdjustedComboBoxCtrl::AdjustedComboBoxCtrl(std::string title, std::string tooltip)
    : AdjustedElementCtrl(std::move(title), std::move(tooltip)), m_combo(new QComboBox(this)) {
    m_combo->setEditable(true);
    // Text that the user types and confirms is not added to the entries.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMaxVisibleItems(s_default_lines);
    // The signal is emitted for a choice by the user but not for an index set by code, so select()
    // leaves the edited flag alone.
    connect(m_combo, &QComboBox::activated, this, [this] { setEdited(true); });
    setInnerControl(m_combo);
    showColour();
}

void AdjustedComboBoxCtrl::select(const std::string& text) {
    // Without a match findText() gives -1, which clears the selection, and getSelectedItem() then
    // throws.
    m_combo->setCurrentIndex(m_combo->findText(QString::fromStdString(text), Qt::MatchFixedString));
}

std::string AdjustedComboBoxCtrl::getSelectedItem() const {
    if (m_combo->currentIndex() < 0) {
        throw std::out_of_range("period not selected");
    }
    // currentText() could return typed text that is no entry, so the entry is read by its index.
    return m_combo->itemText(m_combo->currentIndex()).toStdString();
}

void AdjustedComboBoxCtrl::setEdited(bool edited) {
    m_edited = edited;
    showColour();
}

void AdjustedComboBoxCtrl::setNLines(int lines) {
    m_combo->setMaxVisibleItems(lines);
}

PixelSize AdjustedComboBoxCtrl::GetCtrlExtent() const {
    const QFontMetrics metrics = m_combo->fontMetrics();
    int widest = metrics.horizontalAdvance(m_combo->currentText());
    for (int i = 0; i < m_combo->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(m_combo->itemText(i)));
    }
    return {widest + 2 * s_row_margin, m_combo->sizeHint().height() + 2 * s_row_margin};
}

void AdjustedComboBoxCtrl::showColour() {
    setPaletteTextColour(*m_combo, m_edited ? status_colour::s_edited : status_colour::s_success);
}
