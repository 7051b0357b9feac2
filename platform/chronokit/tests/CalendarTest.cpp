/*
 * Checks the conversions of HighPrecisionTime between instants and calendar fields, serial dates,
 * device dates and text. For the instants of s_instants the expected values come from a Python
 * script: pythonCalendars() returns one row per instant, in the same order, and the tests compare
 * by index, so they first assert that the row counts agree. The remaining tests use fixed expected
 * values. Most instants are whole seconds because the calendar forms drop the sub-second part, and
 * a round trip could not restore it.
 */
#include "platform/chronokit/HighPrecisionTime.h"

#include "testsupport/ExternalProgram.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

using HPT = HighPrecisionTime;

// Instants (whole seconds since the epoch) spread over the range that
// recordings and result files can hold: before 1900, around the serial-date
// and device epochs, leap days, 2038 and far beyond.
const std::vector<std::int64_t> s_instants = {
    -2'209'291'200,  // 1899-12-28 12:00
    -2'209'226'400,  // 1899-12-29 06:00
    -2'209'161'600,  // 1899-12-30 00:00
    -2'208'988'800,  // 1900-01-01 00:00
    -1,
    0,
    631'148'400,    // 1989-12-31 23:00
    951'782'400,    // 2000-02-29 00:00
    1'709'251'199,  // 2024-02-29 23:59:59
    2'147'483'647,  // 2038-01-19 03:14:07
    2'147'483'648,
    4'107'542'399,  // 2100-02-28 23:59:59
    9'214'646'399,  // 2261-12-31 23:59:59, near the end of 64-bit nanoseconds
};

// One line of the script's output, with its fields in the order they are printed. Month and day
// count from 1, weekday from 0 for Sunday and yearday from 0 for 1 January; the last two therefore
// match std::tm directly.
struct Calendar {
    std::int64_t year;
    int month, day, hour, minute, second, weekday, yearday;
    double serial;
};

// Python's datetime gives the reference calendar fields; the serial date is
// computed exactly with fractions and rounded once.
std::vector<Calendar> pythonCalendars(int gmtOffsetSeconds) {
    // The offset shifts only the calendar fields; the serial date is computed from the unshifted
    // instant. The datetime carries no zone, so the time zone of the machine has no influence on
    // the reference.
    std::ostringstream script;
    script << "from datetime import datetime, timezone, timedelta\n"
              "from fractions import Fraction\n"
              "import math\n"
              "off = " << gmtOffsetSeconds << "\n"
              "for s in [";
    // The comma after the last instant is harmless, as Python accepts a trailing comma in a list.
    for (std::int64_t s : s_instants) {
        script << s << ",";
    }
    // Before the serial epoch the fraction is subtracted from the floored day, not added. For
    // 1899-12-29 06:00 the distance is -64,800 s, or -0.75 days; the floor is -1, the time of day
    // is 0.25, and the serial date becomes -1 - 0.25 = -1.25. repr prints enough digits for the
    // double to be read back unchanged.
    script << "]:\n"
              "    d = datetime(1970,1,1) + timedelta(seconds=s + off)\n"
              "    t = d.timetuple()\n"
              "    days = Fraction(s + 2209161600, 86400)\n"
              "    whole = math.floor(days)\n"
              "    serial = float(days) if whole >= 0 else float(whole - (days - whole))\n"
              "    print(d.year, d.month, d.day, d.hour, d.minute, d.second,\n"
              "          (d.weekday() + 1) % 7, t.tm_yday - 1, repr(serial))\n";
    std::istringstream out(testsupport::runPython(script.str()));
    std::vector<Calendar> rows;
    Calendar c{};
    // Reading stops at the first field that does not parse, so failed or cut-off output shows up
    // as too few rows, which the callers assert on.
    while (out >> c.year >> c.month >> c.day >> c.hour >> c.minute >> c.second >> c.weekday >>
           c.yearday >> c.serial) {
        rows.push_back(c);
    }
    return rows;
}

// std::tm counts years from 1900 and months from 0, hence the two additions. The checks are
// EXPECTs, so one failure reports all the wrong fields of an instant together.
void expectCalendar(const std::tm& tm, const Calendar& c) {
    EXPECT_EQ(tm.tm_year + 1900, c.year);
    EXPECT_EQ(tm.tm_mon + 1, c.month);
    EXPECT_EQ(tm.tm_mday, c.day);
    EXPECT_EQ(tm.tm_hour, c.hour);
    EXPECT_EQ(tm.tm_min, c.minute);
    EXPECT_EQ(tm.tm_sec, c.second);
    EXPECT_EQ(tm.tm_wday, c.weekday);
    EXPECT_EQ(tm.tm_yday, c.yearday);
}

