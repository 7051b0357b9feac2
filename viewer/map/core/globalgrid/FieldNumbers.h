#pragma once

#include <string>

// How the global grid's edits read their texts, in the classic locale.
namespace fieldnumbers {

// The number the text begins with (12.5x gives 12.5); 0 when none.
double leadingNumber(const std::string& text);
// The number when the whole text is one; 0 otherwise.
double wholeNumber(const std::string& text);
int wholeInteger(const std::string& text);

} // namespace fieldnumbers
