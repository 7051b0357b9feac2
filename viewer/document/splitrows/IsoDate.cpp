/*
 * Turns a date text into the midnight that begins it, in two stages: the shape is checked first,
 * then the calendar, by writing the result back as text and comparing.
 */
#include "viewer/document/splitrows/IsoDate.h"

#include <cctype>
#include <ctime>
#include <stdexcept>

namespace {

// The caller must make sure the range lies inside the text; hasIsoShape does so by testing the
// size first.
bool isDigits(const std::string& text, std::size_t first, std::size_t count) {
    for (std::size_t index = first; index < first + count; ++index) {
        // The cast is needed because std::isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[index])))
            return false;
    }
    return true;
}

bool hasIsoShape(const std::string& text) {
    return text.size() == 10 && isDigits(text, 0, 4) && text[4] == '-' && isDigits(text, 5, 2) &&
           text[7] == '-' && isDigits(text, 8, 2);
}

} // namespace

HighPrecisionTime parseDate(const std::string& text) {
    const std::runtime_error invalid("\"" + text + "\" not a valid date");
    if (!hasIsoShape(text))
        throw invalid;
    // The zeroed clock fields make the result midnight.
    std::tm calendar{};
    // std::tm counts years from 1900 and months from 0. The shape check has left digits only, so
    // std::stoi cannot fail.
    calendar.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    calendar.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    calendar.tm_mday = std::stoi(text.substr(8, 2));
    const HighPrecisionTime midnight = HighPrecisionTime::fromTm(calendar);
    // A month or day out of its range would be carried into another date.
    if (midnight.getDate() != text)
        throw invalid;
    return midnight;
}
