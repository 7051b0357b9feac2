#pragma once

#include <string>

namespace Filters {

// The text that explains the scale of a filter type (compared
// case-sensitively), in the language that the user chose in the viewer;
// empty for a type without a scale hint.
std::string scaleHint(const std::string& typeName);

} // namespace Filters
