/*
 * Writes times into date, hour, minute and second cells and reads them back, for the row chain
 * kept by SplitRowModel. cellsOf and timeOf are the two directions and must agree on cell order
 * and GMT offset, as the base class keeps no other copy of a row's times. Seconds are handled as
 * whole nanoseconds, so no fraction is rounded on the way. Spin buttons and the date picker work
 * out a new end text first and then hand it to setChainedEnd, which also updates the next row.
 */
#include "viewer/document/splitrows/SplitDateTimeRowModel.h"

#include "commonkit/TextUtilities.h"
#include "viewer/document/splitrows/IsoDate.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::int64_t s_nsPerSecond = 1'000'000'000;
constexpr std::size_t s_subSecondDigits = 9;

// A parameter named index would hide this helper, so the members that call it name theirs rowIndex
// or endCell.
constexpr std::size_t index(DateTimeCell cell) {
    return static_cast<std::size_t>(cell);
}

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    if (!CommonKit::isNumber(text, value))
        return std::nullopt;
    return value;
}

// "ss" or "ss.fff…" (at most nine digits) as nanoseconds of the minute.
std::optional<std::int64_t> secondsOfMinute(const std::string& text) {
    // Without a point, dot is npos and substr takes the whole text as the seconds.
    const std::size_t dot = text.find('.');
    const std::optional<int> whole = wholeNumber(text.substr(0, dot));
    if (!whole || *whole < 0)
        return std::nullopt;
    // Widened before the product, since an int would overflow from 3 seconds on. No upper limit is
    // set here: "75" gives 75 seconds, and isValidEndText refuses it.
    std::int64_t ns = std::int64_t{*whole} * s_nsPerSecond;
    if (dot == std::string::npos)
        return ns;
    const std::string digits = text.substr(dot + 1);
    if (digits.size() > s_subSecondDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Each digit is worth a tenth of the one before. For "7.25", 2 adds 200,000,000 and 5 adds
    // 50,000,000, which makes 7,250,000,000 ns. No digits after the point add nothing.
    std::int64_t scale = s_nsPerSecond;
    for (const char digit : digits) {
        scale /= 10;
        ns += (digit - '0') * scale;
    }
    return ns;
}

std::string secondsText(std::int64_t ns) {
    const HighPrecisionTime seconds = HighPrecisionTime::fromNanoseconds(ns);
    std::string text = seconds.getSecond(static_cast<std::uint8_t>(s_subSecondDigits));
    // Relies on the point being in the text: it stops the stripping, so "10.000000000" becomes
    // "10." and then "10", with the zero of the ten kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Expects a value that is not negative; spinEnd clamps before it calls.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Checks only that the text is a number, not its range. The exception is what setRowStart catches
// when it meets a start it cannot read.
int cellNumber(const std::string& text) {
    const std::optional<int> value = wholeNumber(text);
    if (!value)
        throw std::runtime_error("\"" + text + "\" not a valid number");
    return *value;
}

std::int64_t cellNanoseconds(const std::string& text) {
    const std::optional<std::int64_t> ns = secondsOfMinute(text);
    if (!ns)
        throw std::runtime_error("\"" + text + "\" not a valid number");
    return *ns;
}

bool isWholeWithin(const std::string& text, int highest) {
    const std::optional<int> value = wholeNumber(text);
    return value && *value >= 0 && *value <= highest;
}

} // namespace

// Judges a single typed character, not the finished text: a point is refused here, although
// isValidEndText reads "7.25".
bool SplitDateTimeRowModel::acceptsCharacter(std::size_t endCell, char character) const {
    const bool clockCell = endCell != index(DateTimeCell::Date);
    const bool digit = character >= '0' && character <= '9';
    return clockCell && (digit || character == 8 || character == 127);
}

void SplitDateTimeRowModel::spinEnd(std::size_t rowIndex, DateTimeCell cell, bool up) {
    const std::string& text = row(rowIndex).end.at(index(cell));
    std::string value;
    if (cell == DateTimeCell::Seconds) {
        // The step is a whole second and keeps the fraction, so 7.25 goes up to 8.25. Past a limit
        // the fraction goes too: 0.5 down gives 0 and 59.5 up gives 59.
        const std::int64_t ns = cellNanoseconds(text) + (up ? s_nsPerSecond : -s_nsPerSecond);
        value = secondsText(ns < 0 ? 0 : ns >= 60 * s_nsPerSecond ? 59 * s_nsPerSecond : ns);
    } else if (cell == DateTimeCell::Hours || cell == DateTimeCell::Minutes) {
        const int highest = cell == DateTimeCell::Hours ? 23 : 59;
        // Hours and minutes stop at their limits and do not wrap or carry: 23 up stays 23, and the
        // date is untouched.
        value = twoDigits(std::clamp(cellNumber(text) + (up ? 1 : -1), 0, highest));
    } else {
        throw std::invalid_argument("a date has no spin button");
    }
    setChainedEnd(rowIndex, index(cell), value);
}

void SplitDateTimeRowModel::pickEndDate(std::size_t rowIndex, const std::string& date) {
    // Called only for its exception, which must come before any cell or split list entry changes.
    parseDate(date);
    setChainedEnd(rowIndex, index(DateTimeCell::Date), date);
}

std::vector<std::string> SplitDateTimeRowModel::cellsOf(const HighPrecisionTime& time) const {
    const int gmtOffset = getGmtOffset();
    // Joins the second of the minute with the sub-second part, so 20 s and 500,000,000 ns give one
    // text, "20.5".
    const std::int64_t nsOfMinute =
        std::int64_t{time.toTm(gmtOffset).tm_sec} * s_nsPerSecond + time.get_nanoseconds();
    // The order must follow DateTimeCell, because timeOf picks the cells by those positions.
    return {time.getDate(gmtOffset), time.getHour(gmtOffset), time.getMinute(gmtOffset),
            secondsText(nsOfMinute)};
}

// The cells are read on the grid's clock: the fields of the date and the
// clock cells are taken at its GMT offset.
HighPrecisionTime SplitDateTimeRowModel::timeOf(const std::vector<std::string>& cells) const {
    // Only the calendar fields matter here; hour and minute are replaced below. At an offset of
    // 3600, the cells 2023-11-14, 23, 13 and 20.5 read as 22:13:20.5 UTC.
    std::tm clock = parseDate(cells.at(index(DateTimeCell::Date))).toTm();
    clock.tm_hour = cellNumber(cells.at(index(DateTimeCell::Hours)));
    clock.tm_min = cellNumber(cells.at(index(DateTimeCell::Minutes)));
    const std::int64_t nsOfMinute = cellNanoseconds(cells.at(index(DateTimeCell::Seconds)));
    // std::tm has no field for fractions, so the seconds stay zero in it and are added as
    // nanoseconds.
    return HighPrecisionTime::fromTm(clock, getGmtOffset()) +
           HighPrecisionTime::fromNanoseconds(nsOfMinute);
}

bool SplitDateTimeRowModel::isValidEndText(std::size_t endCell, const std::string& text) const {
    switch (static_cast<DateTimeCell>(endCell)) {
    case DateTimeCell::Date:
        try {
            parseDate(text);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    case DateTimeCell::Hours:
        return isWholeWithin(text, 23);
    case DateTimeCell::Minutes:
        return isWholeWithin(text, 59);
    case DateTimeCell::Seconds: {
        const std::optional<std::int64_t> ns = secondsOfMinute(text);
        // "59.999999999" passes and "60" does not.
        return ns && *ns < 60 * s_nsPerSecond;
    }
    }
    // Reached for a cell number outside DateTimeCell, which is refused.
    return false;
}
