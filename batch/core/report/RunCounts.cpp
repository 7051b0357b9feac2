/*
 * Turns the tally of a run and its channel totals into the counts section of the report. The
 * gathering half, countChannels and then runCounts, reads the processor, the project and the tally
 * and leaves plain numbers in one RunCounts value. The writing half works from that value alone,
 * so a section can be written without a processor or a project. Pairs that a cancelled run left
 * untouched are derived on demand from the planned and handled figures, and they enter both the V
 * line and the not-processed line.
 */
#include "batch/core/report/RunCounts.h"

#include "batch/core/callbacks/RunTally.h"
#include "batch/core/report/ReportRule.h"
#include "batch/core/report/ReportStrings.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/processing/ProjectProcessor.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

// Adds up the ids over the devices and, within each, over the statuses. An id listed under two
// statuses counts twice.
std::int64_t channelCount(const ProjectProcessor::ChannelMap& channels) {
    std::int64_t count = 0;
    for (const auto& [device, statuses] : channels) {
        for (const auto& [status, ids] : statuses) {
            count += static_cast<std::int64_t>(ids.size());
        }
    }
    return count;
}

// The product is formed in double, so a large count cannot overflow on the way: 1 of 8 gives 12.5.
// An empty total gives 100 instead of a division by zero.
double percentage(std::int64_t count, std::int64_t total) {
    return total == 0 ? 100.0 : static_cast<double>(count) * 100.0 / static_cast<double>(total);
}

// Fixed notation keeps trailing zeros, so 75 becomes "75.00".
std::string twoDecimals(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

// Sends the line to the stream of its severity and ends it with std::endl. A severity without a
// case of its own goes out as info.
void writeLine(Journal::Severity severity, const std::string& line) {
    switch (severity) {
    case Journal::Severity::success:
        Journal::success() << line << std::endl;
        return;
    case Journal::Severity::warning:
        Journal::warning() << line << std::endl;
        return;
    case Journal::Severity::error:
        Journal::error() << line << std::endl;
        return;
    default:
        Journal::info() << line << std::endl;
        return;
    }
}

// "label : value"
std::string labelled(AppLanguage language, const StringEntry& label, const std::string& value) {
    return reportText(language, label) + " : " + value;
}

// "label : count (percentage%)"
std::string countLine(AppLanguage language, const StringEntry& label, const std::string& separator,
                      std::int64_t count, const std::string& percentageText) {
    return reportText(language, label) + separator + std::to_string(count) + " (" + percentageText +
           "%)";
}

// Shown as warning (or error) only when there is something to count.
Journal::Severity flaggedWhenNotZero(std::int64_t count, Journal::Severity flagged) {
    return count != 0 ? flagged : Journal::Severity::info;
}

} // namespace

// Starts from the matched counts of the association and adds the channels without overlap, one by
// one, to the total of their kind.
ChannelTotals countChannels(const ProjectProcessor& processor,
                            const std::shared_ptr<ProjectFile>& project) {
    const AssociatiedIV association = processor.getIVOverlap();
    ChannelTotals totals{association.getNmatchI(), association.getNmatchV()};
    try {
        for (const std::uint64_t id : ProjectProcessor::noIVOverlap(project)) {
            // The conditional yields a reference to one of the two totals, so the increment
            // changes the field itself.
            ++(project->getProjectBareChannel(id)->getIsV() ? totals.voltage : totals.current);
        }
    } catch (const std::exception&) {
        if (processor.getI().empty()) {
            totals.voltage += channelCount(processor.getV());
        }
    }
    return totals;
}

// Copies the tally into plain fields, so the figures written later no longer depend on it.
RunCounts runCounts(const RunTally& tally, const ChannelTotals& channels) {
    RunCounts counts;
    counts.channels = channels;
    counts.vStarts = tally.m_nbVStarts;
    counts.results = tally.m_nbResults;
    counts.notProcessed = tally.m_nbNotProcessed;
    counts.vUnmatched = tally.m_nbVUnmatched;
    counts.iUnmatched = tally.m_nbIUnmatched;
    counts.lostPps = tally.m_nbLostPps;
    counts.negativeRho = tally.m_nbNegativeRho;
    counts.negativeM = tally.m_nbNegativeM;
    counts.cancelled = tally.m_cancelled;
    counts.handled = tally.m_nbHandled;
    // Cancelled before the processing began: every matched V channel was
    // still to be processed.
    const std::int64_t planned = tally.m_nbPlanned;
    // A planned count of 0 is replaced by the V channels less the unmatched ones: 8 channels with
    // 3 unmatched give 5. The floor of 0 covers more unmatched starts than channels.
    counts.planned = planned != 0
                         ? planned
                         : std::max<std::int64_t>(channels.voltage - tally.m_nbVUnmatched, 0);
    return counts;
}

