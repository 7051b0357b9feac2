/*
 * Runs OLD_PROJECTS_SCRIPT in a Python process of its own for each call. The first argument picks
 * the script's mode (write, expect or derived); a non-zero exit code becomes an exception that
 * carries the script's error text, and otherwise the output is returned.
 */
#include "testsupport/projectfiles/TestOldProjects.h"

#include "testsupport/ExternalProgram.h"

#include <stdexcept>
#include <vector>

namespace testsupport {
namespace {

// The arguments must hold at least the mode, because the failure message takes front().
std::string runOldProjects(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"/usr/bin/python3", OLD_PROJECTS_SCRIPT};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const ProgramOutput output = runProgram(argv);
    if (output.exitCode != 0) {
        throw std::runtime_error("old_projects.py " + arguments.front() + " failed (" +
                                 std::to_string(output.exitCode) + "): " + output.err);
    }
    return output.out;
}

} // namespace

void writeOldProject(const std::filesystem::path& file, std::string_view version) {
    runOldProjects({"write", std::string(version), file.string()});
}

std::string expectedAfterUpgrade(std::string_view version) {
    return runOldProjects({"expect", std::string(version)});
}

std::string upgradeDerivedValues(const std::filesystem::path& file) {
    return runOldProjects({"derived", file.string()});
}

} // namespace testsupport
