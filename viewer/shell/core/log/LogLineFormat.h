#pragma once

#include "journal/Journal.h"

#include <string>

// The texts of one queued message in the log pane and in the log file.

// The message's queue time in local time, "YYYY-MM-DD hh:mm:ss.mmm" and one
// space: what the pane shows before the text.
std::string logTimeText(Journal::Clock::time_point time);

// The text ending with exactly the line feeds it had, plus one when it is
// empty or does not end with one.
std::string withLineEnd(std::string text);

// "[YYYY-MM-DD hh:mm:ss.mmm] (<process id>) <severity> : <text>", the text
// ending with a line feed.
std::string logFileLine(const Journal::Message& message, int processId);
