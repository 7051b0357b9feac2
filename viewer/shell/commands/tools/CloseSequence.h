#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// Close all projects: every document closes without a question about
// unsaved changes (the application's noSaveQuestion is raised meanwhile and
// then given its previous value back).
void closeAllProjects(FrameCommandContext& context, const std::vector<COmbrel2Doc*>& documents);

// Before the main window closes: each document in turn, its child frame
// activated first, is asked about unsaved changes. The documents that may
// close, in their order; one that must stay open (its save was cancelled or
// failed) is left out.
std::vector<COmbrel2Doc*> documentsThatMayClose(FrameWindows& windows,
                                                const std::vector<COmbrel2Doc*>& documents);

// Closing the main window: the documents that may close close without a
// second question. True when all did, so that the window may close; false
// when a document stays open, and the window with it.
bool closeMainWindow(FrameCommandContext& context, const std::vector<COmbrel2Doc*>& documents);
