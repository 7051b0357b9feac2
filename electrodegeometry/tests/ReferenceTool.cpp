/*
 * Lets the projection tests ask an external program for reference values. Coordinates become text
 * through field(), run() sends all lines to a single process and splits its output, and numbers()
 * parses each answer. Callers pair answers with inputs by index, so a differing line count is
 * treated as an error.
 */
#include "ReferenceTool.h"

#include "testsupport/ExternalProgram.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace referencetool {

std::vector<std::string> run(const std::vector<std::string>& argv,
                             const std::vector<std::string>& lines) {
    std::string input;
    for (const std::string& line : lines) {
        input += line + '\n';
    }
    const testsupport::ProgramOutput output = testsupport::runProgram(argv, input);
    if (output.exitCode != 0) {
        throw std::runtime_error(argv.front() + " failed: " + output.err);
    }
    std::vector<std::string> result;
    std::istringstream stream(output.out);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    if (result.size() != lines.size()) {
        throw std::runtime_error(argv.front() + " answered " + std::to_string(result.size()) +
                                 " lines for " + std::to_string(lines.size()) + ": " + output.out +
                                 output.err);
    }
    return result;
}

std::vector<double> numbers(const std::string& line) {
    return testsupport::parseNumbers(line);
}

std::string field(double value) {
    std::ostringstream text;
    // Fixed notation keeps small values free of exponents: 46.5 becomes 46.500000000000.
    text << std::fixed << std::setprecision(12) << value;
    return text.str();
}

} // namespace referencetool
