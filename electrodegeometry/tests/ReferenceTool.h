#pragma once

#include <string>
#include <vector>

namespace referencetool {

// Runs a command-line tool with one input line per entry of `lines` and
// returns its output lines; throws std::runtime_error when it fails or
// answers with another number of lines.
std::vector<std::string> run(const std::vector<std::string>& argv,
                             const std::vector<std::string>& lines);

// The whitespace-separated numbers of one output line.
std::vector<double> numbers(const std::string& line);

// A number as an input field: fixed notation with 12 decimals (the tools
// read an exponent's "e" as a hemisphere letter).
std::string field(double value);

} // namespace referencetool
