/*
 * Builds the header from two groups of columns, each empty when its start has no channels, just as
 * the rows then leave out those fields.
 */
#include "viewer/document/csvexport/RawDataHeader.h"

namespace {

std::string currentColumns(const std::vector<std::uint64_t>& numbers) {
    if (numbers.size() == 1) {
        return ";PPS Current;Current (mA)";
    }
    // The space before PPS belongs to this form: numbers 1 and 2 give "; PPS Current;Current 1
    // (mA);Current 2 (mA)".
    std::string columns = numbers.empty() ? "" : "; PPS Current";
    for (const std::uint64_t number : numbers) {
        columns += ";Current " + std::to_string(number) + " (mA)";
    }
    return columns;
}

std::string voltageColumns(const std::vector<std::uint64_t>& numbers) {
    std::string columns = numbers.empty() ? "" : "; PPS V";
    for (const std::uint64_t number : numbers) {
        columns += ";V Channel " + std::to_string(number) + " (mV)";
    }
    return columns;
}

} // namespace

std::string rawDataHeader(const std::vector<std::uint64_t>& currentNumbers,
                          const std::vector<std::uint64_t>& voltageNumbers) {
    return "Date;Time (ms)" + currentColumns(currentNumbers) + voltageColumns(voltageNumbers);
}
