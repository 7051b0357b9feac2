/*
 * Keeps the allowed characters as one string and searches it for each query, so order and
 * duplicates make no difference and an empty set refuses every character.
 */
#include "setupdialogs/widgets/controls/InputFormats.h"

bool BaseFormat::isCharAllowed(wchar_t character) const {
    return m_allowed.find(character) != std::wstring::npos;
}

void BaseFormat::SetAllowedChars(const std::wstring& characters) {
    m_allowed = characters;
}

void BaseFormat::SetAllowedChars(const wchar_t* characters, std::size_t count) {
    // With a count of 0 the pointer is not read, so it may be null.
    m_allowed = count == 0 ? std::wstring() : std::wstring(characters, count);
}

DecimalFormat::DecimalFormat() {
    SetAllowedChars(L"0123456789");
}

CustomFormat::CustomFormat(const std::wstring& characters) {
    SetAllowedChars(characters);
}

CustomFormat::CustomFormat(const wchar_t* characters, std::size_t count) {
    SetAllowedChars(characters, count);
}
