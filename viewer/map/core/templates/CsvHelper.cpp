/*
 * Chooses the separator by counting the fields each candidate yields and keeps it in the helper,
 * so detectSeparator has to see the first line before split handles a file that may not use
 * commas.
 */
#include "viewer/map/core/templates/CsvHelper.h"

#include <sstream>

namespace Parser {

namespace {

std::vector<std::string> splitAt(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    return fields;
}

} // namespace

void CsvHelper::detectSeparator(const std::string& line) {
    const std::size_t commas = splitAt(line, ',').size();
    const std::size_t semicolons = splitAt(line, ';').size();
    const std::size_t tabs = splitAt(line, '\t').size();
    // For "a;b;c,d" the counts are 2 for commas, 3 for semicolons and 1 for tabs, so ';' is
    // chosen.
    if (semicolons < commas)
        m_separator = tabs < commas ? ',' : '\t';
    else
        m_separator = tabs < semicolons ? ';' : '\t';
}

std::vector<std::string> CsvHelper::split(const std::string& line) const {
    return splitAt(line, m_separator);
}

unsigned CsvHelper::countFields(const std::vector<std::string>& fields) {
    std::size_t count = fields.size();
    while (count > 0 && fields[count - 1].empty())
        --count;
    return static_cast<unsigned>(count);
}

} // namespace Parser
