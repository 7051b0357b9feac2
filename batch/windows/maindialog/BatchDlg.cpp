/*
 * Builds the main window, gathers the input files in a tree and starts a run from them. onCompute
 * checks that there is something to process, and launchBatch settles the output path, then either
 * opens an existing project in place or generates a new one; both ways end in a modal run window.
 * Questions and messages go through prompt(), which chooses between dialogs and unattended
 * answers. In an unattended run the window closes itself after the compute, and exitStatus tells
 * whether it failed.
 */
#include "batch/windows/maindialog/BatchDlg.h"

#include "batch/core/generation/InPlaceProject.h"
#include "batch/core/generation/OutputPaths.h"
#include "batch/core/report/LogDrain.h"
#include "batch/windows/maindialog/AboutDialog.h"
#include "batch/windows/maindialog/FileDrops.h"
#include "batch/windows/maindialog/InputTreeView.h"
#include "batch/windows/maindialog/MainDialogStrings.h"
#include "batch/windows/maindialog/ProjectGenerationWindow.h"
#include "batch/windows/maindialog/ProjectPathEdit.h"
#include "commonkit/widgets/WidgetUtilities.h"
#include "hiveaccess/HiveAccess.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace {

// The wait cursor while the tree changes.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set must be restored exactly once; the
    // destructor does it on every way out of the scope, an exception included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QLabel* countLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel("0", parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(48);
    return label;
}

QPushButton* button(const char* text, const char* name, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // project path box could then click one of them.
    made->setAutoDefault(false);
    return made;
}

} // namespace

// Creates the default setups before the preference is looked up, and falls back on the default
// name when the preferred setup does not exist, for instance because it was deleted.
ProcessingSetup setupOfPreferences() {
    ProcessingSetup::createAllDefaultConfig();
    const std::string name =
        HiveAccess::getValue("config", HiveAccess::keyOmbrel2Preferences,
                             ProcessingSetup::getNameDefaultConfig(), HKEY_CURRENT_USER);
    return ProcessingSetup(
        ProcessingSetup::isConfigExist(name) ? name : ProcessingSetup::getNameDefaultConfig());
}

// The order of the steps matters: the tree takes its events from the view that buildWindow
// creates, the view must be bound before files are added, and the count labels must exist before
// the tree reports its first counts.
BatchDlg::BatchDlg(const BatchSession& session, MainDialogWindows& windows, QWidget* parent)
    : QDialog(parent), m_session(session), m_windows(windows), m_setup(setupOfPreferences()) {
    buildWindow();
    m_tree = std::make_unique<InputTree>(
        session.language, prompt(),
        m_treeView->events(
            [this](unsigned int current, unsigned int voltage) { showCounts(current, voltage); }));
    m_treeView->bindTree(*m_tree);
    addCommandLineFiles();
    createSettings();
}

// Closes the prompt before the members are destroyed, so that a question still waiting for the
// window's thread is answered as cancelled.
BatchDlg::~BatchDlg() {
    m_windowPrompt.close();
}

UserPrompt& BatchDlg::prompt() {
    if (m_session.commandLine.m_autoClose)
        return m_unattendedPrompt;
    return m_windowPrompt;
}

// Gives 1 when an unattended compute did not run or an unattended message was given. With the
// window attended neither is set by a failed compute, so the status stays 0: the user has seen
// what happened.
int BatchDlg::exitStatus() const {
    return m_computeFailed || m_unattendedPrompt.gaveMessage() ? 1 : 0;
}

std::string BatchDlg::text(const StringEntry& entry) const {
    return mainDialogText(m_session.language, entry);
}

void BatchDlg::buildWindow() {
    setObjectName("BatchDlg");
    setWindowTitle(QString::fromStdString(text(mainDialogEntry(47))));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    auto* menuBar = new QMenuBar(this);
    menuBar->addMenu("Options")->addAction("Settings", this, &BatchDlg::onSettings);
    menuBar->addMenu("Help")->addAction("About", this, &BatchDlg::onAbout);
    layout->setMenuBar(menuBar);

    layout->addWidget(buildCountsRow());
    m_treeView = new InputTreeView(this);
    layout->addWidget(m_treeView, 1);
    layout->addWidget(buildProjectRow());
    resize(760, 420);
}

