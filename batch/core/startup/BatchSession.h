#pragma once

#include "batch/core/startup/BatchCommandLineInfo.h"
#include "commonkit/Language.h"

#include <string>
#include <vector>

// What Duvid's start-up gathers for the whole process, read by the windows
// and by the run's worker afterwards: the command line, the advanced
// options (switch e), the user-interface language in which every text of
// Duvid is looked up, and the process id of a running Dornel (-1: none).
struct BatchSession {
    BatchCommandLineInfo commandLine;
    bool advancedOptions = false;
    AppLanguage language = AppLanguage::English;
    int dornelProcessId = -1;
};

// Applies the user's language preference ("language" in the viewer's
// preferences, English when missing) and parses the arguments that follow
// the program name.
BatchSession startBatchSession(const std::vector<std::string>& arguments);

// Makes the language the session's; a language that differs from the
// session's is also written back to the preference "language".
void setLanguage(BatchSession& session, int language);
