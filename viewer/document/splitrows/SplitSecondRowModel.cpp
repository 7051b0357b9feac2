#include "viewer/document/splitrows/SplitSecondRowModel.h"

#include "commonkit/TextUtilities.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>

bool SplitSecondRowModel::acceptsCharacter(std::size_t endCell, char character) const {
    const bool digit = character >= '0' && character <= '9';
    return endCell == 0 &&
           (digit || character == 8 || character == '.' || character == 127 || character == '-');
}

std::vector<std::string> SplitSecondRowModel::cellsOf(const HighPrecisionTime& time) const {
    // Written from the nanosecond count of the difference, so that no digit
    // is lost to a double: 12 decimals, the last three always zero.
    const std::int64_t ns = (time - getLowerBound()).toNanoseconds();
    const std::uint64_t magnitude =
        ns < 0 ? 0 - static_cast<std::uint64_t>(ns) : static_cast<std::uint64_t>(ns);
    char text[64];
    std::snprintf(text, sizeof text, "%s%llu.%09llu000", ns < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 1'000'000'000),
                  static_cast<unsigned long long>(magnitude % 1'000'000'000));
    return {text};
}

HighPrecisionTime SplitSecondRowModel::timeOf(const std::vector<std::string>& cells) const {
    double seconds = 0.0;
    if (!CommonKit::isNumber(cells.at(0), seconds))
        throw std::runtime_error("\"" + cells.at(0) + "\" not a valid number");
    return getLowerBound() + HighPrecisionTime(seconds);
}

bool SplitSecondRowModel::isValidEndText(std::size_t endCell, const std::string& text) const {
    if (endCell != 0)
        return false;
    // A number whose time does not fit would fail every later reading.
    try {
        timeOf({text});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
