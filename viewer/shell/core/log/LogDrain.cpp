/*
 * Turns journal messages into lines for the log pane and writes the same messages to the log file
 * in one pass, so both show them in the same order.
 */
#include "viewer/shell/core/log/LogDrain.h"

#include "viewer/shell/core/log/LogLineFormat.h"
#include "viewer/shell/core/log/LogPaneStyle.h"

#include <unistd.h>

std::vector<LogPaneLine> takeLogMessages(const std::vector<Journal::Message>& messages,
                                         LogFileSink& file) {
    const int processId = static_cast<int>(getpid());
    std::vector<LogPaneLine> lines;
    lines.reserve(messages.size());
    for (const Journal::Message& message : messages) {
        const auto& [severity, text] = message.second;
        lines.push_back({logTimeText(message.first), withLineEnd(text), logPaneColour(severity)});
        file.append(logFileLine(message, processId));
    }
    return lines;
}

std::vector<LogPaneLine> drainLogQueue(Journal& journal, LogFileSink& file) {
    std::vector<Journal::Message> messages;
    // The queue is emptied before anything is formatted or written; messages queued during the
    // writing wait for the next call.
    while (journal.has_log()) {
        messages.push_back(journal.pop_log());
    }
    return takeLogMessages(messages, file);
}
