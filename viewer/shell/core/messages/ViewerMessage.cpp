#include "viewer/shell/core/messages/ViewerMessage.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "viewer/shell/core/commandline/NumberReading.h"
#include "viewer/shell/core/messages/MessageLogText.h"

#include <exception>
#include <string_view>

namespace {

constexpr const char* s_log_origin = "CMainFrame::WindowProc";

void logInvalidValue(MTostream&& stream, std::string_view key, const std::string& token,
                     std::string_view reason) {
    stream << s_log_origin << " : " << boundedForLog(token) << " invalid argument for " << key
           << " : " << reason << std::endl;
}

// The value of a channel or start key; a value that cannot be read leaves
// the item as it was.
template <typename Read>
void readNumber(std::string_view key, const std::string& token, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        logInvalidValue(Journal::error(), key, token, error.what());
    }
}

void readDornelProcessId(const std::string& token, ViewerMessage& message) {
    int value = 0;
    if (CommonKit::isNumber(token, value) && value >= 1 && value <= s_max_process_id) {
        message.dornelProcessId = value;
        return;
    }
    logInvalidValue(Journal::warning(), "-idDornel", token, "not a process id");
}

void readResult(const std::string& token, ViewerMessage& message) {
    int value = static_cast<int>(message.selection.result);
    CommonKit::isNumber(token, value);
    message.selection.result = value;
}

void readValue(std::string_view key, const std::string& token, ViewerMessage& message) {
    ForcedSelectionRequest& selection = message.selection;
    if (key == "-e") {
        message.projectPath = token;
    } else if (key == "-c") {
        readNumber(key, token,
                   [&] { selection.vChannel = channelIndex(readIntegerAsStoi(token)); });
    } else if (key == "-ci") {
        readNumber(key, token,
                   [&] { selection.iChannel = channelIndex(readIntegerAsStoi(token)); });
    } else if (key == "-s") {
        readNumber(key, token, [&] { selection.vStart = readRealAsStod(token); });
    } else if (key == "-si") {
        readNumber(key, token, [&] { selection.iStart = readRealAsStod(token); });
    } else if (key == "-i") {
        selection.iDevice = token;
    } else if (key == "-v") {
        selection.vDevice = token;
    } else if (key == "-idDornel") {
        readDornelProcessId(token, message);
    } else if (key == "-res") {
        readResult(token, message);
    }
}

bool isKey(const MessageToken& token) {
    return !token.literal && token.text.starts_with('-');
}

} // namespace

ViewerMessage parseViewerMessage(const std::vector<MessageToken>& tokens) {
    ViewerMessage message;
    const std::string* pendingKey = nullptr;
    for (const MessageToken& token : tokens) {
        if (isKey(token)) {
            pendingKey = &token.text;
            message.newProject = message.newProject || token.text == "-n";
        } else if (pendingKey == nullptr) {
            message.projectPath = token.text;
        } else {
            readValue(*pendingKey, token.text, message);
            pendingKey = nullptr;
        }
    }
    return message;
}