QWidget* BatchDlg::buildCountsRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    m_currentCount = countLabel(row, "currentCount");
    m_voltageCount = countLabel(row, "voltageCount");
    auto* removeCurrent = button("Remove all I files", "removeCurrent", row);
    auto* removeVoltage = button("Remove all V files", "removeVoltage", row);
    auto* addFiles = button("Add file(s)", "addFiles", row);
    auto* addFolder = button("Add files from folder", "addFolder", row);
    grid->addWidget(new QLabel("Number of I files", row), 0, 0);
    grid->addWidget(m_currentCount, 0, 1);
    grid->addWidget(removeCurrent, 0, 2);
    grid->addWidget(addFiles, 0, 4);
    grid->addWidget(new QLabel("Number of V files", row), 1, 0);
    grid->addWidget(m_voltageCount, 1, 1);
    grid->addWidget(removeVoltage, 1, 2);
    grid->addWidget(addFolder, 1, 4);
    // Column 3 holds no widget and takes the spare width, which pushes the two add buttons to the
    // right edge.
    grid->setColumnStretch(3, 1);
    // The tree does not exist yet when these buttons are connected; the lambdas capture the dialog
    // and read m_tree only at the click.
    connect(removeCurrent, &QPushButton::clicked, this,
            [this] { m_tree->removeBranch(InputBranch::Current); });
    connect(removeVoltage, &QPushButton::clicked, this,
            [this] { m_tree->removeBranch(InputBranch::Voltage); });
    connect(addFiles, &QPushButton::clicked, this, &BatchDlg::onAddFiles);
    connect(addFolder, &QPushButton::clicked, this, &BatchDlg::onAddFolder);
    return row;
}

QWidget* BatchDlg::buildProjectRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* path = new QVBoxLayout;
    path->addWidget(new QLabel("Dornel file (*.h5)", row));
    auto* box = new QHBoxLayout;
    m_projectPath = new ProjectPathEdit(row);
    auto* browse = new QToolButton(row);
    browse->setObjectName("browseProject");
    browse->setText("...");
    box->addWidget(m_projectPath, 1);
    box->addWidget(browse);
    path->addLayout(box);
    layout->addLayout(path, 1);

    m_compute = button("COMPUTE", "compute", row);
    QFont bold = m_compute->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_compute->setFont(bold);
    m_compute->setMinimumSize(140, 56);
    layout->addWidget(m_compute);
    connect(browse, &QToolButton::clicked, this, &BatchDlg::onBrowseProject);
    connect(m_compute, &QPushButton::clicked, this, &BatchDlg::onCompute);
    return row;
}

// Fills the window from the command line. Unchecking the results comes last because it has to
// cover the result files that the first path has just added.
void BatchDlg::addCommandLineFiles() {
    const BatchCommandLineInfo& commandLine = m_session.commandLine;
    if (!commandLine.m_projectPath.empty())
        m_projectPath->setText(QString::fromStdString(projectBoxText(commandLine.m_projectPath)));
    const WaitCursor wait;
    const std::string& firstPath = commandLine.m_firstPath;
    // With an error code these checks return false instead of throwing, so a path that cannot be
    // examined adds nothing. The folder check comes first because exists is true for folders too.
    std::error_code error;
    if (!firstPath.empty() && std::filesystem::is_directory(firstPath, error))
        m_tree->addFolder(firstPath);
    else if (!firstPath.empty() && std::filesystem::exists(firstPath, error))
        m_tree->addPath(firstPath);
    if (commandLine.isTmqWithJnrSearch())
        m_tree->addAssociatedJnr(firstPath);
    if (commandLine.m_disableResult)
        m_tree->uncheckBranch(InputBranch::Result);
}

