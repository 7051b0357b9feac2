#pragma once

#include <string>
#include <vector>

namespace Parser {

// The field separator of a CSV text and the splitting of its lines. A new
// helper separates with ','.
class CsvHelper {
public:
    // Sets the separator from one line: of ',', ';' and tab, the one that
    // splits it into the most fields; ';' wins a tie with ',', and tab wins
    // every tie it is part of (so a line without any of them selects tab).
    void detectSeparator(const std::string& line);
    // The fields of the line up to each separator, untrimmed: "a,,b" gives
    // a, an empty field and b; a trailing separator gives no final empty
    // field, and an empty line no field at all.
    std::vector<std::string> split(const std::string& line) const;
    // The number of fields up to and including the last non-empty one.
    static unsigned countFields(const std::vector<std::string>& fields);

    char getSeparator() const { return m_separator; }

private:
    char m_separator = ',';
};

} // namespace Parser
