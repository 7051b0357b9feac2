/*
 * Supplies the progress texts of a download by the ids that SamrelOrvex_File uses. Both are
 * resolved at construction, so an object keeps the language it was made with.
 */
#include "viewer/document/windows/download/DownloadProgressTexts.h"

#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "setupdialogs/names/FieldSubstitution.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

constexpr StringEntry s_progressStrings[] = {
    {267, "IDS_SYNCHRONIZATION", "Synchronization", ""},
    {271, "IDS_CONNECT_TO_AT", "Connected to {} at {}", ""},
};
static_assert(hasUniqueIds(s_progressStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_progressStrings);
    }
};
// Its constructor adds the table to the built-in texts during static initialisation.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

// The map's keys are the loader's text ids, while 267 and 271 only find the table entries. The
// dots are added after the lookup, so translations should not contain them.
DownloadProgressTexts::DownloadProgressTexts(AppLanguage language)
    : m_texts{{static_cast<unsigned int>(SamrelOrvex_File::s_synchronization_text_id),
               viewerText(language, findStringEntry(s_progressStrings, 267)) + "..."},
              {static_cast<unsigned int>(SamrelOrvex_File::s_connected_to_at_text_id),
               viewerText(language, findStringEntry(s_progressStrings, 271))}} {}

// An unknown id gives an empty string, not an error.
std::string DownloadProgressTexts::text(unsigned int textId) const {
    const auto found = m_texts.find(textId);
    return found == m_texts.end() ? std::string() : found->second;
}

// Meant for a text with two fields, such as "Connected to {} at {}"; first and second are passed
// on in that order.
std::string DownloadProgressTexts::text(unsigned int textId, const std::string& first,
                                        const std::string& second) const {
    const auto found = m_texts.find(textId);
    return found == m_texts.end() ? std::string() : substituteFields(found->second, first, second);
}
