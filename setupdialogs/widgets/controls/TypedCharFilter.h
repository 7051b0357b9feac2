#pragma once

#include "setupdialogs/widgets/controls/InputFormats.h"

#include <string>

// What a filtered edit does with one character typed into it.
enum class TypedCharAction { Insert, Drop, Copy, Paste, Cut, Undo };

// The characters that Control with C, V, X and Z produce.
inline constexpr wchar_t s_char_copy = 3;
inline constexpr wchar_t s_char_paste = 22;
inline constexpr wchar_t s_char_cut = 24;
inline constexpr wchar_t s_char_undo = 26;

// Backspace, line feed and carriage return: always let through.
bool isEditingChar(wchar_t character);

// What the numeric edit knows of its text when a key goes down.
struct NumericTextState {
    bool hasPoint = false;
    bool hasMinus = false;
    int caretPosition = 0;
};

NumericTextState numericTextState(const std::wstring& text, int caretPosition);

// Digits, one decimal point, one minus sign at the start; with Control down
// the clipboard characters copy, paste, cut and undo.
TypedCharAction numericCharAction(wchar_t character, bool controlDown,
                                  const NumericTextState& state, const IFormat& format);

// Digits only; with Control down copy, paste and cut are dropped and undo
// undoes.
TypedCharAction unsignedCharAction(wchar_t character, bool controlDown, const IFormat& format);

// A pasted text goes in only when it is not empty and holds nothing but
// digits and editing characters: neither edit takes a point or a sign from
// the clipboard.
bool isPastedTextAllowed(const std::wstring& text);
