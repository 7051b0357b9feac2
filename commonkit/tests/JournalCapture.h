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
