/*
 * Runs a project generation behind a modal busy window. The generator reports to two callbacks,
 * one for each bar of that window; the work is the function passed to DoModal, and the results are
 * gathered once DoModal has returned.
 */
#include "batch/windows/maindialog/ProjectGenerationWindow.h"

#include "batch/core/generation/GenerationStrings.h"
#include "batch/windows/maindialog/BatchBusyDialogCallback.h"
#include "commonkit/busydialog/CBusyDialog.h"

#include <stdexcept>

GenerationOutcome generateInBusyWindow(const BatchSession& session, const std::string& projectPath,
                                       const BranchSelections& branches, QWidget* parent) {
    const auto text = [&session](const StringEntry& entry) {
        return generationText(session.language, entry);
    };
    CBusyDialog busy(text(generationString(42)) + "...", 2, text(generationString(29)), parent);
    BatchBusyDialogCallback fileBar(&busy, 0, session.language);
    BatchBusyDialogCallback detailBar(&busy, 1, session.language);
    ProjectGenerator generator(session, fileBar, detailBar);
    GenerationOutcome outcome;
    const int result = busy.DoModal([&](CBusyDialog* dialog) {
        dialog->SetText(text(generationString(39)) + "...");
        outcome.generated = generator.generateProject(projectPath, branches);
    });
    outcome.project = generator.project();
    // Tested after DoModal, whatever the generator made by then: the throw discards the outcome,
    // so the caller gets no project from a cancelled generation.
    if (result == CBusyDialog::cancelledResult)
        throw std::runtime_error("Cancel generate project");
    return outcome;
}
