#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <string>

namespace CommonKit {

// The deepest nesting of objects and arrays that parseJson accepts.
inline constexpr std::size_t s_max_json_depth = 64;

// Parses a JSON text into a property tree. False for a malformed text and
// for one nested deeper than s_max_json_depth: the parser recurses once per
// level, so a hostile text of a few thousand brackets would exhaust the stack.
bool parseJson(const std::string& text, boost::property_tree::ptree& tree);

}  // namespace CommonKit
