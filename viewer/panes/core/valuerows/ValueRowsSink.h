#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <string>
#include <vector>

// Where the contents of the values list go, row by row (rows of
// ValueRows.h), in the order they are computed: a refresh that fails half
// way keeps what it wrote.
class ValueRowsSink {
public:
    virtual ~ValueRowsSink() = default;

    // The text of a text or number row, and the tooltip of a row.
    virtual void setText(unsigned row, const std::string& text) = 0;
    virtual void setTooltip(unsigned row, const std::string& text) = 0;
    // A date-time row shows the instant on the clock of that GMT offset, in
    // seconds.
    virtual void setTime(unsigned row, const HighPrecisionTime& time, int gmtOffsetSeconds) = 0;
    // A drop-down row gets these entries, then the entry equal to the text
    // is selected; an empty text or one of no entry selects nothing.
    virtual void setChoices(unsigned row, const std::vector<std::string>& entries) = 0;
    virtual void select(unsigned row, const std::string& entry) = 0;
};
