/*
 * Joins two texts from the string table and the formatted duration into one caption, with the
 * estimate in brackets.
 */
#include "batch/core/report/RemainingTimeCaption.h"

#include "batch/core/report/DurationText.h"
#include "batch/core/report/ReportStrings.h"

std::string remainingTimeCaption(AppLanguage language, std::int64_t remainingMilliseconds) {
    return reportText(language, reportEntry(47)) + " (" + reportText(language, reportEntry(92)) +
           " : " + durationTextFromMilliseconds(language, remainingMilliseconds) + ")";
}
