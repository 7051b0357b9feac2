/*
 * Fills the inherited table of texts, so that a progress id reported by the file reader or by the
 * processing is matched with a text in the chosen language.
 */
#include "batch/windows/maindialog/BatchBusyDialogCallback.h"

#include "batch/core/generation/GenerationStrings.h"
#include "commonkit/ProgressWindow.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

BatchBusyDialogCallback::BatchBusyDialogCallback(ProgressWindow* busyDialog, unsigned int barIndex,
                                                 AppLanguage language)
    : BusyDialogCallback(busyDialog, barIndex) {
    // The texts are looked up once, while the callback is constructed, so a later change of
    // language does not reach a callback that already exists.
    texts.insert({static_cast<std::uint32_t>(IV_File_Reader::s_reading_file_page_text_id),
                  generationText(language, generationString(66))});
    texts.insert(
        {static_cast<std::uint32_t>(IV_SynchronizedInjection::s_prossessing_stacks_text_id),
         generationText(language, generationString(68))});
    texts.insert({static_cast<std::uint32_t>(IV_SynchronizedInjection::s_fitting_colecole_text_id),
                  generationText(language, generationString(69))});
}

BatchBusyDialogCallback::~BatchBusyDialogCallback() = default;
