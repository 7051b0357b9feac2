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

std::int64_t channelCount(const ProjectProcessor::ChannelMap& channels) {
    std::int64_t count = 0;
    for (const auto& [device, statuses] : channels) {
        for (const auto& [status, ids] : statuses) {
            count += static_cast<std::int64_t>(ids.size());
        }
    }
    return count;
}

double percentage(std::int64_t count, std::int64_t total) {
    return total == 0 ? 100.0 : static_cast<double>(count) * 100.0 / static_cast<double>(total);
}

std::string twoDecimals(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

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

ChannelTotals countChannels(const ProjectProcessor& processor,
                            const std::shared_ptr<ProjectFile>& project) {
    const AssociatiedIV association = processor.getIVOverlap();
    ChannelTotals totals{association.getNmatchI(), association.getNmatchV()};
    try {
        for (const std::uint64_t id : ProjectProcessor::noIVOverlap(project)) {
            ++(project->getProjectBareChannel(id)->getIsV() ? totals.voltage : totals.current);
        }
    } catch (const std::exception&) {
        if (processor.getI().empty()) {
            totals.voltage += channelCount(processor.getV());
        }
    }
    return totals;
}

RunCounts runCounts(const RunTally& tally, const ChannelTotals& channels) {
    RunCounts counts;
    counts.channels = channels;
    counts.vStarts = tally.m_nbVStarts;
    counts.currentDevices = static_cast<std::int64_t>(tally.currentDeviceNames().size());
    counts.results = tally.m_nbResults;
    counts.notProcessed = tally.m_nbNotProcessed;
    counts.vUnmatched = tally.m_nbVUnmatched;
    counts.iUnmatched = tally.m_nbIUnmatched;
    counts.lostPps = tally.m_nbLostPps;
    counts.negativeRho = tally.m_nbNegativeRho;
    counts.negativeM = tally.m_nbNegativeM;
    return counts;
}

namespace {

using Severity = Journal::Severity;

// The totals and the processed points, on success.
void writeTotals(AppLanguage language, const RunCounts& counts) {
    const std::int64_t vProcessed =
        std::max<std::int64_t>(counts.channels.voltage - counts.vUnmatched, 0);
    const std::int64_t iProcessed =
        std::max<std::int64_t>(counts.currentDevices - counts.iUnmatched, 0);
    writeLine(Severity::success,
              labelled(language, reportEntry(70), std::to_string(counts.channels.current)));
    writeLine(Severity::success,
              labelled(language, reportEntry(123), std::to_string(counts.vStarts)));
    writeLine(Severity::success,
              labelled(language, reportEntry(72), std::to_string(counts.channels.voltage)));
    writeLine(Severity::success, labelled(language, reportEntry(116),
                                          std::to_string(counts.notProcessed + counts.results)));
    writeLine(Severity::success,
              countLine(language, reportEntry(73), " : ", vProcessed,
                        twoDecimals(percentage(vProcessed, counts.channels.voltage))));
    writeLine(Severity::success,
              countLine(language, reportEntry(105), " : ", iProcessed,
                        twoDecimals(percentage(iProcessed, counts.channels.current))));
}

// The results with a problem and the starts not processed.
void writeProblems(AppLanguage language, const RunCounts& counts) {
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
    writeLine(flaggedWhenNotZero(counts.notProcessed, Severity::error),
              countLine(language, reportEntry(358), " : ", counts.notProcessed,
                        twoDecimals(percentage(counts.notProcessed,
                                               counts.notProcessed + counts.results))));
}

} // namespace

void writeCounts(AppLanguage language, const RunCounts& counts) {
    writeLine(Severity::info, std::string(s_reportRule));
    writeTotals(language, counts);
    writeProblems(language, counts);
}
