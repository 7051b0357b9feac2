/*
 * Turns the text of the path field into the project path and log path of a run. The text is
 * completed with an extension, then checked, and a wrong extension ends in a message and no paths.
 * An existing file is kept as the target only when it is the sole input; otherwise a free numbered
 * name is taken.
 */
#include "batch/core/generation/OutputPaths.h"

#include "batch/core/generation/GenerationStrings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* s_project_extension = ".h5";

bool fileExists(const std::string& path) {
    // With an error code the query does not throw; a failed query counts as no file.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool isGathered(const std::vector<std::string>& gathered, const std::string& path) {
    return std::find(gathered.begin(), gathered.end(), path) != gathered.end();
}

// Whether the checked inputs are the project at the path and nothing else.
bool inputsAreTheProject(const std::vector<std::string>& gathered, const std::string& project) {
    return !gathered.empty() &&
           std::all_of(gathered.begin(), gathered.end(),
                       [&](const std::string& path) { return path == project; });
}

// The first "<stem>_<n>.h5" beside the project, n = 1, 2, ..., that is
// neither a file nor an input.
std::string numberedProjectPath(const std::string& project,
                                const std::vector<std::string>& gathered) {
    // Dropping the extension first turns "run.h5" into "run", hence "run_1.h5".
    const std::string stem = std::filesystem::path(project).replace_extension().string();
    for (unsigned long long n = 1;; ++n) {
        const std::string candidate = stem + "_" + std::to_string(n) + s_project_extension;
        if (!fileExists(candidate) && !isGathered(gathered, candidate)) {
            return candidate;
        }
    }
}

} // namespace

std::string completeProjectPath(const std::string& text) {
    std::filesystem::path path(text);
    // "run" becomes "run.h5", but "run.2" already has an extension and stays as it is, to be
    // rejected by the check.
    if (!path.has_extension()) {
        path.replace_extension(s_project_extension);
    }
    return path.string();
}

bool isValidProjectPath(const std::string& text) {
    // The comparison is case-sensitive, and a bare ".h5" fails because a leading dot starts a file
    // name, not an extension.
    return std::filesystem::path(text).extension() == s_project_extension;
}

std::string logPathOf(const std::string& projectPath) {
    return std::filesystem::path(projectPath).replace_extension(".log").string();
}

std::optional<OutputPaths> prepareOutputPaths(const std::string& editText,
                                              const BranchSelections& branches,
                                              const BatchSession& session, UserPrompt& prompt) {
    const std::string completed = completeProjectPath(editText);
    if (!isValidProjectPath(completed)) {
        prompt.showMessage(generationText(session.language, generationString(36)));
        return std::nullopt;
    }
    std::string project = completed;
    if (fileExists(project)) {
        const std::vector<std::string> gathered = gatheredFilePaths(branches);
        if (!inputsAreTheProject(gathered, project)) {
            project = numberedProjectPath(project, gathered);
        }
    }
    // The log follows the final project name: "run_1.h5" logs to "run_1.log", while the completed
    // path keeps "run.h5".
    return OutputPaths{completed, project, logPathOf(project)};
}
