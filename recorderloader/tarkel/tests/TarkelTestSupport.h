/*
 * Helpers for the Tarkel tests: they turn bytes into a page, give a clock that stands still, and
 * collect journal messages in a form that can be compared and printed.
 */
#pragma once

#include "journal/Journal.h"
#include "recorderloader/tarkel/IAB_VMN_RawPage.h"
#include "recorderloader/tarkel/TarkelClock.h"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarkeltest {

// The page held by 528 encoded bytes.
inline IAB_VMN_RawPage rawPage(const std::string& bytes) {
    std::istringstream in(bytes);
    IAB_VMN_RawPage page;
    // Bytes that do not fill a page are a mistake in the test itself, so they throw instead of
    // giving a half-filled page.
    if (!page.readFrom(in))
        throw std::logic_error("not a whole page");
    return page;
}

inline TarkelClock fixedClock(std::int64_t seconds) {
    return TarkelClock([seconds] { return seconds; });
}

struct Logged {
    Journal::Severity severity;
    std::string text;
    // Lets a test compare a whole drained vector with the expected messages.
    bool operator==(const Logged&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    return out << Journal::to_string(logged.severity) << ": " << logged.text;
}

// The messages queued since the last call, oldest first.
inline std::vector<Logged> drainLog() {
    std::vector<Logged> messages;
    // The journal is shared by the process, so messages from earlier steps stay queued until
    // drained; call this first to start from an empty queue.
    while (Journal::getInstance()->has_log()) {
        const Journal::Message message = Journal::getInstance()->pop_log();
        messages.push_back({message.second.first, message.second.second});
    }
    return messages;
}

} // namespace tarkeltest
