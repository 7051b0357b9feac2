/*
 * Adapts the batch dialog to a change of GMT by supplying its texts and its handling of OK.
 */
#include "viewer/document/windows/timecorrection/BatchChangeGMT.h"

#include "viewer/document/timecorrection/BatchGmtOffset.h"

#include <utility>

BatchChangeGMT::BatchChangeGMT(std::shared_ptr<ProjectFile> project, AppLanguage language,
                               ViewerPrompt& prompt, ProgressRunner& progress, QWidget* parent)
    : BatchChangeDate(std::move(project), gmtDialogTexts(language), language, prompt, progress,
                      parent) {}

// Writes through acceptGmtOffset(); showing the message and closing are left to the base's
// accept().
BatchOutcome BatchChangeGMT::acceptValue(ProjectFile& project, const StartCheckTree& starts,
                                         const std::string& field) {
    return acceptGmtOffset(project, starts, field, language());
}
