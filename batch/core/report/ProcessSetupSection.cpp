/*
 * Describes a run's settings as a series of info messages. The public function fixes the order of
 * the parts, and each part builds its lines from string table entries with the small helpers for
 * indentation and labels. The setup's process and options are fetched once and handed down, so the
 * parts all describe the same values. The options part writes its own leading blank line, so no
 * gap remains when it is left out.
 */
#include "batch/core/report/ProcessSetupSection.h"

#include "batch/core/report/Indent.h"
#include "batch/core/report/ReportRule.h"
#include "batch/core/report/ReportStrings.h"
#include "journal/Journal.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/StatisticFunction.h"

#include <sstream>
#include <string>

namespace {

void writeInfoLine(const std::string& line) {
    Journal::info() << line << std::endl;
}

std::string indented(const std::string& text) {
    std::ostringstream line;
    line << indent(s_indentUnit, 1) << text;
    return line.str();
}

// "    label : value"
std::string labelled(AppLanguage language, const StringEntry& label, const std::string& value) {
    return indented(reportText(language, label) + " : " + value);
}

std::string startDateTime(std::time_t startTime) {
    std::tm local{};
    // Fills the caller's structure, whereas localtime returns a shared static one that another
    // thread could overwrite.
    localtime_r(&startTime, &local);
    return HighPrecisionTime::fromTm(local, 0).getDateTime(0, 0);
}

// Without a default case, a compiler that checks enum switches can point out a newly added type. A
// value outside the three cases gives an empty text, and its line then ends after the colon.
std::string typeOfProcessText(AppLanguage language, TypeOfProcess type) {
    switch (type) {
    case TypeOfProcess::NoSynchronization:
        return reportText(language, reportEntry(106));
    case TypeOfProcess::Resynchronization:
        return reportText(language, reportEntry(107));
    case TypeOfProcess::Manual:
        return reportText(language, reportEntry(28));
    }
    return {};
}

void writeProcessPart(AppLanguage language, const ProcessOM& process, const Options& options) {
    writeInfoLine(reportText(language, reportEntry(24)) + " : ");
    writeInfoLine(labelled(language, reportEntry(25),
                           typeOfProcessText(language, process.getTypeOfProcess())));
    // Written whenever the option is on, independently of the options part, which has its own
    // anti-spikes line.
    if (options.isAntiSpikes()) {
        writeInfoLine(indented(reportText(language, reportEntry(137))));
    }
    writeInfoLine(labelled(language, reportEntry(82),
                           InjectionPeriodData::toString(process.getIpWindowing())));
    writeInfoLine(indented(statisticFunction::toString(language, process.getAverage())));
    writeInfoLine(labelled(language, reportEntry(62),
                           FrontDetectorStr::nameToString(language, process.getFrontDetector())));
    writeInfoLine(labelled(language, reportEntry(163),
                           Filters::nameToString(language, process.getPSFilter())));
}

// The manual-time line, then the injection type's line when it has one.
void writeManualTime(AppLanguage language, const Options& options) {
    std::string line = indented(reportText(language, reportEntry(87)));
    // The time is added only when there is period data; otherwise the line consists of the label
    // alone.
    if (const auto periodData = options.getInjectionPeriodData()) {
        line += " : " + std::to_string(periodData->getInjectionTime().toMiliseconds()) + " ms";
    }
    writeInfoLine(line);
    switch (options.getInjectionType()) {
    case InjectionType::RhoOnly:
        writeInfoLine(reportText(language, reportEntry(136)));
        break;
    case InjectionType::RhoAndIP:
        writeInfoLine(reportText(language, reportEntry(135)));
        break;
    // Writes nothing, so the manual-time line stands alone.
    case InjectionType::Undefined:
        break;
    }
}

void writeOptionsPart(AppLanguage language, const Options& options) {
    // Anti-spikes alone does not open this part. With only that option set, nothing is written
    // here and the line in the process part is the sole mention.
    if (!options.isApplyCaCbFromI() && !options.isManualTime()) {
        return;
    }
    writeInfoLine("");
    writeInfoLine(reportText(language, reportEntry(85)) + " : ");
    if (options.isApplyCaCbFromI()) {
        writeInfoLine(indented(reportText(language, reportEntry(86))));
    }
    if (options.isManualTime()) {
        writeManualTime(language, options);
    }
    if (options.isAntiSpikes()) {
        writeInfoLine(indented(reportText(language, s_antiSpikesOptionEntry)));
    }
}

void writePolarization(const BatchSession& session, const Options& options) {
    const PolarizationComputeType type = options.getPolarizationComputeType();
    // With advanced options the computation is named whatever its type. Without them only ExpoFit
    // gets a line, in its own wording, and other types write nothing.
    if (session.advancedOptions) {
        writeInfoLine(labelled(session.language, reportEntry(125),
                               polarizationComputeFunction::toString(session.language, type)));
    } else if (type == PolarizationComputeType::ExpoFit) {
        writeInfoLine(indented(reportText(session.language, reportEntry(139))));
    }
}

} // namespace

void writeProcessSetup(const BatchSession& session, const ProcessingSetup& setup,
                       std::time_t startTime) {
    const std::string hyphens(24, '-');
    writeInfoLine(hyphens + ' ' + startDateTime(startTime) + hyphens);
    writeInfoLine("");
    // Local copies, so the parts below work on values that stay the same for the whole section.
    const ProcessOM process = setup.getProcess();
    const Options options = setup.getOptions();
    writeProcessPart(session.language, process, options);
    writeOptionsPart(session.language, options);
    writePolarization(session, options);
    writeInfoLine(std::string(s_reportRule));
    writeInfoLine("");
}
