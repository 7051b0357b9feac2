/*
 * Empties the Journal's queue into the run window and the log file, so both receive the same
 * messages in the same order.
 */
#include "batch/core/report/LogDrain.h"

#include "batch/core/report/LogSeverityStyle.h"

void drainLog(LogFile& file, const ShowLogMessage& show) {
    Journal* journal = Journal::getInstance();
    while (journal->has_log()) {
        const auto [severity, text] = journal->pop_log().second;
        if (!isShownInLogView(severity)) {
            continue;
        }
        show(severity, text);
        file.append(text);
    }
}
