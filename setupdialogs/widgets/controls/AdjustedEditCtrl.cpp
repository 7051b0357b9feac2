/*
 * Ties a one-line edit to a state object that decides its text colour. A change by the program, by
 * the user or of the colour itself is reported to m_state first and then made visible by
 * showState(). Derived rows that alter state() directly must therefore call showState()
 * themselves.
 */
#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"

#include "setupdialogs/widgets/controls/PaletteColour.h"
#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <QLineEdit>
#include <algorithm>

AdjustedEditBaseCtrl::AdjustedEditBaseCtrl(std::string title, std::string tooltip, QLineEdit* edit,
                                           bool tracksEdits)
    : AdjustedElementCtrl(std::move(title), std::move(tooltip)), m_edit(edit),
      m_state(tracksEdits) {
    // The row becomes the edit's Qt parent and so deletes it. The geometry set on the edit later
    // is also relative to this parent.
    m_edit->setParent(this);
    m_edit->setReadOnly(true);
    // textEdited is emitted for typing but not for setText(), so setEditText() counts as a user's
    // change only when notify asks for it.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { OnEditChange(); });
    setInnerControl(m_edit);
    showState();
}

void AdjustedEditBaseCtrl::setEditText(const std::string& text, bool notify) {
    m_edit->setText(QString::fromStdString(text));
    m_state.textSetByProgram(notify);
    showState();
}

std::string AdjustedEditBaseCtrl::getText() const {
    return m_edit->text().toStdString();
}

void AdjustedEditBaseCtrl::setEditable(bool editable) {
    m_edit->setReadOnly(!editable);
}

bool AdjustedEditBaseCtrl::isEditable() const {
    return !m_edit->isReadOnly();
}

void AdjustedEditBaseCtrl::setTextColor(COLORREF colour) {
    m_state.setTextColor(colour);
    showState();
}

void AdjustedEditBaseCtrl::setTextColorError() {
    m_state.setTextColorError();
    showState();
}

void AdjustedEditBaseCtrl::OnEditChange() {
    m_state.textChangedByUser();
    showState();
}

PixelSize AdjustedEditBaseCtrl::GetCtrlExtent() const {
    const QFontMetrics metrics = m_edit->fontMetrics();
    const PixelSize text =
        paddedExtent({metrics.horizontalAdvance(m_edit->text()), metrics.height()});
    // text.cy already includes its padding, so the edit's preferred height needs the margin on
    // both sides before the two can be compared.
    return {text.cx, std::max(text.cy, m_edit->sizeHint().height() + 2 * s_row_margin)};
}

void AdjustedEditBaseCtrl::showState() {
    setPaletteTextColour(*m_edit, m_state.textColor());
}

// The false switches off edit tracking, which free text does not use.
AdjustedEditCtrl::AdjustedEditCtrl(std::string title, std::string tooltip)
    : AdjustedEditCtrl(std::move(title), std::move(tooltip), new QLineEdit, false) {}
