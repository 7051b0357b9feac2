#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

// An instant (UTC, counted from the Unix epoch) or a duration, held as one
// signed 64-bit count of nanoseconds. All arithmetic is exact integer
// arithmetic on that count.
class HighPrecisionTime {
public:
    constexpr HighPrecisionTime() = default;
    // Rounds to the nearest nanosecond; throws std::out_of_range when the value
    // does not fit (or is not a number).
    explicit HighPrecisionTime(double seconds);
    // Whole seconds since the epoch and nanoseconds within the second; the
    // nanoseconds may lie outside 0..999,999,999 and are carried. Throws
    // std::out_of_range when the sum does not fit in 64 bits.
    HighPrecisionTime(std::int64_t seconds, std::int64_t nanoseconds);

    static constexpr HighPrecisionTime fromNanoseconds(std::int64_t ns) {
        HighPrecisionTime t;
        t.m_ns = ns;
        return t;
    }

    static const HighPrecisionTime s_day;
    static const HighPrecisionTime s_second;
    static const HighPrecisionTime s_tenth;
    static const HighPrecisionTime s_hundredth;
    static const HighPrecisionTime s_millisecond;

    // Whole seconds, rounded towards minus infinity so that
    // get_timestamp() * 1e9 + get_nanoseconds() is the count exactly.
    std::int64_t get_timestamp() const;
    int get_nanoseconds() const;
    int get_milliseconds() const;
    // Divides by an exact 1e9, so whole nanosecond counts below 2^53 give the
    // double nearest the true number of seconds.
    double toSeconds() const { return static_cast<double>(m_ns) / 1e9; }
    // Truncated towards zero.
    std::int64_t toMiliseconds() const { return m_ns / 1'000'000; }
    constexpr std::int64_t toNanoseconds() const { return m_ns; }

    bool isEqual(const HighPrecisionTime& other, const HighPrecisionTime& tolerance) const;

    HighPrecisionTime& operator+=(const HighPrecisionTime& d) {
        m_ns += d.m_ns;
        return *this;
    }
    HighPrecisionTime& operator-=(const HighPrecisionTime& d) {
        m_ns -= d.m_ns;
        return *this;
    }
    HighPrecisionTime& operator*=(std::int64_t factor) {
        m_ns *= factor;
        return *this;
    }
    // Truncating division of the count; throws std::domain_error on zero.
    HighPrecisionTime& operator/=(std::int64_t divisor);

    void addHours(std::int64_t hours);
    void addMinutes(std::int64_t minutes);
    void addSeconds(std::int64_t seconds);
    void addMilliseconds(std::int64_t milliseconds);

    // Calendar forms. gmtOffsetSeconds is the GMT offset of the clock in
    // seconds, as the starts store it: it is added to UTC (3600 gives the
    // calendar time one hour ahead of UTC, -13500 the time 3 h 45 min
    // behind); sub-second parts are dropped.
    std::tm toTm(int gmtOffsetSeconds = 0) const;
    static HighPrecisionTime fromTm(const std::tm& calendar, int gmtOffsetSeconds = 0);
    // A calendar time in the process's local time zone (TZ); daylight saving
    // is looked up, whatever tm_isdst says.
    static HighPrecisionTime fromLocalTm(const std::tm& local);

    // Serial date in days since 1899-12-30 00:00 UTC, the date form of the
    // result files and of the date controls. Before that day the integer
    // part counts the days back and the fraction is the time of that day
    // (-1.25 is 1899-12-29 06:00).
    static HighPrecisionTime convertDateTime(double serialDate);
    static double convertDateTime(const HighPrecisionTime& time);

    // The recorders' date: seconds since 1989-12-31 23:00:00 UTC, with the
    // sub-second part given in nanoseconds. Computed in 64 bits.
    static HighPrecisionTime fromBrasqueTimestamp(int deviceSeconds, unsigned subSecondNs);
    static constexpr std::int64_t s_brasque_epoch = 631148400;

    // "YYYY-MM-DD hh:mm:ss" followed by '.' and `digits` sub-second digits
    // (0 to 9) when digits > 0, on the clock of GMT offset gmtOffsetSeconds
    // (seconds, as for toTm): date, hours, minutes and seconds all follow it.
    std::string getDateTime(int gmtOffsetSeconds = 0, std::uint8_t digits = 3) const;
    std::string getDate(int gmtOffsetSeconds = 0) const;   // "YYYY-MM-DD"
    std::string getHour(int gmtOffsetSeconds = 0) const;   // "hh"
    std::string getMinute(int gmtOffsetSeconds = 0) const; // "mm"
    std::string getSecond(std::uint8_t digits = 3) const;  // "ss.fff", in UTC
    // A duration as "[-][Nd ]hh:mm:ss.fffffffff".
    std::string getRelativeTime() const;

private:
    std::int64_t m_ns = 0;
};

inline constexpr HighPrecisionTime HighPrecisionTime::s_day =
    HighPrecisionTime::fromNanoseconds(86'400'000'000'000);
inline constexpr HighPrecisionTime HighPrecisionTime::s_second =
    HighPrecisionTime::fromNanoseconds(1'000'000'000);
inline constexpr HighPrecisionTime HighPrecisionTime::s_tenth =
    HighPrecisionTime::fromNanoseconds(100'000'000);
inline constexpr HighPrecisionTime HighPrecisionTime::s_hundredth =
    HighPrecisionTime::fromNanoseconds(10'000'000);
inline constexpr HighPrecisionTime HighPrecisionTime::s_millisecond =
    HighPrecisionTime::fromNanoseconds(1'000'000);

inline HighPrecisionTime operator+(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    return HighPrecisionTime::fromNanoseconds(a.toNanoseconds() + b.toNanoseconds());
}
inline HighPrecisionTime operator-(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    return HighPrecisionTime::fromNanoseconds(a.toNanoseconds() - b.toNanoseconds());
}
inline HighPrecisionTime operator-(const HighPrecisionTime& a) {
    return HighPrecisionTime::fromNanoseconds(-a.toNanoseconds());
}
inline HighPrecisionTime operator*(const HighPrecisionTime& a, std::int64_t factor) {
    return HighPrecisionTime::fromNanoseconds(a.toNanoseconds() * factor);
}
inline HighPrecisionTime operator*(std::int64_t factor, const HighPrecisionTime& a) {
    return a * factor;
}
// Truncating division of the count by an integer; throws std::domain_error on zero.
HighPrecisionTime operator/(const HighPrecisionTime& a, std::int64_t divisor);
// How many whole times b fits in a (truncated towards zero); throws
// std::domain_error when b is zero.
std::int64_t operator/(const HighPrecisionTime& a, const HighPrecisionTime& b);
// The quotient of a / b and the remainder (of the sign of a).
std::pair<std::int64_t, HighPrecisionTime> div(const HighPrecisionTime& a,
                                               const HighPrecisionTime& b);
HighPrecisionTime absDiff(const HighPrecisionTime& a, const HighPrecisionTime& b);

inline bool operator==(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    return a.toNanoseconds() == b.toNanoseconds();
}
inline auto operator<=>(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    return a.toNanoseconds() <=> b.toNanoseconds();
}
