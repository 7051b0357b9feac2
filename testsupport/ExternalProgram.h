#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProgramOutput {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs argv[0] (a path, or a name looked up on PATH) with the given standard
// input and collects both output streams. No shell is involved.
ProgramOutput runProgram(const std::vector<std::string>& argv, const std::string& input = {});

// Runs a script with Debian's /usr/bin/python3 (which sees numpy, scipy,
// mpmath, h5py, iminuit) and returns its standard output; throws
// std::runtime_error with the script's standard error when it fails.
std::string runPython(const std::string& script, const std::string& input = {});

// Parses whitespace-separated numbers (as printed by Python's repr) into doubles.
std::vector<double> parseNumbers(const std::string& text);

}  // namespace testsupport
