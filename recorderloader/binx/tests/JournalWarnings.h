#pragma once

#include "journal/Journal.h"

#include <string>
#include <vector>

namespace binxtest {

// The warnings queued since the last call, oldest first, each with its
// ending newline; other messages are dropped.
inline std::vector<std::string> drainWarnings() {
    std::vector<std::string> messages;
    while (Journal::getInstance()->has_log()) {
        const Journal::Message message = Journal::getInstance()->pop_log();
        if (message.second.first == Journal::Severity::warning)
            messages.push_back(message.second.second);
    }
    return messages;
}

} // namespace binxtest
