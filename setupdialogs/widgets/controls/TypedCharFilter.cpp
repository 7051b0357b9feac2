/*
 * Decides what becomes of a typed character or a pasted text and leaves carrying it out to the
 * caller. The numeric rule depends on a NumericTextState taken before the character goes in; the
 * unsigned rule needs no state. Both handle the Control characters first and end in the same test:
 * an editing character or one the format allows.
 */
#include "setupdialogs/widgets/controls/TypedCharFilter.h"

#include <algorithm>

namespace {

bool isDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

TypedCharAction allowedOrDropped(bool allowed) {
    return allowed ? TypedCharAction::Insert : TypedCharAction::Drop;
}

} // namespace

bool isEditingChar(wchar_t character) {
    return character == 8 || character == 10 || character == 13;
}

NumericTextState numericTextState(const std::wstring& text, int caretPosition) {
    return {text.find(L'.') != std::wstring::npos, text.find(L'-') != std::wstring::npos,
            caretPosition};
}

TypedCharAction numericCharAction(wchar_t character, bool controlDown,
                                  const NumericTextState& state, const IFormat& format) {
    if (controlDown) {
        switch (character) {
        case s_char_copy:
            return TypedCharAction::Copy;
        case s_char_paste:
            return TypedCharAction::Paste;
        case s_char_cut:
            return TypedCharAction::Cut;
        case s_char_undo:
            return TypedCharAction::Undo;
        default:
            // Other characters that come with Control down, such as a backspace, go on to the
            // ordinary rules.
            break;
        }
    }
    // The point and the minus are settled without asking the format, whose set may hold digits
    // only.
    if (character == L'.') {
        return allowedOrDropped(!state.hasPoint);
    }
    if (character == L'-') {
        // With "5" in the field a minus goes in at caret 0 and is dropped at caret 1.
        return allowedOrDropped(!state.hasMinus && state.caretPosition == 0);
    }
    return allowedOrDropped(isEditingChar(character) || format.isCharAllowed(character));
}

TypedCharAction unsignedCharAction(wchar_t character, bool controlDown, const IFormat& format) {
    if (controlDown && character == s_char_undo) {
        return TypedCharAction::Undo;
    }
    if (controlDown &&
        (character == s_char_copy || character == s_char_paste || character == s_char_cut)) {
        return TypedCharAction::Drop;
    }
    return allowedOrDropped(isEditingChar(character) || format.isCharAllowed(character));
}

bool isPastedTextAllowed(const std::wstring& text) {
    // all_of is true for an empty text, hence the separate test. "12" with a line end passes;
    // "1.5" and "-5" do not.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t character) {
        return isEditingChar(character) || isDigit(character);
    });
}
