#pragma once

#include "viewer/shell/core/messages/ForcedSelectionRequest.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

// The tag of the messages of the system's programs.
inline constexpr std::uint32_t s_viewer_message_tag = 1;

// What the main frame does with one message of another program, in order:
// open or create the project, then select (CMainFrame::forceIVChannel) in
// the active document, and take the Dornel process id when there is one.
struct MessageActions {
    enum class Project { none, open, createNew };

    Project project = Project::none;
    // open: an existing regular ".h5" file.
    std::filesystem::path projectPath;
    // createNew: they replace the application's pendingFiles; each is an
    // existing regular file.
    std::set<std::string> pendingFiles;
    ForcedSelectionRequest selection;
    std::optional<int> dornelProcessId;
};

// Decides what a message asks for. A tag other than s_viewer_message_tag is
// no message of the system: nothing, and nothing is logged. Otherwise the
// text is logged on the event stream as "receive message : " and the text
// (see boundedForLog), and its tokens are read (parseViewerMessage).
//
// Paths are checked before anything is opened: with "-n" a new project, whose
// files are the non-empty i and v texts that name existing regular files;
// without it the project path is opened only when it names an existing
// regular file with the extension ".h5" (any case). A refused path is logged
// on the warning stream and opens nothing; a message without a path and
// without "-n" opens nothing either. The selection is asked for in every
// case.
std::optional<MessageActions> decideMessageActions(std::uint32_t tag, const std::string& bytes);
