#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Project files of every layout version, written by old_projects.py (Debian's
// h5py, no code of the project store) from one small survey, for the tests
// of the version upgrade. Each function throws std::runtime_error with the
// script's error output when the script fails.
namespace testsupport {

// Writes the survey to `file` in the layout `version`: "old" (before version
// 0, no "fileVersion"), "0", "1", "2", "3" or "4" (the current layout).
void writeOldProject(const std::filesystem::path& file, std::string_view version);

// The JSON text of what the survey holds once a file of `version` is
// upgraded to the current layout: the values that the upgrade derives
// (elecDispo and TXused per status, overload flags per start, stack stamps
// and stack counts per result) and the file and table versions.
std::string expectedAfterUpgrade(std::string_view version);

// The same values read from `file`, a file of the current layout, as JSON
// text in the form of expectedAfterUpgrade.
std::string upgradeDerivedValues(const std::filesystem::path& file);

} // namespace testsupport
