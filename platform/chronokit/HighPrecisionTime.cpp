/*
 * Represents a time as one signed 64-bit count of nanoseconds and converts it to and from seconds,
 * calendar fields, serial day numbers and text. Calendar work runs through two inverse helpers
 * that map dates to days since 1970-01-01 and back. Division rounds down wherever a time is split
 * into fields, so times before 1970 still get a non-negative second of day and sub-second part.
 * The text methods build on toTm, except the relative form, which splits the magnitude and puts
 * the sign in front. The range checks written here throw instead of wrapping.
 */
#include "platform/chronokit/HighPrecisionTime.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::int64_t s_ns_per_second = 1'000'000'000;
constexpr std::int64_t s_seconds_per_day = 86'400;
// Days from 1970-01-01 back to 1899-12-30, the epoch of the serial dates.
constexpr std::int64_t s_serial_epoch_days = -25'569;

// C++ division truncates toward zero, so the quotient is lowered by one when there is a remainder
// and the signs differ. For -1 and 1'000'000'000 the plain quotient 0 becomes -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// With a positive divisor the result lies in 0 to b - 1: -1 modulo 1'000'000'000 gives
// 999'999'999.
std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end. 1970-01-01 becomes year 1969, month index 10.
    year -= month <= 2 ? 1 : 0;
    // The Gregorian calendar repeats every 400 years. Rounding down keeps the year of the era
    // within 0 to 399 for negative years too.
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yoe = year - era * 400;
    // Five months from March on span 153 days, and the integer division reproduces their 31 and 30
    // day pattern: April, index 1, starts at day 31 and May at 61.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146'097 days, and 719'468 days separate 0000-03-01 from 1970-01-01. For
    // 1970-01-01 the sum is 4 * 146'097 + 135'080 - 719'468 = 0.
    return era * 146'097 + doe - 719'468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// Inverse of daysFromCivil, using the same eras and March-based years.
CivilDate civilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = floorDiv(days, 146'097);
    const std::int64_t doe = days - era * 146'097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146'096, this is
    // (146'096 - 100 + 4 - 1) / 365 = 399; without the corrections it would give year 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Index 0 is March and index 10 is January, which is why the year is raised again for the
    // first two months.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (month <= 2 ? 1 : 0), month, day};
}

std::int64_t checkedNanoseconds(std::int64_t seconds, std::int64_t nanoseconds) {
    std::int64_t ns = 0;
    // The builtins return true on overflow, and the short circuit lets the addition run only on a
    // valid product.
    if (__builtin_mul_overflow(seconds, s_ns_per_second, &ns) ||
        __builtin_add_overflow(ns, nanoseconds, &ns)) {
        throw std::out_of_range("time out of range");
    }
    return ns;
}

// The digits after the decimal point of a nanosecond count, truncated.
std::string subSecondDigits(std::int64_t nanoseconds, std::uint8_t digits) {
    if (digits == 0) {
        return {};
    }
    char text[16];
    // Expects 0 to 999'999'999. The zero padding keeps the place value: 5'000'000 becomes
    // "005000000", and three digits of it read ".005". Cutting never rounds up, so no carry into
    // the seconds can arise.
    std::snprintf(text, sizeof text, "%09lld", static_cast<long long>(nanoseconds));
    return "." + std::string(text, digits > 9 ? 9 : digits);
}

std::string twoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// "YYYY-MM-DD" of calendar fields.
std::string dateText(const std::tm& tm) {
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(tm.tm_year) + 1900,
                  tm.tm_mon + 1, tm.tm_mday);
    return text;
}

}  // namespace

HighPrecisionTime::HighPrecisionTime(double seconds) {
    // Rounds to the nearest nanosecond, since a decimal fraction is rarely exact in binary and
    // plain truncation could lose one.
    const double ns = std::round(seconds * 1e9);
    // 2^63 is exactly representable; every double below it converts safely.
    if (!(ns >= -9.223372036854775808e18 && ns < 9.223372036854775808e18)) {
        throw std::out_of_range("time out of range");
    }
    m_ns = static_cast<std::int64_t>(ns);
}

HighPrecisionTime::HighPrecisionTime(std::int64_t seconds, std::int64_t nanoseconds)
    : m_ns(checkedNanoseconds(seconds, nanoseconds)) {}

// Rounds down, so together with get_nanoseconds() it restores the stored count: one nanosecond
// before the epoch is -1 second plus 999'999'999 nanoseconds.
std::int64_t HighPrecisionTime::get_timestamp() const {
    return floorDiv(m_ns, s_ns_per_second);
}

int HighPrecisionTime::get_nanoseconds() const {
    return static_cast<int>(floorMod(m_ns, s_ns_per_second));
}

int HighPrecisionTime::get_milliseconds() const {
    return get_nanoseconds() / 1'000'000;
}

