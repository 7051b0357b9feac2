#pragma once

#include "batch/core/startup/BatchSession.h"
#include "batch/windows/maindialog/MainDialogWindows.h"

// The program's windows for the main dialog: the run window LogView and
// the settings dialog Parameters.
class ProgramWindows : public MainDialogWindows {
public:
    explicit ProgramWindows(const BatchSession& session) : m_session(session) {}

    void runModally(const RunRequest& request, QWidget& parent) override;
    std::unique_ptr<SettingsWindow> createSettings(ProcessingSetup& setup,
                                                   QWidget& parent) override;

private:
    const BatchSession& m_session;
};
