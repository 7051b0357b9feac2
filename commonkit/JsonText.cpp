/*
 * Guards Boost's recursive JSON reader with a linear scan of the nesting depth, and turns its
 * exceptions into a false result.
 */
#include "commonkit/JsonText.h"

#include <boost/property_tree/json_parser.hpp>

#include <boost/property_tree/ptree.hpp>
#include <sstream>

namespace CommonKit {
namespace {

// Whether no object or array of the text lies deeper than most levels;
// brackets inside strings do not count.
bool nestingWithin(const std::string& text, std::size_t most) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so the quote in \" does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With most = 1, "[1]" passes and "[[1]]" stops at its second bracket.
            if (++depth > most) {
                return false;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket must not take the unsigned depth below zero; the parser
            // judges whether brackets match.
            --depth;
        }
    }
    return true;
}

}  // namespace

bool parseJson(const std::string& text, boost::property_tree::ptree& tree) {
    if (!nestingWithin(text, s_max_json_depth)) {
        return false;
    }
    std::istringstream stream(text);
    try {
        boost::property_tree::read_json(stream, tree);
    } catch (const boost::property_tree::ptree_error&) {
        return false;
    }
    return true;
}

}  // namespace CommonKit
