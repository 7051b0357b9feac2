#pragma once

#include "viewer/shell/core/messages/ForcedSelectionRequest.h"
#include "viewer/shell/core/messages/MessageTokeniser.h"

#include <optional>
#include <string>
#include <vector>

// What one message of another program asks for, before anything is checked
// against the file system.
struct ViewerMessage {
    std::string projectPath;
    bool newProject = false;
    // The i and v texts double as the files that a new project adds.
    ForcedSelectionRequest selection;
    // Only a number that can be a process id.
    std::optional<int> dornelProcessId;
};

// The largest process id Linux hands out.
inline constexpr int s_max_process_id = 4194304;

// Walks the tokens. A token that is not literal and starts with "-" is a key
// (compared whole, case-sensitively) and takes the next token as its value,
// whichever key it is; "-n" also asks for a new project. Any other token
// without a key before it is the project path, a later one replacing an
// earlier one.
//
// Values: "-e" the project path; "-c" and "-ci" 1-based channel numbers
// (read like std::stoi), "-s" and "-si" start dates (read like std::stod),
// "-i" and "-v" device texts, "-res" the result id (the number that stream
// extraction reads, also from a text that is not a whole number),
// "-idDornel" the Dornel process id (a whole number from 1 to
// s_max_process_id only). Other keys drop their value. A value that cannot
// be read is logged and the item keeps its value: a channel or start on the
// error stream, a process id on the warning stream.
ViewerMessage parseViewerMessage(const std::vector<MessageToken>& tokens);
