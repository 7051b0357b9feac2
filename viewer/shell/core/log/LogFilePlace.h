#pragma once

#include <ctime>
#include <filesystem>
#include <string>

// Where the viewer's daily log files live.

// "Ombrel2/Logs" in the user's roaming application-data folder (the
// configuration folder of the desktop), beside the "Ombrel2/Config" folder
// of the processing configurations.
std::filesystem::path logFolder();

// The log file of a day: two-digit day, "_", two-digit month, "_", four-digit
// year, ".log" (05_03_2026.log for 5 March 2026).
std::string logFileName(const std::tm& date);

// The log file of the current local date.
std::string todaysLogFileName();
