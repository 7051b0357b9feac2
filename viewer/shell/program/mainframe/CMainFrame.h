#pragma once

#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/view/ViewMainFrame.h"
#include "viewer/shell/commands/configuration/ConfigurationCommands.h"
#include "viewer/shell/commands/display/FrameCommand.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/core/frame/FrameCombos.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/program/mainframe/FrameCommandTable.h"
#include "viewer/shell/program/mainframe/MainFrameWindows.h"
#include "viewer/shell/program/messages/MessageTarget.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class COmbrel2Doc;
class DocumentDialogs;
class ExternalPrograms;
class LogView;
class MessageServer;
class OpenDocuments;
class ProgressRunner;
class QMdiArea;
class RibbonBar;
class ViewerPrompt;

namespace os {
struct WindowHandle;
}

// The ports through which the frame and its documents reach the user and
// other programs.
struct FramePorts {
    ViewerPrompt& prompt;
    ProgressRunner& progress;
    ExternalPrograms& programs;
    DocumentDialogs& dialogs;
};

// The viewer's main window: the ribbon on top, the open projects as the tabs
// of an MDI area, and the log pane, shown and docked on the right in the
// extended mode only. It owns the viewer-wide display state (FrameState, read
// from the preferences when it is made) and the processing configuration in
// use, routes the ribbon's commands through its command table, and receives
// the messages of other programs under the window class "CMainFrmOM2".
class CMainFrame : public QMainWindow, public MessageTarget, public ViewMainFrame {
    Q_OBJECT

public:
    CMainFrame(ApplicationState& app, FramePorts ports, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // What a message of another program acts on.
    ApplicationState& application() override { return m_app; }
    void newDocument() override { OnFileNew(); }
    void openDocumentFile(const std::string& path) override;
    void forceIVChannel(const ForcedSelectionRequest& selection) override;

    // What a document view asks at its initial update.
    void forceCommandLineSelection() override;
    void setApplyCaCbFromI(bool fromI) override;

    // The application's commands.
    void OnFileNew();
    void OnFileOpen();
    void OnCreateRollAlongProject();
    void OnAppAbout();
    // The Duvid hand-over (ID_BATCH).
    void OnBatch();

    // Pushes the setup in use into the active document.
    void applySetupToActiveDocument();

    // Runs the command as the ribbon does, then shows the update rules.
    void runCommand(unsigned int commandId);
    // Shows the state that each update rule gives on its ribbon element.
    void refreshRibbon();

    ApplicationState& app() const { return m_app; }
    const FramePorts& ports() const { return m_ports; }
    FrameState& state() { return m_state; }
    FrameConfiguration& configuration() { return m_configuration; }
    FrameCommandTable& commands() { return m_commands; }
    RibbonBar& ribbon() const { return *m_ribbon; }
    LogView& logPane() const { return *m_logPane; }
    QMdiArea& mdiArea() const { return *m_mdiArea; }
    OpenDocuments& documents() const { return *m_documents; }
    // The active child frame's document; null for none.
    COmbrel2Doc* activeDocument() const;
    // Where other programs reach the frame; null when the endpoint could not
    // be set up.
    const os::WindowHandle* messageWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using ProcessingHandler = std::function<void(ProcessingCommandContext&)>;
    using ProcessingRule = std::function<RibbonElementState(const ProcessingCommandContext&)>;

    void createLogPane();
    void wireCommands();
    void wireFileCommands();
    void wireDocumentCommand(unsigned int commandId, void (COmbrel2Doc::*operation)());
    void wireFrameCommands(const std::vector<FrameCommand>& commands);
    void wireProcessingCommands();
    void wireProcessingCommand(unsigned int commandId, ProcessingHandler handler,
                               ProcessingRule update);
    void wireConfigurationCommands();
    void wireDisplayCombos();
    // Runs the function with the context of the processing commands over the
    // active child frame and document.
    void withProcessingContext(const std::function<void(ProcessingCommandContext&)>& use);
    ConfigurationCommandContext configurationContext();
    std::string comboText(unsigned int commandId) const;
    int comboIndex(unsigned int commandId) const;
    void showCombo(unsigned int commandId, const ComboModel& model);
    void showConfigurationCombos();
    void startMessageServer();
    void updateTitle();

    ApplicationState& m_app;
    FramePorts m_ports;
    FrameState m_state;
    FrameConfiguration m_configuration;
    DocumentContext m_context;
    MainFrameWindows m_windows{*this};
    FrameCommandContext m_commandContext;
    FrameCommandTable m_commands;
    RibbonBar* m_ribbon;
    QMdiArea* m_mdiArea;
    LogView* m_logPane = nullptr;
    std::unique_ptr<OpenDocuments> m_documents;
    std::unique_ptr<MessageServer> m_messages;
    QTimer m_refreshTimer;
};