TEST(CalendarTest, UtcCalendarFormsMatchPython) {
    const std::vector<Calendar> rows = pythonCalendars(0);
    // This has to be an ASSERT: with no rows at all, the loop below would run zero times and the
    // test would pass without checking anything.
    ASSERT_EQ(rows.size(), s_instants.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(s_instants[i]);
        const HPT t(s_instants[i], 0);
        const std::tm tm = t.toTm();
        expectCalendar(tm, rows[i]);
        EXPECT_EQ(HPT::fromTm(tm), t);
    }
}

// Each offset is applied on the way out and removed on the way back, so the same value has to go
// to toTm() and fromTm(). With -39,600 the instant 0 reads 1969-12-31 13:00 and must come back as
// 0.
TEST(CalendarTest, GmtOffsetInSecondsShiftsTheCalendarBothWays) {
    // -11 h, +2 h, +14 h, +5:30, -3:45 and +0:19:32, an offset of seconds.
    for (int offset : {-39'600, 7'200, 50'400, 19'800, -13'500, 1'172}) {
        SCOPED_TRACE(offset);
        const std::vector<Calendar> rows = pythonCalendars(offset);
        ASSERT_EQ(rows.size(), s_instants.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(s_instants[i]);
            const HPT t(s_instants[i], 0);
            expectCalendar(t.toTm(offset), rows[i]);
            EXPECT_EQ(HPT::fromTm(t.toTm(offset), offset), t);
        }
    }
}

