/*
 * Builds the main window, keeps its ribbon in step with the viewer's state and passes outside
 * requests on to the open documents. A ribbon choice goes through runCommand() into the command
 * table, after which the configuration combos and the element states are shown again. A timer and
 * each change of the active window refresh those states too. m_documents holds the open projects;
 * activeDocument() is the way to ask for the current one and copes with its absence.
 */
#include "viewer/shell/program/mainframe/CMainFrame.h"

#include "journal/Journal.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"
#include "viewer/shell/commands/selection/ForceIVChannel.h"
#include "viewer/shell/commands/tools/CloseSequence.h"
#include "viewer/shell/core/messages/ForcedSelectionRequest.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/application/AboutBox.h"
#include "viewer/shell/program/application/AboutText.h"
#include "viewer/shell/program/mainframe/DuvidHandoverCommand.h"
#include "viewer/shell/program/mainframe/MainFrameTexts.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/mainframe/UpdateCheckAtStart.h"
#include "viewer/shell/program/messages/MessageServer.h"
#include "viewer/shell/windows/logpane/LogView.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <exception>
#include <optional>

namespace {

using namespace RibbonCommand;

// How often the update rules are asked again while nothing happens.
constexpr int s_refresh_milliseconds = 200;

FileDialogRequest projectOpenDialog() {
    FileDialogRequest request;
    request.filters = {{"TarkelSurvey (*.h5)", {"*.h5"}}};
    request.defaultExtension = "h5";
    return request;
}

// Clears the flag when it goes, also when the body throws.
class FlagRaised {
public:
    explicit FlagRaised(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagRaised() { m_flag = false; }
    FlagRaised(const FlagRaised&) = delete;
    FlagRaised& operator=(const FlagRaised&) = delete;

private:
    bool& m_flag;
};

} // namespace

// m_windows is not in this list because its initializer stands in the class; it is declared ahead
// of m_commandContext, which is handed it, so the order of those members matters.
CMainFrame::CMainFrame(ApplicationState& app, FramePorts ports, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_ports(ports), m_state(FrameState::readFromPreferences()),
      m_configuration(m_state, app.language, app.switchL, [this] { applySetupToActiveDocument(); }),
      m_context{app, m_state, ports.prompt, ports.progress, ports.programs, ports.dialogs},
      m_commandContext{app, m_state, m_configuration, ports.prompt, ports.programs, m_windows},
      m_ribbon(new RibbonBar(buildViewerRibbon(app),
                             QString::fromStdString(mainFrameText<191>(app.language)), this)),
      m_mdiArea(new QMdiArea(this)) {
    checkForUpdateAtStart(app.language);
    setObjectName(QStringLiteral("CMainFrmOM2"));
    setWindowTitle(QString::fromLatin1(s_program_title));
    setMenuWidget(m_ribbon);

    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabsClosable(true);
    m_mdiArea->setTabsMovable(true);
    m_mdiArea->setDocumentMode(true);
    setCentralWidget(m_mdiArea);
    m_documents = std::make_unique<OpenDocuments>(m_context, *m_mdiArea, *this);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        updateTitle();
        refreshRibbon();
    });

    createLogPane();
    m_configuration.startSession();
    showConfigurationCombos();
    showCombo(ID_TYPE_LEGEND, m_configuration.legend());
    showCombo(ID_TYPE_ZOOM, m_configuration.zoom());

    // The table is filled before the ribbon's signal is connected and before the first refresh,
    // which would otherwise find no commands and no states to show.
    wireCommands();
    connect(m_ribbon, &RibbonBar::commandTriggered, this, &CMainFrame::runCommand);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CMainFrame::refreshRibbon);
    m_refreshTimer.start(s_refresh_milliseconds);
    refreshRibbon();
    startMessageServer();
    resize(1280, 800);
}

// No message, command or window change may reach a frame that is going: its
// windows outlive its members.
CMainFrame::~CMainFrame() {
    // The order counts: with the server gone and the signals cut, closing the remaining windows
    // cannot call updateTitle() or refreshRibbon(). m_documents goes last, and reset() empties the
    // pointer before it destroys the object, so activeDocument() gives null meanwhile. The child
    // widgets are deleted later, by the QWidget base.
    m_messages.reset();
    m_refreshTimer.stop();
    disconnect(m_mdiArea, nullptr, this, nullptr);
    disconnect(m_ribbon, nullptr, this, nullptr);
    m_documents.reset();
}

void CMainFrame::createLogPane() {
    m_logPane = new LogView(m_app.language, this);
    m_logPane->setObjectName(QStringLiteral("logPane"));
    m_logPane->setWindowTitle(QStringLiteral("Logger"));
    if (m_app.switchL) {
        addDockWidget(Qt::RightDockWidgetArea, m_logPane);
        m_logPane->show();
    } else {
        // A child widget that was not hidden would appear together with the frame, although it has
        // no dock area.
        m_logPane->hide();
    }
}

void CMainFrame::startMessageServer() {
    try {
        m_messages = std::make_unique<MessageServer>(*this);
    } catch (const std::exception& error) {
        Journal::error() << "CMainFrame::Create : no messages from other programs : "
                         << error.what() << std::endl;
    }
}

