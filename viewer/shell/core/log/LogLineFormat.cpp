/*
 * Formats the time and text of a message; the file line reuses the pane's time text, so the two
 * agree to the millisecond.
 */
#include "viewer/shell/core/log/LogLineFormat.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

std::string logTimeText(Journal::Clock::time_point time) {
    // Rounding down keeps the remainder between 0 and 999, even before 1970; 9.045 seconds split
    // into 9 and 45, printed as ".045".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t calendarTime = Journal::Clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&calendarTime, &local);
    std::ostringstream text;
    text << std::put_time(&local, "%Y-%m-%d %T") << '.' << std::setw(3) << std::setfill('0')
         << milliseconds << ' ';
    return text.str();
}

std::string withLineEnd(std::string text) {
    if (!text.ends_with('\n')) {
        text += '\n';
    }
    return text;
}

std::string logFileLine(const Journal::Message& message, int processId) {
    const auto& [severity, text] = message.second;
    std::string timeText = logTimeText(message.first);
    // Drops the space that logTimeText ends with, so the bracket follows the milliseconds
    // directly.
    timeText.pop_back();
    return "[" + timeText + "] (" + std::to_string(processId) + ") " +
           Journal::to_string(severity) + " : " + withLineEnd(text);
}