namespace {

using Severity = Journal::Severity;

// The pairs a cancelled run never reached.
std::int64_t unreached(const RunCounts& counts) {
    // For 8 planned and 2 handled pairs this gives 6. A run that was not cancelled gives 0,
    // whatever its planned and handled figures are.
    return counts.cancelled ? std::max<std::int64_t>(counts.planned - counts.handled, 0) : 0;
}

std::int64_t notProcessed(const RunCounts& counts) {
    return counts.notProcessed + unreached(counts);
}

void writeCancellation(const RunCounts& counts) {
    if (counts.cancelled) {
        writeLine(Severity::warning, "Run cancelled by the user after " +
                                         std::to_string(counts.handled) + " of " +
                                         std::to_string(counts.planned));
    }
}

// The totals and the processed points, on success.
void writeTotals(AppLanguage language, const RunCounts& counts) {
    const std::int64_t vProcessed =
        std::max<std::int64_t>(counts.channels.voltage - counts.vUnmatched - unreached(counts), 0);
    const std::int64_t iProcessed =
        std::max<std::int64_t>(counts.channels.current - counts.iUnmatched, 0);
    writeLine(Severity::success,
              labelled(language, reportEntry(70), std::to_string(counts.channels.current)));
    writeLine(Severity::success,
              labelled(language, reportEntry(123), std::to_string(counts.vStarts)));
    writeLine(Severity::success,
              labelled(language, reportEntry(72), std::to_string(counts.channels.voltage)));
    // Results plus not-processed pairs, the same sum that serves as the total of the not-processed
    // percentage.
    writeLine(Severity::success, labelled(language, reportEntry(116),
                                          std::to_string(notProcessed(counts) + counts.results)));
    writeLine(Severity::success,
              countLine(language, reportEntry(73), " : ", vProcessed,
                        twoDecimals(percentage(vProcessed, counts.channels.voltage))));
    writeLine(Severity::success,
              countLine(language, reportEntry(105), " : ", iProcessed,
                        twoDecimals(percentage(iProcessed, counts.channels.current))));
}

// The results with a problem and the starts not processed.
void writeProblems(AppLanguage language, const RunCounts& counts) {
    // Default stream formatting, unlike the two fixed decimals of the other lines: up to six
    // significant digits and no trailing zeros, as in 12.5 or 33.3333.
    std::ostringstream ppsPercentage;
    ppsPercentage << percentage(counts.lostPps, counts.results);
    writeLine(flaggedWhenNotZero(counts.lostPps, Severity::warning),
              countLine(language, reportEntry(117), " : ", counts.lostPps, ppsPercentage.str()));
    writeLine(flaggedWhenNotZero(counts.negativeRho, Severity::warning),
              countLine(language, reportEntry(359), " < 0 : ", counts.negativeRho,
                        twoDecimals(percentage(counts.negativeRho, counts.results))));
    writeLine(flaggedWhenNotZero(counts.negativeM, Severity::warning),
              countLine(language, reportEntry(360), " < 0 : ", counts.negativeM,
                        twoDecimals(percentage(counts.negativeM, counts.results))));
    const std::int64_t notDone = notProcessed(counts);
    // The count alone decides the severity. An empty run shows 100% here and still goes out as
    // info.
    writeLine(flaggedWhenNotZero(notDone, Severity::error),
              countLine(language, reportEntry(358), " : ", notDone,
                        twoDecimals(percentage(notDone, notDone + counts.results))));
}

} // namespace

void writeCounts(AppLanguage language, const RunCounts& counts) {
    writeLine(Severity::info, std::string(s_reportRule));
    writeCancellation(counts);
    writeTotals(language, counts);
    writeProblems(language, counts);
}