const os::WindowHandle* CMainFrame::messageWindow() const {
    return m_messages ? &m_messages->window() : nullptr;
}

// The configuration commands may change the stored configurations and the
// one in use: the combos show them again after every command.
void CMainFrame::runCommand(unsigned int commandId) {
    // A handler's std::exception ends inside run(), so combos and states are shown again after a
    // failed command as well. An unknown id leads to nothing but that refresh.
    m_commands.run(commandId);
    showConfigurationCombos();
    refreshRibbon();
}

// Commands without a rule, or whose rule gave no state, are absent from states() and keep their
// look. Each id is looked up both as an action and as a combo, since either may be missing.
void CMainFrame::refreshRibbon() {
    for (const auto& [commandId, state] : m_commands.states()) {
        if (QAction* action = m_ribbon->action(commandId)) {
            action->setEnabled(state.enabled);
            if (action->isCheckable()) {
                action->setChecked(state.checked);
            }
        }
        if (QComboBox* combo = m_ribbon->comboBox(commandId)) {
            combo->setEnabled(state.enabled);
            // With three items only 0 to 2 are taken; -1, as withDocument() gives, leaves the
            // selection alone.
            if (state.selectedItem >= 0 && state.selectedItem < combo->count()) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(state.selectedItem);
            }
        }
    }
}

void CMainFrame::showCombo(unsigned int commandId, const ComboModel& model) {
    QComboBox* combo = m_ribbon->comboBox(commandId);
    if (combo == nullptr) {
        return;
    }
    // Refilling changes the current index several times; unblocked, each change would be signalled
    // as if the user had picked an item.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const ComboItem& item : model.items) {
        combo->addItem(QString::fromStdString(item.text), item.data);
    }
    // Set after the items, because adding to an empty combo selects item 0 by itself; -1 shows no
    // selection.
    combo->setCurrentIndex(model.selected);
}

// Refilling discards what was typed or picked, so a handler must have read its combo before this
// runs.
void CMainFrame::showConfigurationCombos() {
    showCombo(ID_COMBO_CONFIG, m_configuration.configurationCombo());
    showCombo(ID_COMBO_AVERAGE_MEDIAN, m_configuration.statisticsCombo());
    showCombo(ID_BUTTON_FRONT_DETECTOR, m_configuration.frontDetectorCombo());
    showCombo(ID_BUTTON_PS_EXTRACTOR, m_configuration.spExtractorCombo());
}

// Null as well while m_documents does not exist, early in the constructor and late in the
// destructor.
COmbrel2Doc* CMainFrame::activeDocument() const {
    return m_documents ? m_documents->active() : nullptr;
}

void CMainFrame::applySetupToActiveDocument() {
    if (COmbrel2Doc* document = activeDocument()) {
        document->applySetup();
    }
}

void CMainFrame::OnFileNew() {
    m_documents->newDocument();
}

void CMainFrame::OnFileOpen() {
    const std::vector<std::filesystem::path> chosen =
        m_ports.prompt.chooseFilesToOpen(projectOpenDialog());
    if (!chosen.empty()) {
        openDocumentFile(chosen.front().string());
    }
}

void CMainFrame::OnCreateRollAlongProject() {
    // The flag stays raised for the whole of OnFileNew() and drops on return or exception. The
    // guard needs its name: an unnamed temporary would clear the flag before the call.
    const FlagRaised creating(m_app.rollAlongCreation);
    OnFileNew();
}

void CMainFrame::OnAppAbout() {
    showAboutBox(this, m_app.language);
}

void CMainFrame::OnBatch() {
    DuvidHandoverContext context{
        m_app, m_state, m_ports.prompt, m_ports.programs,
        [this](COmbrel2Doc& document) { m_documents->closeWithoutAsking(document); }};
    onBatch(context, activeDocument());
}

void CMainFrame::openDocumentFile(const std::string& path) {
    m_documents->openDocumentFile(path);
}

void CMainFrame::forceIVChannel(const ForcedSelectionRequest& selection) {
    ::forceIVChannel(activeDocument(), m_windows.isIWaveChecked().value_or(false),
                     selection.vChannel, selection.iChannel, selection.vStart, selection.iStart,
                     selection.iDevice, selection.vDevice, selection.result);
}

void CMainFrame::forceCommandLineSelection() {
    forceIVChannel(forcedSelectionFromCommandLine(m_app.cmdInfo));
}

void CMainFrame::setApplyCaCbFromI(bool fromI) {
    withProcessingContext([fromI](ProcessingCommandContext& context) {
        setApplyCaCbFromIForSelection(context, fromI);
    });
}

void CMainFrame::updateTitle() {
    // currentSubWindow() still gives the tab while another program has the focus, when
    // activeSubWindow() may give null. A child titled "Line1" yields "Line1 - " followed by the
    // program title.
    const QMdiSubWindow* child = m_mdiArea->currentSubWindow();
    const QString title = QString::fromLatin1(s_program_title);
    setWindowTitle(child == nullptr ? title : child->windowTitle() + " - " + title);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A close event is accepted by default, so ignore() is what keeps the window open.
    if (!closeMainWindow(m_commandContext, m_documents->documents())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
