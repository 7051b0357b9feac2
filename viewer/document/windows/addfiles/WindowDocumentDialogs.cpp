/*
 * Runs each dialog modally and turns its end into an optional: empty unless accepted, otherwise
 * the dialog's answer.
 */
#include "viewer/document/windows/addfiles/WindowDocumentDialogs.h"

#include "viewer/document/windows/addfiles/AddFileDialog.h"
#include "viewer/document/windows/rollalong/CreateRollAlong.h"
#include "viewer/shell/core/startup/ApplicationState.h"

WindowDocumentDialogs::WindowDocumentDialogs(const ApplicationState& app, ViewerPrompt& prompt,
                                             QWidget* parent)
    : m_app(app), m_prompt(prompt), m_parent(parent) {}

std::optional<std::vector<RollAlong>> WindowDocumentDialogs::runRollAlongDialog() {
    CreateRollAlong dialog(m_app.language, m_prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.rollAlongs();
}

// An engaged false means files picked one by one, an empty result means cancelled, so callers must
// check for a value first.
std::optional<bool> WindowDocumentDialogs::runAddFileDialog(bool fromFolder) {
    AddFileDialog dialog(fromFolder, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fromFolder();
}
