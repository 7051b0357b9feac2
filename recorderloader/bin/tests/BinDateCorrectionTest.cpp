/*
 * Checks how a record's start time is chosen from its stored date and the times in its two
 * recording names. A date within a day of V's time gives V's, one within a day of I's alone gives
 * I's, and one further from both stays as stored. A second fixture repeats this with names that
 * carry no time.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"

#include <ctime>

using testsupport::BinHeader;
using testsupport::BinRecord;

namespace {

using ::PrintTo;

// std::tm counts years from 1900 and months from 0, so January 2024 is stored as 124 and 0.
HighPrecisionTime utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return HighPrecisionTime::fromTm(calendar);
}

// A serial date: days since 1899-12-30 plus the time of day (UTC).
double serial(int days, int hour, int minute, int second) {
    // Noon on day 45292 gives 45292.5; the divisor must be floating point, or the time of day
    // would be cut to 0.
    return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// Serial days of 2024-01-01 and of 1970-01-01.
constexpr int s_jan_1_2024 = 45292;
constexpr int s_jan_1_1970 = 25569;

// The default names in Paris time: V 2024-01-02 12:00:00 and I
// 2024-01-02 23:59:59, that is 11:00:00 and 22:59:59 UTC.
const HighPrecisionTime s_v_start = utc(2024, 1, 2, 11, 0, 0);
// The starts lie 11:59:59 apart, so dates from 2024-01-01 22:59:59 to 2024-01-03 11:00:00 are
// within a day of both.
const HighPrecisionTime s_i_start = utc(2024, 1, 2, 22, 59, 59);

struct DateCase {
    const char* label;
    double storedDate;
    HighPrecisionTime startTime;
};

class BinDateCorrection : public BinFileFixture, public ::testing::WithParamInterface<DateCase> {};

TEST_P(BinDateCorrection, TakesTheNamesTimeWithinADay) {
    BinRecord record;
    record.date = GetParam().storedDate;
    const Result_Reader& r = readRecord(record);
    // Serial dates carry about a microsecond of rounding; the name times
    // are whole seconds away from every stored date.
    EXPECT_LE(absDiff(r.getStartTime(true), GetParam().startTime),
              HighPrecisionTime::s_millisecond);
    // The record has one start time for both sides, though the names carry two.
    EXPECT_EQ(r.getStartTime(false), r.getStartTime(true));
}

// The "Just" rows sit one second off the 24-hour limit: 11:00:01 on January 1 is 23:59:59 before V
// and takes its time, 10:59:59 is 24:00:01 before and stays.
INSTANTIATE_TEST_SUITE_P(
    Dates, BinDateCorrection,
    ::testing::Values(
        DateCase{"NearBothTakesV", serial(s_jan_1_2024 + 1, 15, 0, 0), s_v_start},
        DateCase{"NearVOnly", serial(s_jan_1_2024, 22, 0, 0), s_v_start},
        DateCase{"NearIOnly", serial(s_jan_1_2024 + 2, 18, 0, 0), s_i_start},
        DateCase{"JustWithinADayBeforeV", serial(s_jan_1_2024, 11, 0, 1), s_v_start},
        DateCase{"JustBeyondADayAfterVTakesI", serial(s_jan_1_2024 + 2, 11, 0, 1), s_i_start},
        DateCase{"JustWithinADayAfterI", serial(s_jan_1_2024 + 2, 22, 59, 58), s_i_start},
        DateCase{"JustBeyondADayAfterBoth", serial(s_jan_1_2024 + 2, 23, 0, 0),
                 utc(2024, 1, 3, 23, 0, 0)},
        DateCase{"JustBeyondADayBeforeBoth", serial(s_jan_1_2024, 10, 59, 59),
                 utc(2024, 1, 1, 10, 59, 59)},
        DateCase{"FarFromBoth", serial(s_jan_1_2024 - 1, 12, 0, 0), utc(2023, 12, 31, 12, 0, 0)}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.label; });

class BinDateWithoutNameTimes : public BinFileFixture {
protected:
    // The file owns the reader returned, so it is kept in the fixture; a second call replaces it
    // and invalidates the earlier reference.
    const Result_Reader& readDated(double storedDate) {
        BinHeader header;
        header.fileNames = {{"in12-3456@0102.iab", {}}, {"vp7-81@0102.vmn", {}}};
        BinRecord record;
        record.date = storedDate;
        m_file = read(testsupport::encodeBinFile(header, {record}));
        return *m_file->getResults().at(0);
    }

private:
    std::unique_ptr<BIN_File> m_file;
};

// A name without a time stands for the epoch.
TEST_F(BinDateWithoutNameTimes, DateNearTheEpochBecomesIt) {
    EXPECT_EQ(readDated(serial(s_jan_1_1970, 6, 0, 0)).getStartTime(true), HighPrecisionTime());
}

// Noon is half a day, which a double holds exactly, so this compares without a tolerance.
TEST_F(BinDateWithoutNameTimes, OtherDateStays) {
    EXPECT_EQ(readDated(serial(s_jan_1_2024 - 1, 12, 0, 0)).getStartTime(true),
              utc(2023, 12, 31, 12, 0, 0));
}

} // namespace
