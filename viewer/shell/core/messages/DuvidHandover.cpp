#include "viewer/shell/core/messages/DuvidHandover.h"

#include "journal/Journal.h"

#include <unistd.h>

namespace {

constexpr const char* s_log_origin = "CMainFrame::OnBatch";

} // namespace

std::vector<std::string> duvidArguments(const std::string& projectPath, const std::string& binxPath,
                                        bool extendedMode, int viewerProcessId) {
    std::vector<std::string> arguments{projectPath, "-r"};
    if (extendedMode)
        arguments.emplace_back("-e");
    arguments.insert(arguments.end(),
                     {"-p", binxPath, "-idViewer", std::to_string(viewerProcessId)});
    return arguments;
}

std::vector<std::string> duvidArgumentsWithoutProject(bool extendedMode) {
    if (extendedMode)
        return {"-e"};
    return {};
}

std::filesystem::path defaultDuvidProgram(const std::filesystem::path& viewerExecutable) {
    return viewerExecutable.parent_path() / "Duvid";
}

std::string duvidProgramProblem(const std::filesystem::path& program) {
    if (program.empty())
        return "no program given";
    if (!program.is_absolute())
        return "not an absolute path";
    const std::filesystem::file_status status = std::filesystem::status(program);
    if (!std::filesystem::exists(status))
        return "no such file";
    if (!std::filesystem::is_regular_file(status))
        return "not a regular file";
    if (::access(program.c_str(), X_OK) != 0)
        return "not executable";
    return {};
}

bool startDuvid(ExternalPrograms& programs, const std::filesystem::path& program,
                const std::vector<std::string>& arguments) {
    if (const std::string problem = duvidProgramProblem(program); !problem.empty()) {
        Journal::error() << s_log_origin << " : Duvid program " << program.string() << " : "
                         << problem << std::endl;
        return false;
    }
    if (programs.launch(program, arguments))
        return true;
    Journal::error() << s_log_origin << " : Duvid program " << program.string()
                     << " : cannot be started" << std::endl;
    return false;
}
