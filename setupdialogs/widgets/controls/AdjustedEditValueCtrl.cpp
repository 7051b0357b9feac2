/*
 * Adds an edited state and checked number reading to the edit rows. No number is stored:
 * getValue() parses the current text at each call, and a refused text gives an empty optional and
 * recolours the row. The constructors choose the edit widget and hand it down to the base row,
 * which adopts it.
 */
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"

#include "setupdialogs/widgets/controls/CRichEditCtrlNumeric.h"
#include "setupdialogs/widgets/controls/CRichEditCtrlUnsignedInteger.h"
#include "setupdialogs/widgets/controls/NumberParsing.h"

#include <QLineEdit>

namespace {

// The value of a parse, or nothing with the row in its error colour.
template <typename T>
std::optional<T> valueOrError(const ParsedNumber<T>& parsed, AdjustedEditBaseCtrl& row) {
    // The status must be checked before the value is used. On failure the text itself stays as
    // typed, so the user can correct it.
    if (parsed.status != NumberStatus::Valid) {
        row.setTextColorError();
        return std::nullopt;
    }
    return parsed.value;
}

} // namespace

AdjustedEditValueCtrl::AdjustedEditValueCtrl(std::string title, std::string tooltip)
    : AdjustedEditValueCtrl(std::move(title), std::move(tooltip), new QLineEdit) {}

// The true turns on edit tracking, which sets these rows apart from the free-text row.
AdjustedEditValueCtrl::AdjustedEditValueCtrl(std::string title, std::string tooltip,
                                             QLineEdit* edit)
    : AdjustedEditCtrl(std::move(title), std::move(tooltip), edit, true) {}

void AdjustedEditValueCtrl::setEdited(bool edited) {
    state().setEdited(edited);
    showState();
}

void AdjustedEditValueCtrl::setCallbackOnEdit(std::function<void()> callback) {
    m_callbackOnEdit = std::move(callback);
}

AdjustedEditNumericCtrl::AdjustedEditNumericCtrl(std::string title, std::string tooltip)
    : AdjustedEditValueCtrl(std::move(title), std::move(tooltip), new CRichEditCtrlNumeric) {
    // The base constructor leaves the edit read-only, so number rows have to open it themselves.
    setEditable(true);
}

std::optional<double> AdjustedEditNumericCtrl::getValue() {
    return valueOrError(parseNumeric(getText()), *this);
}

// The cast holds because this constructor itself creates the widget that GetEdit() returns, and
// the base is complete before m_unsignedEdit is initialised.
AdjustedEditUnsignedInteger::AdjustedEditUnsignedInteger(std::string title, std::string tooltip)
    : AdjustedEditValueCtrl(std::move(title), std::move(tooltip), new CRichEditCtrlUnsignedInteger),
      m_unsignedEdit(static_cast<CRichEditCtrlUnsignedInteger*>(GetEdit())) {
    setEditable(true);
}

void AdjustedEditUnsignedInteger::setCallbackOnEdit(std::function<void()> callback) {
    // The field gets its copy first, because the move in the next call leaves the argument
    // unusable.
    m_unsignedEdit->setCallbackOnEdit(callback);
    AdjustedEditValueCtrl::setCallbackOnEdit(std::move(callback));
}

std::optional<std::uint64_t> AdjustedEditUnsignedInteger::getValue(std::uint64_t maximum) {
    // With a maximum of 255, "255" gives 255, while "256" gives nothing and puts the row in its
    // error colour.
    return valueOrError(parseUnsigned(getText(), maximum), *this);
}
