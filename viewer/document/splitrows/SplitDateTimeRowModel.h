#pragma once

#include "viewer/document/splitrows/SplitRowModel.h"

#include <string>

// The cells of a start or an end in the date-time kind.
enum class DateTimeCell : std::size_t { Date, Hours, Minutes, Seconds };

// Split rows shown as date, hours, minutes and seconds on the clock of the
// grid's GMT offset. The date is "YYYY-MM-DD"; the seconds carry their
// sub-second digits (none when they are zero), so that every time reads
// back to the nanosecond. Reading a row shifts its clock time back by the
// offset. Only the hours, minutes and seconds of an end take typed digits.
class SplitDateTimeRowModel : public SplitRowModel {
public:
    using SplitRowModel::SplitRowModel;

    bool acceptsCharacter(std::size_t endCell, char character) const override;

    // The spin buttons of an end's hours, minutes or seconds: one up or
    // down, kept within 0..23 hours or 0..59 minutes and seconds; the value
    // also becomes the next row's start.
    void spinEnd(std::size_t index, DateTimeCell cell, bool up);
    // The date picker of an end; the date also becomes the next row's start
    // date. A text that is not a date throws and changes nothing.
    void pickEndDate(std::size_t index, const std::string& date);

protected:
    std::vector<std::string> cellsOf(const HighPrecisionTime& time) const override;
    HighPrecisionTime timeOf(const std::vector<std::string>& cells) const override;
    bool isValidEndText(std::size_t endCell, const std::string& text) const override;
};
