#pragma once

#include <functional>

class ProcessingSetup;
struct ProcessingCommandContext;

// The steps that the configuration commands of the ribbon share.

// Edits the configuration in use, then saves the choice at once (under the
// name of an equal stored configuration, or as "custom"), so that it
// survives a restart.
void changeConfiguration(ProcessingCommandContext& context,
                         const std::function<void(ProcessingSetup&)>& edit);

// Under automatic synchronisation, the current pair of the active document
// is synchronised again without force and its result stored; showErrors
// also shows the run's errors. True when it ran.
bool resynchroniseUnderAutoSynchro(ProcessingCommandContext& context, bool showErrors = false);
