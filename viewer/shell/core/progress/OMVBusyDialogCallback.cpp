/*
 * Fills the callback's texts, keyed by the ids that the readers, the injection and the download
 * use, with strings in the viewer's language. The English strings are registered once when the
 * program loads; the constructor then looks up each entry for the given language.
 */
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <cstdint>

namespace {

// The numbers are string ids of the viewer, not the ids that the workers send; the constructor
// joins the two.
constexpr StringEntry s_progressStrings[] = {
    {66, "IDS_READING_FILE_PAGES", "Reading file pages", ""},
    {68, "IDS_PROCESSING_STACKS", "Processing stacks", ""},
    {69, "IDS_FITTING_COLE_COLE", "Fitting cole-cole", ""},
    {250, "IDS_EXTRACTING_PS", "Extracting PS", ""},
    {267, "IDS_SYNCHRONIZATION", "Synchronization", ""},
    {271, "IDS_CONNECT_TO_AT", "Connected to {} at {}", ""},
};
// A repeated id would make findStringEntry ambiguous, so it stops the build.
static_assert(hasUniqueIds(s_progressStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_progressStrings);
    }
};
// Exists only for its constructor, which runs during static initialisation. The table is constexpr
// and therefore ready by then.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

OMVBusyDialogCallback::OMVBusyDialogCallback(ProgressWindow* dialog, unsigned int bar,
                                             AppLanguage language)
    : BusyDialogCallback(dialog, bar) {
    // The suffix is added after the lookup, so it is the same in every language.
    const auto add = [this, language](std::uint64_t staticId, const StringEntry& entry,
                                      const char* suffix) {
        texts.insert({static_cast<std::uint32_t>(staticId), viewerText(language, entry) + suffix});
    };
    add(IV_File_Reader::s_reading_file_page_text_id, findStringEntry(s_progressStrings, 66), "");
    add(IV_SynchronizedInjection::s_prossessing_stacks_text_id,
        findStringEntry(s_progressStrings, 68), "");
    add(IV_SynchronizedInjection::s_fitting_colecole_text_id,
        findStringEntry(s_progressStrings, 69), "");
    add(IV_SynchronizedInjection::s_extracting_ps_text_id, findStringEntry(s_progressStrings, 250),
        "");
    // Shown as "Synchronization..." in English, while the string itself has no dots.
    add(SamrelOrvex_File::s_synchronization_text_id, findStringEntry(s_progressStrings, 267),
        "...");
    // The two {} stay in the stored text and are filled when the text is shown with its arguments.
    add(SamrelOrvex_File::s_connected_to_at_text_id, findStringEntry(s_progressStrings, 271), "");
}

OMVBusyDialogCallback::~OMVBusyDialogCallback() = default;
