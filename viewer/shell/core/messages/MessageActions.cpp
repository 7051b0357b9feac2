#include "viewer/shell/core/messages/MessageActions.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "viewer/shell/core/messages/MessageLogText.h"
#include "viewer/shell/core/messages/MessageTokeniser.h"
#include "viewer/shell/core/messages/ViewerMessage.h"

#include <system_error>

namespace {

// A path with a zero byte in it is refused: the system would read only the
// part before the zero.
bool isExistingRegularFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isExistingProject(const std::string& path) {
    return isExistingRegularFile(path) &&
           CommonKit::tolower(std::filesystem::path(path).extension().string()) == ".h5";
}

void logRefusedPath(const char* what, const std::string& path) {
    Journal::warning() << "CMainFrame::WindowProc : " << what << " : " << boundedForLog(path)
                       << std::endl;
}

std::set<std::string> filesOfNewProject(const ForcedSelectionRequest& selection) {
    std::set<std::string> files;
    for (const std::string* text : {&selection.iDevice, &selection.vDevice}) {
        if (text->empty())
            continue;
        if (isExistingRegularFile(*text))
            files.insert(*text);
        else
            logRefusedPath("not an existing file, not added to the new project", *text);
    }
    return files;
}

} // namespace

std::optional<MessageActions> decideMessageActions(std::uint32_t tag, const std::string& bytes) {
    if (tag != s_viewer_message_tag)
        return std::nullopt;
    Journal::event() << "receive message : " << boundedForLog(bytes) << std::endl;

    const ViewerMessage message = parseViewerMessage(tokeniseMessage(bytes));
    MessageActions actions;
    actions.selection = message.selection;
    actions.dornelProcessId = message.dornelProcessId;
    if (message.newProject) {
        actions.project = MessageActions::Project::createNew;
        actions.pendingFiles = filesOfNewProject(message.selection);
    } else if (isExistingProject(message.projectPath)) {
        actions.project = MessageActions::Project::open;
        actions.projectPath = message.projectPath;
    } else if (!message.projectPath.empty()) {
        logRefusedPath("not an existing .h5 project, not opened", message.projectPath);
    }
    return actions;
}