bool HighPrecisionTime::isEqual(const HighPrecisionTime& other,
                                const HighPrecisionTime& tolerance) const {
    // The tolerance is inclusive, and a negative one matches nothing.
    return absDiff(*this, other) <= tolerance;
}

HighPrecisionTime& HighPrecisionTime::operator/=(std::int64_t divisor) {
    *this = *this / divisor;
    return *this;
}

void HighPrecisionTime::addHours(std::int64_t hours) {
    *this += s_second * (hours * 3600);
}

void HighPrecisionTime::addMinutes(std::int64_t minutes) {
    *this += s_second * (minutes * 60);
}

void HighPrecisionTime::addSeconds(std::int64_t seconds) {
    *this += s_second * seconds;
}

void HighPrecisionTime::addMilliseconds(std::int64_t milliseconds) {
    *this += s_millisecond * milliseconds;
}

std::tm HighPrecisionTime::toTm(int gmtOffsetSeconds) const {
    const std::int64_t seconds = get_timestamp() + gmtOffsetSeconds;
    // Rounding down puts second -1 on day -1 at second 86'399, that is 1969-12-31 23:59:59.
    const std::int64_t days = floorDiv(seconds, s_seconds_per_day);
    const std::int64_t secondOfDay = seconds - days * s_seconds_per_day;
    const CivilDate date = civilFromDays(days);
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year - 1900);
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = static_cast<int>(secondOfDay / 3600);
    tm.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    tm.tm_sec = static_cast<int>(secondOfDay % 60);
    // Day 0 gives 4, with Sunday as 0; floorMod keeps earlier days in 0 to 6.
    tm.tm_wday = static_cast<int>(floorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    tm.tm_yday = static_cast<int>(days - daysFromCivil(date.year, 1, 1));
    tm.tm_isdst = 0;
    return tm;
}

HighPrecisionTime HighPrecisionTime::fromTm(const std::tm& calendar, int gmtOffsetSeconds) {
    // Out-of-range fields are carried, as timegm does.
    const std::int64_t month = calendar.tm_mon;
    // Month 13 becomes February of the next year and month -1 December of the year before. Days,
    // hours, minutes and seconds need no such step, because they are simply added up.
    const std::int64_t year = std::int64_t{calendar.tm_year} + 1900 + floorDiv(month, 12);
    const std::int64_t days = daysFromCivil(year, floorMod(month, 12) + 1, 1) + calendar.tm_mday - 1;
    const std::int64_t seconds = days * s_seconds_per_day + std::int64_t{calendar.tm_hour} * 3600 +
                                 std::int64_t{calendar.tm_min} * 60 + calendar.tm_sec -
                                 gmtOffsetSeconds;
    return HighPrecisionTime(seconds, 0);
}

HighPrecisionTime HighPrecisionTime::fromLocalTm(const std::tm& local) {
    std::tm copy = local;
    // A negative flag lets mktime work out for itself whether daylight saving time applies,
    // whatever the caller left in the field. The copy is needed because mktime rewrites its
    // argument.
    copy.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&copy);
    if (seconds == static_cast<std::time_t>(-1) && copy.tm_year != 69) {
        throw std::out_of_range("time out of range");
    }
    return HighPrecisionTime(static_cast<std::int64_t>(seconds), 0);
}

