#pragma once

#include "viewer/shell/core/ports/ExternalPrograms.h"

#include <filesystem>
#include <string>
#include <vector>

// Duvid's arguments on a saved project: the project path, "-r" (process it,
// then hand the path back to this viewer), "-e" only in the extended mode
// (key l or e), "-p" and the project's BINX path, "-idViewer" and this
// viewer's process id (the viewer that gets the project back). Each path is
// one argument as it stands: the program is started without a shell, so
// nothing is quoted.
std::vector<std::string> duvidArguments(const std::string& projectPath, const std::string& binxPath,
                                        bool extendedMode, int viewerProcessId);

// Duvid's arguments without a project: "-e" in the extended mode, else none.
std::vector<std::string> duvidArgumentsWithoutProject(bool extendedMode);

// Where Duvid is looked for before the user chose it: the program "Duvid" in
// the viewer's own folder.
std::filesystem::path defaultDuvidProgram(const std::filesystem::path& viewerExecutable);

// Why the program cannot be started as Duvid, or empty when it can: it must
// be an absolute path that names an existing regular file that this user may
// execute. An error of the file-system test itself throws
// std::filesystem::filesystem_error.
std::string duvidProgramProblem(const std::filesystem::path& program);

// Starts Duvid (ExternalPrograms::launch) when the program passes
// duvidProgramProblem; true when it was started. A refused program and a
// failed start are logged on the error stream.
bool startDuvid(ExternalPrograms& programs, const std::filesystem::path& program,
                const std::vector<std::string>& arguments);
