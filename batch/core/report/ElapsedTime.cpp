/*
 * Ends a run's report with two info messages, the second joining a caption from the string table
 * to the formatted duration.
 */
#include "batch/core/report/ElapsedTime.h"

#include "batch/core/report/DurationText.h"
#include "batch/core/report/ReportRule.h"
#include "batch/core/report/ReportStrings.h"
#include "journal/Journal.h"

void writeElapsedTime(AppLanguage language, std::int64_t elapsedSeconds) {
    Journal::info() << s_reportRule << std::endl;
    Journal::info() << reportText(language, reportEntry(19)) << " : "
                    << durationText(language, elapsedSeconds) << std::endl;
}
