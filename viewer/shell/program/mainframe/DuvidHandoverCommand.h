#pragma once

#include <functional>

class COmbrel2Doc;
class ExternalPrograms;
class FrameState;
class ViewerPrompt;
struct ApplicationState;

// What the Duvid command works on besides the active document.
struct DuvidHandoverContext {
    ApplicationState& app;
    FrameState& frame;
    ViewerPrompt& prompt;
    ExternalPrograms& programs;
    // Closes the document and its window at once, asking nothing; the
    // project file is closed when it returns.
    std::function<void(COmbrel2Doc&)> closeWithoutAsking;
};

// The Duvid command (ID_BATCH). Makes sure of the Duvid program: when the
// frame's pathExeBatch cannot be started (duvidProgramProblem), the user is
// asked for it and the choice is stored as "pathExeBatch"; without a program
// that can be started the command ends quietly. Without a document Duvid
// starts without a project. With one, a new project or one without a path of
// the user's is saved first under a path the user chooses; a cancelled
// dialog or a failed save shows "File not save. Cannot open Duvid." and ends
// the command with the document open. The project is then closed without a
// question and Duvid started on it (duvidArguments); its answer, a message
// with the project's path, opens the project again.
void onBatch(DuvidHandoverContext& context, COmbrel2Doc* document);
