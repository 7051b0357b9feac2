#pragma once

#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

class CRichEditCtrlUnsignedInteger;

// An edit row that tracks whether the user changed its value.
class AdjustedEditValueCtrl : public AdjustedEditCtrl {
public:
    AdjustedEditValueCtrl(std::string title, std::string tooltip);

    bool isEdited() const { return state().isEdited(); }
    // Blue when edited, green when not, the caret and selection kept.
    void setEdited(bool edited);

    virtual void setCallbackOnEdit(std::function<void()> callback);

protected:
    AdjustedEditValueCtrl(std::string title, std::string tooltip, QLineEdit* edit);

private:
    std::function<void()> m_callbackOnEdit;
};

// An editable row for a decimal number.
class AdjustedEditNumericCtrl : public AdjustedEditValueCtrl {
public:
    AdjustedEditNumericCtrl(std::string title, std::string tooltip);

    // The number in the field; a text that is no finite number is refused and
    // shown in the error colour.
    std::optional<double> getValue();
};

// An editable row for an unsigned integer; its callback runs each time the
// field loses the focus.
class AdjustedEditUnsignedInteger : public AdjustedEditValueCtrl {
public:
    AdjustedEditUnsignedInteger(std::string title, std::string tooltip);

    void setCallbackOnEdit(std::function<void()> callback) override;

    // The number in the field; a text that is no number, or a number above
    // `maximum`, is refused (never wrapped or clamped) and shown in the error
    // colour.
    std::optional<std::uint64_t>
    getValue(std::uint64_t maximum = std::numeric_limits<std::uint64_t>::max());

private:
    CRichEditCtrlUnsignedInteger* m_unsignedEdit;
};
