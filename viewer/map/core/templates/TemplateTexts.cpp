/*
 * Adds the template readers' one text to the built-in texts while static objects are constructed,
 * and looks up the same entry by id for display in the chosen language.
 */
#include "viewer/map/core/templates/TemplateTexts.h"

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace Parser::Positions {

namespace {

constexpr StringEntry s_templateStrings[] = {
    {61400, "IDS_READING_FILE", "Reading file", ""},
};
static_assert(hasUniqueIds(s_templateStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_templateStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

// The id must match the table's entry.
std::string readingFileText(AppLanguage language) {
    return viewerText(language, findStringEntry(s_templateStrings, 61400));
}

} // namespace Parser::Positions
