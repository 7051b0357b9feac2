#pragma once

#include "commonkit/Language.h"

class ActiveChildFrame;
class COmbrel2Doc;
class FrameConfiguration;
class FrameState;
class ProcessingDialogs;

// What a processing command of the main frame works on: the frame's state
// and the configuration in use, the interface language, the dialogs it may
// open, and the active child frame with its document, either of which may
// be missing. The shell builds one for each command it routes.
struct ProcessingCommandContext {
    FrameState& frame;
    FrameConfiguration& configuration;
    AppLanguage language;
    ProcessingDialogs& dialogs;
    ActiveChildFrame* childFrame = nullptr; // none when no child frame is active
    COmbrel2Doc* document = nullptr;        // none when the child frame has no document
};
