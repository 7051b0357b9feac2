/*
 * Connects the main dialog's window interface to the program's run window and settings dialog.
 * Each run builds a LogView for its one request and drops it once DoModal returns, whereas the
 * settings dialog is wrapped and handed to the caller, who owns it.
 */
#include "batch/windows/maindialog/ProgramWindows.h"

#include "batch/windows/runwindow/LogView.h"
#include "batch/windows/settings/Parameters.h"

namespace {

class ParametersWindow : public SettingsWindow {
public:
    ParametersWindow(ProcessingSetup& setup, const BatchSession& session, QWidget& parent)
        : m_dialog(&setup, session, &parent) {}

    QWidget& widget() override { return m_dialog; }
    void applyControls() override { m_dialog.applyControls(); }

private:
    // Held by value, so the dialog lives exactly as long as the SettingsWindow around it.
    Parameters m_dialog;
};

} // namespace

void ProgramWindows::runModally(const RunRequest& request, QWidget& parent) {
    if (request.inPlaceSelections) {
        LogView(request.project, request.inPlaceSelections->current,
                request.inPlaceSelections->voltage, request.projectPath, request.setup, m_session,
                &parent)
            .DoModal();
    } else {
        LogView(request.project, request.projectPath, request.setup, m_session, &parent).DoModal();
    }
}

std::unique_ptr<SettingsWindow> ProgramWindows::createSettings(ProcessingSetup& setup,
                                                               QWidget& parent) {
    return std::make_unique<ParametersWindow>(setup, m_session, parent);
}
