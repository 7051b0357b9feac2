#pragma once

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/RecordingPorts.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "testsupport/viewerdocument/ScriptedDocumentDialogs.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class COmbrel2Doc;

// What a test of the program runs in: the offscreen application, private
// folders for the preferences and configurations (XDG_CONFIG_HOME), the
// message sockets (XDG_RUNTIME_DIR), the run's temporary folder and the
// test's own files, and scripted ports. The frames it makes use its ports.
class ProgramTestEnvironment {
public:
    ProgramTestEnvironment();
    ~ProgramTestEnvironment();
    ProgramTestEnvironment(const ProgramTestEnvironment&) = delete;
    ProgramTestEnvironment& operator=(const ProgramTestEnvironment&) = delete;

    std::unique_ptr<CMainFrame> makeFrame();

    const std::filesystem::path& folder() const { return m_files.path(); }

private:
    testsupport::TemporaryDirectory m_configHome;
    testsupport::TemporaryDirectory m_runtimeFolder;
    testsupport::TemporaryDirectory m_tempFolder;
    testsupport::TemporaryDirectory m_files;
    testsupport::ScopedEnvironment m_configVariable;
    testsupport::ScopedEnvironment m_runtimeVariable;

public:
    ApplicationState app;
    ScriptedPrompt prompt;
    SynchronousProgressRunner progress;
    ExternalProgramsRecorder programs;
    ScriptedDocumentDialogs dialogs;
};

// Whether the document is shown in a child frame whose view has taken its
// initial update, so that every hint reaches it.
bool documentViewReady(CMainFrame& frame, const COmbrel2Doc& document);

// Runs what the interface thread has queued (the messages of other programs).
void processQueuedEvents();

// Sends the message to the frame's receiver as another program of the user
// does, and runs what it queued; false when it could not be delivered.
bool sendToFrame(CMainFrame& frame, std::uint32_t tag, const std::string& text);

// A program file that can be started, standing for Duvid.
std::filesystem::path writeStandInProgram(const std::filesystem::path& path);
