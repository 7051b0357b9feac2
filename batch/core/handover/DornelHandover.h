#pragma once

#include "batch/core/UserPrompt.h"
#include "batch/core/startup/BatchSession.h"

#include <string>

// Hands a run's results to Dornel, the maker's separate processing program.
// A Dornel that started Duvid (its process id came with idDornel) is told by
// a copy-data message to load the BINX file; otherwise Duvid starts the
// Dornel executable with the BINX file as its argument.

// The preference value that keeps the path of the Dornel executable, and its
// default when missing: none, as Dornel has no installation folder here, so
// the user is asked for the executable.
inline constexpr const char* s_dornel_path_value = "pathDornel";
inline constexpr const char* s_default_dornel_path = "";

// The BINX file that the run of a project writes: the project path with the
// extension of its file name replaced by ".binx" (appended when it has none).
std::string binxPathOf(const std::string& projectPath);

// Whether the path is absolute and names an existing regular file that this
// user may execute (a folder, a file without execute permission, or a
// relative path, which would be resolved against whatever folder the program
// runs in, is no executable).
bool isDornelExecutable(const std::string& path);

// The path of the Dornel executable, possibly empty: the stored one when it
// is an executable, else the file the user chooses (empty after a cancel).
// The result is always stored back in the preference value.
std::string getDornelExecutable(const BatchSession& session, UserPrompt& prompt);

// Logs "Run Dornel : " and the BINX path of the project on the event stream,
// then hands the file to the session's Dornel, or starts Dornel on it. When
// no executable is found, or Dornel cannot be started, the user is told and
// the caller goes on: nothing is thrown.
void handOverToDornel(const std::string& projectPath, const BatchSession& session,
                      UserPrompt& prompt);
