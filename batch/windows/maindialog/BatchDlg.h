#pragma once

#include "batch/core/inputtree/InputTree.h"
#include "batch/core/startup/BatchSession.h"
#include "batch/core/startup/UnattendedPrompt.h"
#include "batch/windows/WindowPrompt.h"
#include "batch/windows/maindialog/MainDialogWindows.h"
#include "commonkit/StringEntry.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

#include <QDialog>
#include <memory>
#include <string>

class InputTreeView;
class ProjectFile;
class ProjectPathEdit;
class QLabel;
class QPushButton;

// The configuration of the run at start-up: the one that the preference
// "config" names when it is stored, else "default". The default
// configurations are stored (again) first.
ProcessingSetup setupOfPreferences();

// Duvid's main window: the input tree with its counts and buttons, the
// output project path, the Settings dialog and COMPUTE, which generates
// the project (or takes the checked project as it is) and runs it in the
// run window. At opening it adds the command line's files and shows the
// Settings dialog.
//
// With the switch ac nobody is there to answer: it shows no message box
// (each message goes to the error stream) and closes after COMPUTE. A
// COMPUTE that could not run writes the Journal's messages, its reason
// among them, into the log of the project that the path box names; the
// program then ends with a failure status, as it does after any message.
class BatchDlg : public QDialog {
public:
    BatchDlg(const BatchSession& session, MainDialogWindows& windows, QWidget* parent = nullptr);
    ~BatchDlg() override;

    // COMPUTE: no checked V file is told to the user; otherwise the visible
    // Settings dialog's controls are applied and the run launched.
    void onCompute();
    // The program's exit status: 1 when, with the switch ac, a message was
    // given or COMPUTE could not run; else 0.
    int exitStatus() const;
    void onSettings();
    void onAbout();

    InputTree& tree() { return *m_tree; }
    const ProcessingSetup& setup() const { return m_setup; }
    // The project of the last generation, kept until the next one.
    const std::shared_ptr<ProjectFile>& project() const { return m_project; }
    std::string projectPathText() const;

private:
    void buildWindow();
    QWidget* buildCountsRow();
    QWidget* buildProjectRow();
    void addCommandLineFiles();
    void createSettings();
    // The prompt of the session: the window's, or the unattended one.
    UserPrompt& prompt();
    // Each is false when no run took place.
    bool launchBatch();
    bool runInPlace(const std::string& projectPath, const BranchSelections& branches);
    bool generateAndRun(const std::string& projectPath, const BranchSelections& branches);
    // The end of COMPUTE under the switch ac; `ran` tells whether a run
    // took place.
    void closeUnattended(bool ran);
    BranchSelections checkedSelections() const;
    void onAddFiles();
    void onAddFolder();
    void onBrowseProject();
    void showCounts(unsigned int current, unsigned int voltage);
    std::string text(const StringEntry& entry) const;

    const BatchSession& m_session;
    MainDialogWindows& m_windows;
    ProcessingSetup m_setup;
    WindowPrompt m_windowPrompt{*this};
    UnattendedPrompt m_unattendedPrompt;
    bool m_computeFailed = false;
    InputTreeView* m_treeView = nullptr;
    QLabel* m_currentCount = nullptr;
    QLabel* m_voltageCount = nullptr;
    ProjectPathEdit* m_projectPath = nullptr;
    QPushButton* m_compute = nullptr;
    std::unique_ptr<InputTree> m_tree;
    // Released after the Settings dialog.
    std::shared_ptr<ProjectFile> m_project;
    std::unique_ptr<SettingsWindow> m_settings;
};