TEST(CalendarTest, SerialDatesMatchPythonAndRoundTrip) {
    const std::vector<Calendar> rows = pythonCalendars(0);
    ASSERT_EQ(rows.size(), s_instants.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(s_instants[i]);
        const HPT t(s_instants[i], 0);
        EXPECT_DOUBLE_EQ(HPT::convertDateTime(t), rows[i].serial);
        // A double of days holds about a microsecond at today's dates.
        EXPECT_TRUE(HPT::convertDateTime(rows[i].serial).isEqual(t, HPT(0, 20'000)));
    }
}

TEST(CalendarTest, SerialDatesBeforeTheirEpochCountDaysBackWithTheTimeOfDay) {
    EXPECT_EQ(HPT::convertDateTime(-1.25), HPT(-2'209'226'400, 0));  // 1899-12-29 06:00
    // A whole negative number is midnight at the start of its day, 86,400 s before the serial
    // epoch; -1.25 is thus six hours later than -1.0, although it is the smaller number.
    EXPECT_EQ(HPT::convertDateTime(-1.0), HPT(-2'209'248'000, 0));
    EXPECT_EQ(HPT::convertDateTime(0.5), HPT(-2'209'118'400, 0));
    EXPECT_DOUBLE_EQ(HPT::convertDateTime(HPT(-2'209'226'400, 0)), -1.25);
    EXPECT_THROW(HPT::convertDateTime(std::nan("")), std::out_of_range);
}

// The month has to carry into the year before the days are counted: month 13 of 2023 is February
// 2024, which has 29 days, so day 30 is 1 March. Hour 25 then moves on to 01:00 of the next day.
TEST(CalendarTest, FromTmCarriesOutOfRangeFields) {
    std::tm tm{};
    tm.tm_year = 123;  // 2023
    tm.tm_mon = 13;    // February 2024
    tm.tm_mday = 30;   // 2024-03-01
    tm.tm_hour = 25;   // 2024-03-02 01:00
    EXPECT_EQ(HPT::fromTm(tm), HPT(1'709'341'200, 0));
}

TEST(CalendarTest, DeviceDatesCountFromTheRecordersEpochInSixtyFourBits) {
    EXPECT_EQ(HPT::fromBrasqueTimestamp(0, 0), HPT(631'148'400, 0));
    EXPECT_EQ(HPT::fromBrasqueTimestamp(1000, 16'000 * 3), HPT(631'149'400, 48'000));
    // After 2038 the sum no longer fits 32 bits: 2053-05-18 02:33:20.
    EXPECT_EQ(HPT::fromBrasqueTimestamp(2'000'000'000, 0), HPT(2'631'148'400, 0));
    EXPECT_EQ(HPT::fromBrasqueTimestamp(2'000'000'000, 0).getDateTime(0, 0), "2053-05-18 02:33:20");
    // A negative device time counts back from the epoch, here by one hour.
    EXPECT_EQ(HPT::fromBrasqueTimestamp(-3600, 0), HPT(631'144'800, 0));
}

struct LocalCase {
    const char* zone;
    int year, month, day, hour;
    std::int64_t utcSeconds;
};

class LocalTimeTest : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalTimeTest, LocalCalendarTimeUsesTheZoneRules) {
    const LocalCase& c = GetParam();
    // TZ has to be set before fromLocalTm() is called, because the conversion takes its zone from
    // there.
    testsupport::ScopedEnvironment tz("TZ", std::string(c.zone));
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_isdst = 0;  // what a parser of file names leaves; the zone decides
    // Noon in Paris on 1 July is 10:00 UTC. Had the zero in tm_isdst been believed, the result
    // would be 11:00 UTC, 3,600 s too late.
    EXPECT_EQ(HPT::fromLocalTm(tm), HPT(c.utcSeconds, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalTimeTest,
    ::testing::Values(LocalCase{"Europe/Paris", 2024, 7, 1, 12, 1'719'828'000},   // summer, UTC+2
                      LocalCase{"Europe/Paris", 2024, 1, 15, 12, 1'705'316'400},  // winter, UTC+1
                      LocalCase{"UTC", 2024, 1, 15, 12, 1'705'320'000},
                      LocalCase{"America/Santiago", 2024, 1, 15, 12, 1'705'330'800}));  // UTC-3

TEST(CalendarTest, TextForms) {
    const HPT t(1'709'251'199, 123'456'789);  // 2024-02-29 23:59:59.123456789
    EXPECT_EQ(t.getDateTime(), "2024-02-29 23:59:59.123");
    EXPECT_EQ(t.getDateTime(0, 0), "2024-02-29 23:59:59");
    EXPECT_EQ(t.getDateTime(0, 9), "2024-02-29 23:59:59.123456789");
    // Six digits end in 456 although 789 follows, so the text is cut and not rounded. The added
    // hour also moves the date into March.
    EXPECT_EQ(t.getDateTime(3600, 6), "2024-03-01 00:59:59.123456");
    EXPECT_EQ(t.getDate(), "2024-02-29");
    EXPECT_EQ(t.getDate(3600), "2024-03-01");
    EXPECT_EQ(t.getHour(), "23");
    EXPECT_EQ(t.getMinute(), "59");
    EXPECT_EQ(t.getSecond(), "59.123");
    EXPECT_EQ(t.getSecond(0), "59");
    EXPECT_EQ(HPT(-1, 0).getDateTime(0, 0), "1969-12-31 23:59:59");
}

// The name becomes part of the test's name through the lambda at the instantiation, so it must be
// unique and hold only letters, digits or underscores.
struct ZoneTextCase {
    const char* name;
    std::int64_t utcSeconds;
    int gmtOffsetSeconds;
    const char* dateTime;  // 3 digits
    const char* hour;
    const char* minute;
};

class ZoneTextTest : public ::testing::TestWithParam<ZoneTextCase> {};

// The texts of an instant on the clock of a GMT offset in seconds; the
// expected texts are the UTC time plus the offset, worked out by hand.
TEST_P(ZoneTextTest, EveryFieldFollowsTheOffset) {
    const ZoneTextCase& c = GetParam();
    const HPT t(c.utcSeconds, 123'456'789);
    EXPECT_EQ(t.getDateTime(c.gmtOffsetSeconds, 3), c.dateTime);
    // The first ten characters of the expected text are its date, YYYY-MM-DD.
    EXPECT_EQ(t.getDate(c.gmtOffsetSeconds), std::string(c.dateTime, 10));
    EXPECT_EQ(t.getHour(c.gmtOffsetSeconds), c.hour);
    EXPECT_EQ(t.getMinute(c.gmtOffsetSeconds), c.minute);
    // toTm() drops the 123,456,789 ns, so the way back gives the whole second and not t.
    EXPECT_EQ(HPT::fromTm(t.toTm(c.gmtOffsetSeconds), c.gmtOffsetSeconds), HPT(c.utcSeconds, 0));
}

// The cases cross a day, month or year in both directions. The offset 1,172 s is 19 min 32 s:
// added to 23:59:59 it gives 00:19:31 on the next day, which comes out wrong if the offset is cut
// to whole minutes.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ZoneTextTest,
    ::testing::Values(
        // 2024-02-29 23:59:59 UTC
        ZoneTextCase{"Utc", 1'709'251'199, 0, "2024-02-29 23:59:59.123", "23", "59"},
        ZoneTextCase{"PlusFiveThirtyNextDay", 1'709'251'199, 19'800, "2024-03-01 05:29:59.123",
                     "05", "29"},
        ZoneTextCase{"MinusThreeFortyFive", 1'709'251'199, -13'500, "2024-02-29 20:14:59.123",
                     "20", "14"},
        ZoneTextCase{"SecondsOfTheOffsetCarryIntoTheMinute", 1'709'251'199, 1'172,
                     "2024-03-01 00:19:31.123", "00", "19"},
        // 2024-03-01 00:10:00 UTC
        ZoneTextCase{"MinusOneHourDayBefore", 1'709'251'800, -3'600, "2024-02-29 23:10:00.123",
                     "23", "10"},
        // 2023-12-31 22:30:00 UTC
        ZoneTextCase{"PlusTwoHoursNextYear", 1'704'061'800, 7'200, "2024-01-01 00:30:00.123",
                     "00", "30"},
        // 2024-01-01 01:00:00 UTC
        ZoneTextCase{"MinusThreeFortyFiveYearBefore", 1'704'070'800, -13'500,
                     "2023-12-31 21:15:00.123", "21", "15"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
