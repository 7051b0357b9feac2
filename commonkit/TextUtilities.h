#pragma once

#include <string>

// Number checks and text conversions.
namespace CommonKit {

// Stream extraction of the whole text (leading blanks allowed, nothing may
// follow); the value is written whatever the result.
bool isNumber(const std::string& text, double& value);
bool isNumber(const std::string& text, int& value);

// Wide text (one code point per wchar_t) to UTF-8 and back. Code points that
// cannot be encoded, and bytes that are no valid UTF-8, become U+FFFD.
std::string utf8_encode(const std::wstring& text);
std::wstring utf8_decode(const std::string& text);

// The value in fixed notation with that many decimals, always with a point
// whatever the process's locale ("nan" and "inf" as they are); "%f" is
// fixedText(value, 6).
std::string fixedText(double value, int decimals);

// The text as it can go into a message or a log line when it comes from a
// file: valid UTF-8 stays as it is, while every byte of an invalid sequence
// and of a control character (C0, DEL, C1) is written as "\xNN" (two
// upper-case hexadecimal digits).
std::string printableText(const std::string& bytes);

// Lower-cases ASCII letters only.
std::string tolower(std::string text);

// Replaces the first character by its upper-case form (Unicode rules).
void upperFirstLetter(std::wstring& text);

} // namespace CommonKit
