#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"

#include <array>
#include <cstdint>
#include <string>

// The start-time editor of one start: a calendar date and the hour, minute,
// second and millisecond fields, all on the clock of the start's device (UTC
// shifted by its GMT offset in seconds), whatever the process's time zone.
// It edits nothing but its own fields; the caller stores the edited time.
class ChangeDateModel {
public:
    enum class Field { Hour = 0, Minute = 1, Second = 2, Millisecond = 3 };

    // A day of the Gregorian calendar; month and day count from 1.
    struct Date {
        int year = 1970;
        int month = 1;
        int day = 1;

        bool operator==(const Date&) const = default;
    };

    // The labels of the dialog.
    struct Texts {
        std::string date;
        std::string time;
        std::string ok;
        std::string cancel;
    };

    ChangeDateModel(const HighPrecisionTime& startTime, int gmtOffset);

    static Texts texts(AppLanguage language);
    // 23, 59, 59 and 999: each field's spin button runs from 0 to its maximum.
    static int maximum(Field field);

    const Date& date() const { return m_date; }
    void setDate(const Date& date) { m_date = date; }

    const std::string& text(Field field) const;
    // The text that typing leaves in the field: a whole number below 0
    // becomes "0" and one above the field's maximum that maximum; any other
    // text stays as typed.
    void setText(Field field, const std::string& text);

    // OK: the date and the fields read on the device's clock, a field that
    // is not wholly a number counting as 0. The digits below the
    // millisecond, which no field shows, are kept from the start time given,
    // so OK without an edit gives that very time back.
    HighPrecisionTime editedTime() const;

private:
    int fieldValue(Field field) const;

    int m_gmtOffset;
    HighPrecisionTime m_belowMillisecond;
    Date m_date;
    std::array<std::string, 4> m_fields;
};
