#pragma once

#include "commonkit/Color.h"
#include "journal/Journal.h"
#include "viewer/shell/core/log/LogFileSink.h"

#include <string>
#include <vector>

// One message as the log pane appends it: the time text in the pane's bold
// grey, then the text (ending with a line feed) in the severity's colour.
struct LogPaneLine {
    std::string timeText;
    std::string text;
    COLORREF colour = 0;

    bool operator==(const LogPaneLine&) const = default;
};

// The pane's lines of the messages, in their order; each message's line is
// appended to the file as well, with the process id.
std::vector<LogPaneLine> takeLogMessages(const std::vector<Journal::Message>& messages,
                                         LogFileSink& file);

// Takes every message queued in the journal, oldest first, as above: what
// the log pane's timer does four times a second.
std::vector<LogPaneLine> drainLogQueue(Journal& journal, LogFileSink& file);
