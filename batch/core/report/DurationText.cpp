/*
 * Splits a duration into units by integer division and remainder, and takes the unit words from
 * the report's string table. The millisecond variant formats values below a second itself and
 * passes larger ones on.
 */
#include "batch/core/report/DurationText.h"

#include "batch/core/report/ReportStrings.h"

#include <sstream>

std::string durationText(AppLanguage language, std::int64_t seconds) {
    const std::string secondUnit = reportText(language, reportEntry(20));
    std::ostringstream text;
    if (seconds < 60) {
        text << seconds << ' ' << secondUnit;
        return text.str();
    }
    const std::int64_t minutes = seconds / 60;
    const std::string minuteUnit = reportText(language, reportEntry(21));
    if (minutes < 60) {
        text << minutes << ' ' << minuteUnit << ' ' << seconds % 60 << ' ' << secondUnit;
        return text.str();
    }
    // Here minutes is the total: 90061 s gives 1501 minutes, written as 25 hours, 1 minute and 1
    // second.
    text << minutes / 60 << ' ' << reportText(language, reportEntry(357)) << ' ' << minutes % 60
         << ' ' << minuteUnit << ' ' << seconds % 60 << ' ' << secondUnit;
    return text.str();
}

std::string durationTextFromMilliseconds(AppLanguage language, std::int64_t milliseconds) {
    if (milliseconds < 1000) {
        return std::to_string(milliseconds) + ' ' + reportText(language, reportEntry(93));
    }
    // The fraction is dropped, so 1999 ms reads as 1 s.
    return durationText(language, milliseconds / 1000);
}
