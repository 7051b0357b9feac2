#pragma once

struct ApplicationState;
class DocumentDialogs;
class ExternalPrograms;
class FrameState;
class ProgressRunner;
class ViewerPrompt;

// What every document of the viewer reaches beyond its project: the
// application's and the main frame's state, and the ports to the user and to
// other programs. One context serves all documents of a run and outlives
// them.
struct DocumentContext {
    ApplicationState& app;
    FrameState& frame;
    ViewerPrompt& prompt;
    ProgressRunner& progress;
    ExternalPrograms& programs;
    DocumentDialogs& dialogs;
};
