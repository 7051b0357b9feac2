#pragma once

#include "batch/core/report/LogFile.h"
#include "journal/Journal.h"

#include <functional>
#include <string>

// Shows one message in the run window, in its severity's colour.
using ShowLogMessage = std::function<void(Journal::Severity, const std::string&)>;

// Takes every message queued in the Journal, oldest first: the severities
// that the run window does not show are dropped; each other message is
// shown, then appended to the log file.
void drainLog(LogFile& file, const ShowLogMessage& show);
