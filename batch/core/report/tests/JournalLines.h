#pragma once

#include "journal/Journal.h"

#include <string>
#include <utility>
#include <vector>

// A queued Journal message: its severity and its text.
using JournalLine = std::pair<Journal::Severity, std::string>;

// The messages queued since the last call, oldest first, with their severity.
inline std::vector<JournalLine> drainJournalLines() {
    std::vector<JournalLine> lines;
    while (Journal::getInstance()->has_log()) {
        lines.push_back(Journal::getInstance()->pop_log().second);
    }
    return lines;
}
