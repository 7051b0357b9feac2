#pragma once

#include "batch/core/startup/BatchSession.h"

class MainDialogWindows;

// Duvid from its start-up to its end: the main dialog, shown until it
// closes, then the first path handed back to the viewer that started
// Duvid (switch r with a first path). Returns the program's exit status,
// the main dialog's.
int runDuvid(const BatchSession& session, MainDialogWindows& windows);
