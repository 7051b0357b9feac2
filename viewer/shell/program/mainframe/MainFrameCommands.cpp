/*
 * Fills the frame's command table and gives its handlers and rules what they work on. The wiring
 * happens while the frame is built; the lambdas look up the active document, child frame and combo
 * contents at each call, so one wiring serves whichever project is active later. They capture the
 * frame itself, which is sound because the frame owns the table. Document, processing and
 * configuration commands differ mainly in the context that is put together for each call.
 */
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/DisplayCombos.h"
#include "viewer/shell/commands/display/DisplayCommands.h"
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"
#include "viewer/shell/commands/processing/IpWindowing.h"
#include "viewer/shell/commands/processing/ManualProcessing.h"
#include "viewer/shell/commands/processing/ProcessingCombos.h"
#include "viewer/shell/commands/processing/ProcessingSwitches.h"
#include "viewer/shell/commands/processing/StartTimeCorrection.h"
#include "viewer/shell/commands/tools/CloseSequence.h"
#include "viewer/shell/commands/tools/SetupCommands.h"
#include "viewer/shell/commands/tools/ToolCommands.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/mainframe/ProjectSaveDialog.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <optional>

// The main frame's ribbon commands, one line each: the application's and the
// documents' own commands, the display and tool commands (their lists), the
// processing and configuration commands (a handler and an update rule each)
// and the combos, whose selection goes to functions of their own.

namespace {

using namespace RibbonCommand;

// Enabled only with an active document.
FrameCommandTable::UpdateRule withDocument(const CMainFrame& frame) {
    // The -1 stands for no item, so refreshRibbon() leaves a combo's selection as it is.
    return [&frame]() -> std::optional<RibbonElementState> {
        return RibbonElementState{frame.activeDocument() != nullptr, false, -1};
    };
}

} // namespace

// The lists come first and wireDisplayCombos() last: add() replaces a whole entry, so a list wired
// later would overwrite the combo handlers set there for the same ids.
void CMainFrame::wireCommands() {
    wireFrameCommands(displayCommands());
    wireFrameCommands(toolCommands());
    wireFileCommands();
    wireProcessingCommands();
    wireConfigurationCommands();
    wireDisplayCombos();
}

void CMainFrame::wireFileCommands() {
    m_commands.add(ID_FILE_NEW, [this] { OnFileNew(); });
    m_commands.add(ID_FILE_OPEN, [this] { OnFileOpen(); });
    m_commands.add(ID_PROJECT_ROLL_ALONG_CREATE, [this] { OnCreateRollAlongProject(); });
    m_commands.add(ID_APP_ABOUT, [this] { OnAppAbout(); });
    m_commands.add(ID_BATCH, [this] { OnBatch(); });
    m_commands.add(
        ID_FILE_SAVE,
        [this] {
            // Checked although the rule disables the element without a document: runCommand() does
            // not ask the rules before it runs a handler.
            COmbrel2Doc* document = activeDocument();
            if (document && saveProject(*document, m_ports.prompt, m_app.language)) {
                // updateTitle() copies the child window's title into the frame's, so the project
                // name has to be shown first. A save that did not take place leaves both titles
                // alone.
                m_documents->showProjectName(*document);
                updateTitle();
            }
        },
        withDocument(*this));
    // As the child frame's close box: an unsaved project is asked about.
    m_commands.add(
        ID_FILE_CLOSE,
        [this] {
            if (COmbrel2Doc* document = activeDocument()) {
                m_documents->close(*document);
            }
        },
        withDocument(*this));
    // Has no update rule, so the refresh does not touch this element.
    m_commands.add(ID_CLOSE_ALL_FILES_1,
                   [this] { closeAllProjects(m_commandContext, m_documents->documents()); });
    wireDocumentCommand(ID_ADD_FILES, &COmbrel2Doc::addFilesFromDialog);
    wireDocumentCommand(ID_ADD_FILES_FROM_FOLDER, &COmbrel2Doc::addFilesFromFolder);
    wireDocumentCommand(ID_ADD_JNR_AS_I, &COmbrel2Doc::OnAddJnrAsI);
}

// A command of the document's own: it acts on the active document.
void CMainFrame::wireDocumentCommand(unsigned int commandId, void (COmbrel2Doc::*operation)()) {
    m_commands.add(
        commandId,
        [this, operation] {
            if (COmbrel2Doc* document = activeDocument()) {
                (document->*operation)();
            }
        },
        withDocument(*this));
}

