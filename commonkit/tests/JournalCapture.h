#pragma once

#include "journal/Journal.h"

#include <string>
#include <vector>

// The messages queued in the Journal since the last call, oldest first.
inline std::vector<std::string> drainJournal() {
    std::vector<std::string> messages;
    while (Journal::getInstance()->has_log()) {
        messages.push_back(Journal::getInstance()->pop_log().second.second);
    }
    return messages;
}

// The messages of one severity queued since the last call, oldest first,
// each with its ending newline; the others are dropped.
inline std::vector<std::string> drainJournal(Journal::Severity severity) {
    std::vector<std::string> messages;
    while (Journal::getInstance()->has_log()) {
        const Journal::Message message = Journal::getInstance()->pop_log();
        if (message.second.first == severity)
            messages.push_back(message.second.second);
    }
    return messages;
}
