/*
 * Writes the closing part of a run's report from what the tally gathered. Warnings and errors
 * share one table routine, whose flag selects both the title and the Journal stream. It goes over
 * the issues twice, because the column widths must be known before the header is written.
 */
#include "batch/core/report/EndReport.h"

#include "batch/core/callbacks/RunTally.h"
#include "batch/core/callbacks/TextColumns.h"
#include "batch/core/report/ElapsedTime.h"
#include "batch/core/report/ReportStrings.h"
#include "batch/core/report/RunCounts.h"
#include "journal/Journal.h"

#include <algorithm>
#include <string>

namespace {

// Each text is one message; table texts bring their own line ends.
void writeMessage(bool isErrors, const std::string& text) {
    if (isErrors) {
        Journal::error() << text << std::flush;
    } else {
        Journal::warning() << text << std::flush;
    }
}

} // namespace

void writeMessageTable(AppLanguage language, const std::vector<ChannelIssue>& issues,
                       bool isErrors) {
    if (issues.empty()) {
        return;
    }
    const std::string title = reportText(language, isErrors ? reportEntry(94) : reportEntry(96));
    writeMessage(isErrors, "\n");
    writeMessage(isErrors, title + " : \n");
    std::size_t nameWidth = 0;
    std::size_t textWidth = 0;
    for (const ChannelIssue& issue : issues) {
        // Both device names of an issue count towards the same width, so the longer one decides.
        nameWidth = std::max(
            {nameWidth, characterCount(issue.iDeviceName), characterCount(issue.vDeviceName)});
        // Characters are counted rather than bytes, since an accented letter takes several bytes
        // in UTF-8 and would throw the columns out of line.
        textWidth = std::max(textWidth, characterCount(issue.text(language)));
    }
    writeMessage(isErrors, ChannelIssue::tableHeader(language, nameWidth, textWidth));
    for (const ChannelIssue& issue : issues) {
        writeMessage(isErrors, issue.tableRow(language, nameWidth, textWidth));
    }
    writeMessage(isErrors, ChannelIssue::tableFooter(language, nameWidth, textWidth));
}

void writeEndReport(AppLanguage language, const RunTally& tally, const ProjectProcessor& processor,
                    const std::shared_ptr<ProjectFile>& project, std::int64_t elapsedSeconds) {
    writeMessageTable(language, tally.warnings(), false);
    writeMessageTable(language, tally.errors(), true);
    writeCounts(language, runCounts(tally, countChannels(processor, project)));
    writeElapsedTime(language, elapsedSeconds);
}