// When no dialog can be made, m_settings stays empty and the main window remains usable; the next
// use of the Settings menu then tries again through onSettings.
void BatchDlg::createSettings() {
    m_settings = m_windows.createSettings(m_setup, *this);
    if (!m_settings) {
        Journal::error() << "Error creating Parameters dialog" << std::endl;
        return;
    }
    m_settings->widget().show();
}

void BatchDlg::onSettings() {
    if (!m_settings)
        createSettings();
    else
        m_settings->widget().show();
}

void BatchDlg::onAbout() {
    // exec returns only when the box is closed, so the temporary dialog lives as long as it is
    // shown.
    AboutDialog(m_session.language, this).exec();
}

std::string BatchDlg::projectPathText() const {
    return m_projectPath->text().toStdString();
}

void BatchDlg::onCompute() {
    bool ran = false;
    if (m_tree->checkedCount(InputBranch::Voltage) == 0) {
        prompt().showMessage(text(mainDialogEntry(138)));
    } else {
        // Comes before launchBatch because that hands m_setup, the setup the settings dialog was
        // created with, to the run. A hidden or missing dialog is passed over.
        if (m_settings && m_settings->widget().isVisible())
            m_settings->applyControls();
        ran = launchBatch();
    }
    if (m_session.commandLine.m_autoClose)
        closeUnattended(ran);
}

void BatchDlg::closeUnattended(bool ran) {
    if (!ran) {
        m_computeFailed = true;
        // No run window drains the Journal: its messages go to the log here.
        const std::string project = completeProjectPath(projectPathText());
        // The log's place is derived from the project path, so without a valid one there is no log
        // to write and the messages stay in the Journal.
        if (isValidProjectPath(project)) {
            LogFile log(logPathOf(project));
            // The callback does nothing, as there is no window in which to show the messages.
            drainLog(log, [](Journal::Severity, const std::string&) {});
        }
    }
    // Queued, so that the window closes from the event loop once the compute call has returned,
    // and not in the middle of it.
    QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
}

BranchSelections BatchDlg::checkedSelections() const {
    return {.current = m_tree->selections(InputBranch::Current),
            .voltage = m_tree->selections(InputBranch::Voltage),
            .result = m_tree->selections(InputBranch::Result)};
}

// Returns true only when a run window was opened; false covers a cancelled or refused output path,
// a project that could not be opened or generated, and a generation that imported nothing.
bool BatchDlg::launchBatch() {
    // Taken once, so that the output path, the choice between the two ways and the run itself all
    // work from the same selection.
    const BranchSelections branches = checkedSelections();
    const std::optional<OutputPaths> paths =
        prepareOutputPaths(projectPathText(), branches, m_session, prompt());
    if (!paths)
        return false;
    // Shows the path as it was settled, which can differ from what was typed.
    m_projectPath->setText(QString::fromStdString(paths->editText));
    try {
        std::string projectPath = paths->project;
        return isProjectInPlace(branches, projectPath) ? runInPlace(projectPath, branches)
                                                       : generateAndRun(projectPath, branches);
    } catch (const std::exception& exception) {
        // Catches what the two run methods do not handle themselves, such as an exception from the
        // run window. It is only logged, and the false makes an unattended run end as failed.
        Journal::error() << exception.what() << std::endl;
        return false;
    }
}

bool BatchDlg::runInPlace(const std::string& projectPath, const BranchSelections& branches) {
    // Shared with the run window through its arguments. m_project is left alone here, since it
    // holds only generated projects.
    std::shared_ptr<ProjectFile> project;
    try {
        project = std::make_shared<ProjectFile>(projectPath, false);
    } catch (const std::exception& exception) {
        Journal::error() << "CBatchDlg::launchBatch"
                         << " : "
                         << "create project file " << projectPath << " : " << exception.what()
                         << std::endl;
        // A project that another program has open, or that cannot be
        // written, is no failure of this program's: the user is told.
        if (dynamic_cast<const ProjectInUseError*>(&exception) != nullptr ||
            dynamic_cast<const ProjectReadOnlyError*>(&exception) != nullptr)
            prompt().showMessage(text(mainDialogEntry(140)) + " " + projectPath + " (" +
                                 exception.what() + ")");
        return false;
    }
    m_windows.runModally({.project = project,
                          .projectPath = projectPath,
                          .inPlaceSelections = branches,
                          .setup = m_setup},
                         *this);
    // True says that the run window was opened and has returned, not that the processing
    // succeeded.
    return true;
}

