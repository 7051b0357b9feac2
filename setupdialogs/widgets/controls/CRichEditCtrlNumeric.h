#pragma once

#include "setupdialogs/widgets/controls/FilteredLineEdit.h"
#include "setupdialogs/widgets/controls/InputFormats.h"

// An edit for a decimal number: digits, one decimal point and one leading
// minus sign can be typed; only digits can be pasted.
class CRichEditCtrlNumeric : public FilteredLineEdit {
public:
    explicit CRichEditCtrlNumeric(QWidget* parent = nullptr) : FilteredLineEdit(parent) {}

protected:
    TypedCharAction actionFor(wchar_t character, bool controlDown) const override;

private:
    DecimalFormat m_format;
};
