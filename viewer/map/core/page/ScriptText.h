#pragma once

#include <string>
#include <string_view>

// Texts placed inside the map page's markup and scripts.

// The text as the body of a script string literal, between apostrophes or
// quotation marks: quotes, backslashes, control characters, the line and
// paragraph separators U+2028/U+2029 and "<" are written as escapes, so the
// literal stays on one line and no text can close it, end the script
// element or open a comment.
std::string scriptStringBody(std::string_view text);

// The text as an attribute value between apostrophes or quotation marks:
// "&", "<", quotes and apostrophes become character references.
std::string htmlAttributeText(std::string_view text);