void CMainFrame::wireFrameCommands(const std::vector<FrameCommand>& commands) {
    for (const FrameCommand& command : commands) {
        // Stays empty when the list gives no rule, and states() then skips the command. Wrapping
        // an empty rule would throw at every refresh instead: with the timer at 200 ms, about five
        // logged errors a second.
        FrameCommandTable::UpdateRule update;
        if (command.update) {
            // The rule is copied into the lambda, as is run below, because command refers into a
            // list that need not outlive this call.
            update = [this, rule = command.update] {
                return rule(m_commandContext, activeDocument());
            };
        }
        m_commands.add(
            command.id,
            [this, run = command.run] {
                // A command listed without run is still added, so that its rule is asked and
                // setHandler() can supply the handler later.
                if (run) {
                    run(m_commandContext, activeDocument());
                }
            },
            std::move(update));
    }
}

// Builds the context on the stack and calls use before returning. The context points to
// childCommands, a local, so use must not keep the context or that pointer. Without a child frame
// the optional stays empty and the context gets null; document may be null as well, and handlers
// and rules have to cope with both.
void CMainFrame::withProcessingContext(const std::function<void(ProcessingCommandContext&)>& use) {
    COmbrel2Doc* document = activeDocument();
    CChildFrame* child = m_windows.activeChildFrame();
    std::optional<ChildFrameCommands> childCommands;
    if (child != nullptr) {
        childCommands.emplace(*child);
    }
    ProcessingCommandContext context{m_state,
                                     m_configuration,
                                     m_app.language,
                                     m_windows,
                                     childCommands ? &*childCommands : nullptr,
                                     document};
    use(context);
}

void CMainFrame::wireProcessingCommand(unsigned int commandId, ProcessingHandler handler,
                                       ProcessingRule update) {
    m_commands.add(
        commandId, [this, handler] { withProcessingContext(handler); },
        [this, update]() -> std::optional<RibbonElementState> {
            RibbonElementState state;
            // withProcessingContext() returns nothing, so the rule's result comes out through the
            // captured state. Capturing by reference works because the lambda runs before the call
            // returns.
            withProcessingContext(
                [&](ProcessingCommandContext& context) { state = update(context); });
            return state;
        });
}

void CMainFrame::wireProcessingCommands() {
    using Windowing = InjectionPeriodData::IPWindowing;
    // Binds one id to one scheme for both the handler and the rule. The scheme is captured by
    // value, since the parameters are gone when the table calls the lambdas.
    const auto windowing = [this](unsigned int commandId, Windowing scheme) {
        wireProcessingCommand(
            commandId,
            [scheme](ProcessingCommandContext& context) { onIpWindowing(context, scheme); },
            [scheme](const ProcessingCommandContext& context) {
                return ipWindowingState(context, scheme);
            });
    };
    wireProcessingCommand(ID_COMPUTE, onCompute, computeState);
    wireProcessingCommand(ID_RESET, onReset, resetState);
    wireProcessingCommand(ID_GET_T, onGetT, getTState);
    wireProcessingCommand(ID_NEXT, onNext, nextState);
    wireProcessingCommand(ID_BUTTON_FIT_COLE_COLE, onFitColeCole, fitColeColeState);
    wireProcessingCommand(ID_ABS_RHO, onAbsRho, absRhoState);
    wireProcessingCommand(ID_REVERSE_POLARITY, onReversePolarity, reversePolarityState);
    wireProcessingCommand(ID_RISING_IP_CORRECTION, onRisingIpCorrection, risingIpCorrectionState);
    windowing(ID_ARITHMETIC, Windowing::Arithmetic);
    windowing(ID_SEMI_LOG, Windowing::SemiLogarithmic);
    windowing(ID_LOG, Windowing::Logarithmic);
    windowing(ID_COLE_COLE, Windowing::ColeCole);
    wireProcessingCommand(ID_PROG_WINDOWS, onProgWindows, progWindowsState);
    wireProcessingCommand(ID_CHANGE_DATE_IAB, onChangeDateIab, changeDateIabState);
    wireProcessingCommand(ID_CHANGE_DATE_VMN, onChangeDateVmn, changeDateVmnState);
    wireProcessingCommand(ID_APPLY_SPA_FROM_I, onApplySpaFromI, applySpaFromIState);
    // The statistic is handed over by the combo's text, whereas the two combos below hand over the
    // item's position. In each case the combo is read when the handler runs, before runCommand()
    // refills it.
    wireProcessingCommand(
        ID_COMBO_AVERAGE_MEDIAN,
        [this](ProcessingCommandContext& context) {
            onStatistic(context, comboText(ID_COMBO_AVERAGE_MEDIAN));
        },
        statisticState);
    wireProcessingCommand(
        ID_BUTTON_FRONT_DETECTOR,
        [this](ProcessingCommandContext& context) {
            onFrontDetector(context, comboIndex(ID_BUTTON_FRONT_DETECTOR));
        },
        frontDetectorState);
    wireProcessingCommand(
        ID_BUTTON_PS_EXTRACTOR,
        [this](ProcessingCommandContext& context) {
            onSpExtractor(context, comboIndex(ID_BUTTON_PS_EXTRACTOR));
        },
        spExtractorState);
}

