/*
 * Adapts the batch dialog to a shift in seconds by supplying its texts and its handling of OK.
 */
#include "viewer/document/windows/timecorrection/BatchChangeDateSeconds.h"

#include "viewer/document/timecorrection/BatchTimeOffset.h"

#include <utility>

BatchChangeDateSeconds::BatchChangeDateSeconds(std::shared_ptr<ProjectFile> project,
                                               AppLanguage language, ViewerPrompt& prompt,
                                               ProgressRunner& progress, QWidget* parent)
    : BatchChangeDate(std::move(project), timeOffsetDialogTexts(language), language, prompt,
                      progress, parent) {}

// The outcome returns unchanged to the base's accept(), which shows its message and closes the
// dialog if the outcome says so.
BatchOutcome BatchChangeDateSeconds::acceptValue(ProjectFile& project, const StartCheckTree& starts,
                                                 const std::string& field) {
    return acceptTimeOffset(project, starts, field, language());
}
