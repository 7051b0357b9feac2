#pragma once

#include "setupdialogs/widgets/controls/FilteredLineEdit.h"
#include "setupdialogs/widgets/controls/InputFormats.h"

#include <functional>

// An edit for an unsigned integer: digits only, typed or pasted. It calls its
// callback each time it loses the focus.
class CRichEditCtrlUnsignedInteger : public FilteredLineEdit {
public:
    explicit CRichEditCtrlUnsignedInteger(QWidget* parent = nullptr) : FilteredLineEdit(parent) {}

    void setCallbackOnEdit(std::function<void()> callback) {
        m_callbackOnEdit = std::move(callback);
    }

protected:
    TypedCharAction actionFor(wchar_t character, bool controlDown) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    DecimalFormat m_format;
    std::function<void()> m_callbackOnEdit;
};
