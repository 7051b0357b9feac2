/*
 * Maps the type names of the front detectors to their shown texts and back through one constant
 * table, separate from that of the filters.
 */
#include "setupdialogs/names/FrontDetectorStr.h"

#include "setupdialogs/names/TextRows.h"

namespace FrontDetectorStr {
namespace {

// In the order of the reverse search.
constexpr TypeNameRow s_names[] = {
    {"BTFrontDetector", &stringEntry(35)},     {"ZFrontDetector", &stringEntry(36)},
    {"ExpAvgFrontDetector", &stringEntry(37)}, {"MexicanHatFrontDetector", &stringEntry(38)},
    {"SamrelFrontDetector", &stringEntry(75)},
};

} // namespace

std::string nameToString(AppLanguage language, const std::string& typeName) {
    // ZFrontDetector leads to entry 36, whose built-in English text is "Z".
    return textOfTypeName(language, s_names, typeName);
}

std::string stringToName(AppLanguage language, const std::string& text) {
    return typeNameOfText(language, s_names, text);
}

} // namespace FrontDetectorStr
