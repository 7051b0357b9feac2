#pragma once

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/RecordingPorts.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "testsupport/viewerdocument/ScriptedDocumentDialogs.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <memory>

class COmbrel2Doc;

// Everything a document of the tests reaches: the application's state with a
// private temporary folder, the frame's state with the built-in default
// setup, scripted answers for the user and the dialogs, a progress runner
// that runs at once, recorders of the programs and of the views' hints.
// XDG_CONFIG_HOME points at a private folder for the object's lifetime, so
// the preferences and the processing configurations of the tests stay there.
class TestDocumentContext {
public:
    TestDocumentContext();
    ~TestDocumentContext();
    TestDocumentContext(const TestDocumentContext&) = delete;
    TestDocumentContext& operator=(const TestDocumentContext&) = delete;

    // A new document over the context, with `views` as its views.
    std::unique_ptr<COmbrel2Doc> makeDocument();

    // A folder for the test's own files, removed at the end.
    const std::filesystem::path& folder() const { return m_files.path(); }

private:
    testsupport::TemporaryDirectory m_configHome;
    testsupport::ScopedEnvironment m_configVariable;
    testsupport::TemporaryDirectory m_tempFolder;
    testsupport::TemporaryDirectory m_files;

public:
    ApplicationState app;
    FrameState frame;
    ScriptedPrompt prompt;
    SynchronousProgressRunner progress;
    ExternalProgramsRecorder programs;
    ScriptedDocumentDialogs dialogs;
    HintRecorder views;
    DocumentContext context;
};