HighPrecisionTime HighPrecisionTime::convertDateTime(double serialDate) {
    // Beyond a few million years no date fits in 64-bit nanoseconds anyway.
    if (!(std::fabs(serialDate) < 1e9)) {
        throw std::out_of_range("time out of range");
    }
    const double wholeDays = std::trunc(serialDate);
    // The fraction counts forward from the start of the day even for negative dates: -1.25 is day
    // -1 at 06:00, so 1899-12-29 06:00. Hence -0.25 and 0.25 mean the same time.
    const double dayFraction = std::fabs(serialDate - wholeDays);
    const auto seconds = (s_serial_epoch_days + static_cast<std::int64_t>(wholeDays)) * s_seconds_per_day;
    return HighPrecisionTime(seconds, std::llround(dayFraction * 86'400e9));
}

double HighPrecisionTime::convertDateTime(const HighPrecisionTime& time) {
    // Whole seconds first: the nanosecond count since 1899 would overflow.
    const std::int64_t seconds = time.get_timestamp() - s_serial_epoch_days * s_seconds_per_day;
    const std::int64_t days = floorDiv(seconds, s_seconds_per_day);
    const double secondOfDay = static_cast<double>(seconds - days * s_seconds_per_day) +
                               time.get_nanoseconds() * 1e-9;
    const double dayFraction = secondOfDay / static_cast<double>(s_seconds_per_day);
    // Mirrors the rule above: day -1 at 06:00 is written as -1 - 0.25 = -1.25, not -0.75.
    return days >= 0 ? static_cast<double>(days) + dayFraction
                     : static_cast<double>(days) - dayFraction;
}

HighPrecisionTime HighPrecisionTime::fromBrasqueTimestamp(int deviceSeconds, unsigned subSecondNs) {
    // Widened before the epoch is added, so the sum is not formed in int. A sub-second count of a
    // full second or more carries into the seconds.
    return HighPrecisionTime(std::int64_t{deviceSeconds} + s_brasque_epoch,
                             static_cast<std::int64_t>(subSecondNs));
}

std::string HighPrecisionTime::getDateTime(int gmtOffsetSeconds, std::uint8_t digits) const {
    const std::tm tm = toTm(gmtOffsetSeconds);
    // The offset is in whole seconds, so the sub-second digits are the same for every zone.
    return dateText(tm) + " " + twoDigits(tm.tm_hour) + ":" + twoDigits(tm.tm_min) + ":" +
           twoDigits(tm.tm_sec) + subSecondDigits(get_nanoseconds(), digits);
}

std::string HighPrecisionTime::getDate(int gmtOffsetSeconds) const {
    return dateText(toTm(gmtOffsetSeconds));
}

std::string HighPrecisionTime::getHour(int gmtOffsetSeconds) const {
    return twoDigits(toTm(gmtOffsetSeconds).tm_hour);
}

std::string HighPrecisionTime::getMinute(int gmtOffsetSeconds) const {
    // The offset matters for minutes too, as some zones are shifted by half an hour: 19'800
    // seconds is 5:30.
    return twoDigits(toTm(gmtOffsetSeconds).tm_min);
}

std::string HighPrecisionTime::getSecond(std::uint8_t digits) const {
    return twoDigits(toTm().tm_sec) + subSecondDigits(get_nanoseconds(), digits);
}

std::string HighPrecisionTime::getRelativeTime() const {
    // The magnitude of INT64_MIN does not fit; it is 292 years either way.
    const std::uint64_t magnitude = m_ns < 0 ? 0 - static_cast<std::uint64_t>(m_ns)
                                             : static_cast<std::uint64_t>(m_ns);
    const std::uint64_t ns = magnitude % s_ns_per_second;
    const std::uint64_t seconds = magnitude / s_ns_per_second;
    const std::uint64_t days = seconds / s_seconds_per_day;
    const std::uint64_t secondOfDay = seconds % s_seconds_per_day;
    // The sign stands once in front and the day part appears only when needed: -90'061.5 seconds
    // reads "-1d 01:01:01.500000000".
    std::string text = m_ns < 0 ? "-" : "";
    if (days > 0) {
        text += std::to_string(days) + "d ";
    }
    text += twoDigits(static_cast<std::int64_t>(secondOfDay / 3600)) + ":" +
            twoDigits(static_cast<std::int64_t>(secondOfDay / 60 % 60)) + ":" +
            twoDigits(static_cast<std::int64_t>(secondOfDay % 60)) +
            subSecondDigits(static_cast<std::int64_t>(ns), 9);
    return text;
}

HighPrecisionTime operator/(const HighPrecisionTime& a, std::int64_t divisor) {
    if (divisor == 0) {
        throw std::domain_error("time divided by zero");
    }
    // The smallest count has no positive counterpart in 64 bits, so this one quotient would
    // overflow.
    if (divisor == -1 && a.toNanoseconds() == std::numeric_limits<std::int64_t>::min()) {
        throw std::out_of_range("time out of range");
    }
    return HighPrecisionTime::fromNanoseconds(a.toNanoseconds() / divisor);
}

std::int64_t operator/(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    if (b.toNanoseconds() == 0) {
        throw std::domain_error("time divided by zero");
    }
    if (b.toNanoseconds() == -1 && a.toNanoseconds() == std::numeric_limits<std::int64_t>::min()) {
        throw std::out_of_range("time out of range");
    }
    // Truncates toward zero, unlike the field accessors: -7 ns by 2 ns gives -3.
    return a.toNanoseconds() / b.toNanoseconds();
}

std::pair<std::int64_t, HighPrecisionTime> div(const HighPrecisionTime& a,
                                               const HighPrecisionTime& b) {
    // The division also rejects a zero divisor and the overflowing case. The remainder takes the
    // sign of the dividend: -7 ns by 2 ns gives -3 and -1 ns.
    const std::int64_t quotient = a / b;
    return {quotient, HighPrecisionTime::fromNanoseconds(a.toNanoseconds() -
                                                         quotient * b.toNanoseconds())};
}

HighPrecisionTime absDiff(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    // Subtracts the smaller from the larger, so the difference is not negative in either order.
    return a < b ? b - a : a - b;
}
