/*
 * Builds the folder and the dated name of the log file from the user's configuration path and the
 * local calendar date.
 */
#include "viewer/shell/core/log/LogFilePlace.h"

#include "commonkit/FileUtilities.h"

#include <iomanip>
#include <sstream>

std::filesystem::path logFolder() {
    return std::filesystem::path(CommonKit::getPathRoamingAppData()) / "Ombrel2" / "Logs";
}

std::string logFileName(const std::tm& date) {
    std::ostringstream name;
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 126 give 03 and 2026.
    name << std::setfill('0') << std::setw(2) << date.tm_mday << '_' << std::setw(2)
         << date.tm_mon + 1 << '_' << std::setw(4) << date.tm_year + 1900 << ".log";
    return name.str();
}

std::string todaysLogFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return logFileName(today);
}