// Generates the project behind a busy window, then runs it. Unlike in runInPlace, every exception
// from this first step is shown to the user as well as logged.
bool BatchDlg::generateAndRun(const std::string& projectPath, const BranchSelections& branches) {
    GenerationOutcome outcome;
    try {
        // Gives up this dialog's hold on the previous project first, because the new one may be
        // written to the same path.
        m_project.reset();
        outcome = generateInBusyWindow(m_session, projectPath, branches, this);
    } catch (const std::exception& exception) {
        Journal::error() << "CBatchDlg::launchBatch"
                         << " : " << exception.what() << std::endl;
        prompt().showMessage(text(mainDialogEntry(124)) + " (" + exception.what() + ")");
        return false;
    }
    // Kept even when nothing was imported; it is then held until the next generation or until the
    // dialog is destroyed.
    m_project = outcome.project;
    if (outcome.generated.importedCount == 0) {
        prompt().showMessage(text(mainDialogEntry(121)));
        return false;
    }
    // Uses the path that the generation reports, not the one that was asked for. The empty
    // selections set this run apart from one in place, which passes the checked branches.
    m_windows.runModally({.project = m_project,
                          .projectPath = outcome.generated.path,
                          .inPlaceSelections = std::nullopt,
                          .setup = m_setup},
                         *this);
    return true;
}

void BatchDlg::onAddFiles() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Builds the form Qt expects, a description followed by the patterns in parentheses with
    // spaces between them, such as "(*.jnr *.tmq)".
    const auto filter = [this](const StringEntry& entry, const char* patterns) {
        return QString::fromStdString(text(entry)) + " (" + patterns + ")";
    };
    // The first filter is the one selected when the dialog opens and accepts every listed type;
    // "*.bin" and "*.binx" have no filter of their own.
    dialog.setNameFilters(
        {filter(mainDialogEntry(110), "*.h5 *.vmn *.iab *.jnr *.tmq *.bin *.vom *.binx"),
         filter(mainDialogEntry(30), "*.h5"), filter(mainDialogEntry(31), "*.vmn"),
         filter(mainDialogEntry(108), "*.iab"), filter(mainDialogEntry(109), "*.jnr *.tmq"),
         filter(mainDialogEntry(65), "*.vom")});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set only after the dialog has closed, so that the wait cursor covers the adding and not the
    // choosing.
    const WaitCursor wait;
    for (const std::string& path : CommonKit::getSelectedFilesDialog(dialog))
        m_tree->addPath(path);
}

void BatchDlg::onAddFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this);
    // A cancelled dialog gives an empty string, and the tree then stays as it is.
    if (folder.isEmpty())
        return;
    const WaitCursor wait;
    m_tree->addFolder(folder.toStdString());
}

void BatchDlg::onBrowseProject() {
    QFileDialog dialog(this, {}, m_projectPath->text());
    // Save mode lets the user name a project that does not exist yet; with the default suffix
    // "run1" becomes "run1.h5".
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("h5");
    dialog.setNameFilter(QString::fromStdString(text(mainDialogEntry(45))) + " (*.h5)");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_projectPath->setText(dialog.selectedFiles().front());
}

// Called through the tree's events, so the labels follow the tree and no other method has to
// refresh them after adding or removing files.
void BatchDlg::showCounts(unsigned int current, unsigned int voltage) {
    m_currentCount->setText(QString::number(current));
    m_voltageCount->setText(QString::number(voltage));
}
