/*
 * Reports gaps in the numbering of a project's files and starts as warnings. The overload that
 * takes a processor lets it fill two maps, then passes them to the other overload with a lookup
 * that reads device names from the project. Each gap is a pair of existing numbers, and the
 * missing ones lie strictly between them.
 */
#include "batch/core/report/MissingNumbers.h"

#include "batch/core/report/Indent.h"
#include "batch/core/report/ReportStrings.h"
#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"

#include <algorithm>
#include <exception>
#include <sstream>

namespace {

constexpr const char* s_bullet = "•  ";

// "current file" or "voltage file".
std::string kindText(AppLanguage language, bool isV) {
    return CommonKit::tolower(reportText(language, isV ? reportEntry(75) : reportEntry(74)));
}

void writeTitle(AppLanguage language, const StringEntry& title, bool isV) {
    Journal::warning() << std::endl
                       << std::endl
                       << reportText(language, title) << ' ' << kindText(language, isV) << " : "
                       << std::endl;
}

// The numbers strictly between `first - 1` and `last + 1`: one number alone
// or a range.
void writeGap(int indentCount, std::uint64_t first, std::uint64_t last) {
    // The line is put together first, so that it reaches the Journal in a single statement.
    std::ostringstream line;
    line << indent(s_indentUnit, indentCount) << s_bullet << first;
    if (first != last) {
        line << " - " << last;
    }
    Journal::warning() << line.str() << std::endl;
}

void writeFileGaps(AppLanguage language, bool isV,
                   const std::map<std::uint16_t, std::uint16_t>& gaps) {
    if (gaps.empty()) {
        return;
    }
    writeTitle(language, reportEntry(80), isV);
    for (const auto& [previous, next] : gaps) {
        // With files 4 and 8 present this writes "5 - 7"; with 4 and 6 it writes 5 alone.
        writeGap(1, previous + 1U, next - 1U);
    }
}

// A failed lookup costs only the name: the device's gaps are still listed under its id. The error
// message goes out before the device's line, which is written once this returns.
std::string deviceLine(std::uint64_t deviceId, const DeviceNameLookup& deviceName) {
    std::string name;
    try {
        name = deviceName(deviceId);
    } catch (const std::exception& error) {
        Journal::error() << "Fail get device id " << deviceId << " (" << error.what() << ")"
                         << std::endl;
        name = "id " + std::to_string(deviceId);
    }
    std::ostringstream line;
    line << indent(s_indentUnit, 1) << s_bullet << "Device " << name << " : ";
    return line.str();
}

// Start indexes count from 0 and show from 1; the previous index of a first
// start is all ones, so previous + 2 wraps to the first missing start, 1.
void writeStartGaps(AppLanguage language, bool isV,
                    const std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>& devices,
                    const DeviceNameLookup& deviceName) {
    const auto hasGaps = [](const auto& device) { return !device.second.empty(); };
    // A device can be present with an empty map of gaps, so testing the outer map alone could
    // print a title with nothing under it.
    if (std::none_of(devices.begin(), devices.end(), hasGaps)) {
        return;
    }
    writeTitle(language, reportEntry(100), isV);
    for (const auto& [deviceId, gaps] : devices) {
        if (gaps.empty()) {
            continue;
        }
        Journal::warning() << deviceLine(deviceId, deviceName) << std::endl;
        for (const auto& [previous, next] : gaps) {
            // With indexes 2 and 5 present, 3 and 4 are missing and show as 4 and 5. The first is
            // previous + 2; the last is next itself, as the step back and the shift to counting
            // from 1 cancel out.
            writeGap(2, previous + 2, next);
        }
    }
}

} // namespace

void writeMissingNumbers(AppLanguage language, const ProjectProcessor::MissingUserSerials& files,
                         const ProjectProcessor::MissingStarts& starts,
                         const DeviceNameLookup& deviceName) {
    for (const auto& [isV, gaps] : files) {
        writeFileGaps(language, isV, gaps);
    }
    for (const auto& [isV, devices] : starts) {
        writeStartGaps(language, isV, devices, deviceName);
    }
}

void writeMissingNumbers(AppLanguage language, ProjectProcessor* processor,
                         const std::shared_ptr<ProjectFile>& project) {
    if (processor == nullptr || project == nullptr) {
        return;
    }
    ProjectProcessor::MissingUserSerials files;
    ProjectProcessor::MissingStarts starts;
    processor->checkMissing(files, starts);
    // Capturing the project by reference is enough, because the lookup is used only during this
    // call.
    writeMissingNumbers(language, files, starts, [&project](std::uint64_t deviceId) {
        return project->getProjectDevice(deviceId)->getName();
    });
}