// Made afresh for each call, because the document in it is only the one active at that moment.
ConfigurationCommandContext CMainFrame::configurationContext() {
    return {m_state, m_configuration, activeDocument()};
}

// The configuration's name is the text of the combo's edit box.
void CMainFrame::wireConfigurationCommands() {
    m_commands.add(
        ID_COMBO_CONFIG,
        [this] {
            ConfigurationCommandContext context = configurationContext();
            onComboConfig(context, comboText(ID_COMBO_CONFIG));
        },
        [this]() -> std::optional<RibbonElementState> {
            return comboConfigState(configurationContext());
        });
    m_commands.add(
        ID_BUTTON_SAVE_CONFIG,
        [this] {
            ConfigurationCommandContext context = configurationContext();
            onSaveConfig(context, comboText(ID_COMBO_CONFIG));
        },
        [this]() -> std::optional<RibbonElementState> {
            // The rule reads the edit box at each refresh, so a name being typed can change the
            // button's state at the next timer tick without any command being run.
            return saveConfigState(configurationContext(), comboText(ID_COMBO_CONFIG));
        });
    m_commands.add(
        ID_BUTTON_DELETE_CONFIG,
        [this] {
            ConfigurationCommandContext context = configurationContext();
            onDeleteConfig(context, comboText(ID_COMBO_CONFIG));
        },
        [this]() -> std::optional<RibbonElementState> {
            return deleteConfigState(configurationContext(), comboText(ID_COMBO_CONFIG));
        });
}

// The combos of the display and tool commands have their update rules in the
// lists; their selection goes to functions of their own.
void CMainFrame::wireDisplayCombos() {
    // Puts the combo on the item that the selecting function returns, which need not be the one
    // picked: if the user picks item 2 and the function returns 0, the combo goes back to 0. The
    // blocker keeps this from being signalled as another choice.
    const auto showItem = [this](unsigned int commandId, int item) {
        if (QComboBox* combo = m_ribbon->comboBox(commandId)) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(item);
        }
    };
    // This entry and the next have no update rule, so between commands the combo stays where
    // showItem left it.
    m_commands.add(ID_TYPE_LEGEND, [this, showItem] {
        showItem(ID_TYPE_LEGEND, selectTypeOfLegend(m_commandContext, activeDocument(),
                                                    comboIndex(ID_TYPE_LEGEND)));
    });
    m_commands.add(ID_TYPE_ZOOM, [this, showItem] {
        showItem(ID_TYPE_ZOOM,
                 selectTypeOfZoom(m_commandContext, activeDocument(), comboIndex(ID_TYPE_ZOOM)));
    });
    // setHandler() rather than add() keeps an update rule that the lists gave this id, which is
    // why they must be wired before.
    m_commands.setHandler(ID_POLARIZATION_COMPUTE, [this] {
        selectPolarizationCompute(m_commandContext, comboText(ID_POLARIZATION_COMPUTE));
    });
}

// A missing combo and an empty edit box both give an empty string; callers cannot tell them apart.
std::string CMainFrame::comboText(unsigned int commandId) const {
    const QComboBox* combo = m_ribbon->comboBox(commandId);
    return combo == nullptr ? std::string() : combo->currentText().toStdString();
}

// Gives -1 without a combo, the same value QComboBox uses when no item is selected, so handlers
// meet a single "none".
int CMainFrame::comboIndex(unsigned int commandId) const {
    const QComboBox* combo = m_ribbon->comboBox(commandId);
    return combo == nullptr ? -1 : combo->currentIndex();
}
