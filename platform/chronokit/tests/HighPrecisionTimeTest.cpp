/*
 * Checks the integer arithmetic of HighPrecisionTime: construction and its range limits, splitting
 * into seconds and nanoseconds, division, scaling, comparison and the text of durations. Expected
 * values are mostly exact nanosecond counts, built with ns() and compared for equality, so an
 * error of a single nanosecond fails. Two rounding rules meet here and must not be mixed up:
 * get_timestamp() rounds down, while toMiliseconds() and the divisions truncate towards zero.
 */
#include "platform/chronokit/HighPrecisionTime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using HPT = HighPrecisionTime;

// Sets the count directly, without the rounding and range checks of the public constructors, so
// that expected values do not depend on them.
HPT ns(std::int64_t count) {
    return HPT::fromNanoseconds(count);
}

TEST(HighPrecisionTimeTest, ConstantsHaveTheirDurations) {
    EXPECT_EQ(HPT::s_day.toNanoseconds(), 86'400'000'000'000);
    EXPECT_EQ(HPT::s_second.toNanoseconds(), 1'000'000'000);
    EXPECT_EQ(HPT::s_tenth.toNanoseconds(), 100'000'000);
    EXPECT_EQ(HPT::s_hundredth.toNanoseconds(), 10'000'000);
    EXPECT_EQ(HPT::s_millisecond.toNanoseconds(), 1'000'000);
    EXPECT_EQ(HPT().toNanoseconds(), 0);
}

// The first two fields are the constructor's input, total is the resulting count, and the last
// three are what the getters must return.
struct SplitCase {
    std::int64_t seconds;
    std::int64_t nanoseconds;
    std::int64_t total;
    std::int64_t timestamp;
    int nanosecondPart;
    int millisecondPart;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SecondsAndNanosecondsRoundTrip) {
    const SplitCase& c = GetParam();
    const HPT t(c.seconds, c.nanoseconds);
    EXPECT_EQ(t.toNanoseconds(), c.total);
    EXPECT_EQ(t.get_timestamp(), c.timestamp);
    EXPECT_EQ(t.get_nanoseconds(), c.nanosecondPart);
    EXPECT_EQ(t.get_milliseconds(), c.millisecondPart);
    // The split parts are already normalised, so building from them must give the same instant
    // even where the input was not, as with 5 s and 1,500,000,000 ns.
    EXPECT_EQ(HPT(t.get_timestamp(), t.get_nanoseconds()), t);
}

// For a count of -1 the timestamp is -1 and the nanoseconds 999,999,999, since -1,000,000,000 +
// 999,999,999 = -1. Milliseconds are cut from the nanoseconds, so 999,999,999 gives 999 and never
// 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitTest,
    ::testing::Values(SplitCase{1'700'000'000, 999'999'999, 1'700'000'000'999'999'999,
                                1'700'000'000, 999'999'999, 999},
                      SplitCase{0, 0, 0, 0, 0, 0},
                      SplitCase{0, 10'000'000, 10'000'000, 0, 10'000'000, 10},
                      // Nanoseconds beyond a second are carried.
                      SplitCase{5, 1'500'000'000, 6'500'000'000, 6, 500'000'000, 500},
                      // Before the epoch the timestamp rounds down, the nanoseconds stay positive.
                      SplitCase{-1, 250'000'000, -750'000'000, -1, 250'000'000, 250},
                      SplitCase{0, -1, -1, -1, 999'999'999, 999},
                      SplitCase{4'102'444'800, 1, 4'102'444'800'000'000'001, 4'102'444'800, 1, 0}));

TEST(HighPrecisionTimeTest, ConstructionOutsideSixtyFourBitsThrows) {
    EXPECT_THROW(HPT(9'300'000'000, 0), std::out_of_range);
    // The largest 64-bit count is 9,223,372,036,854,775,807; this pair lies one nanosecond above
    // it and the next one exactly on it.
    EXPECT_THROW(HPT(9'223'372'036, 854'775'808), std::out_of_range);
    EXPECT_NO_THROW(HPT(9'223'372'036, 854'775'807));
    EXPECT_THROW(HPT(1e19), std::out_of_range);
    EXPECT_THROW(HPT(std::nan("")), std::out_of_range);
    EXPECT_THROW(HPT{std::numeric_limits<double>::infinity()}, std::out_of_range);
}

TEST(HighPrecisionTimeTest, DoubleSecondsRoundToTheNearestNanosecond) {
    EXPECT_EQ(HPT(0.5).toNanoseconds(), 500'000'000);
    EXPECT_EQ(HPT(-0.25).toNanoseconds(), -250'000'000);
    EXPECT_EQ(HPT(1e-9).toNanoseconds(), 1);
    // 1.4 ns goes down and 1.6 ns goes up; plain truncation would give 1 for both.
    EXPECT_EQ(HPT(0.0000000014).toNanoseconds(), 1);
    EXPECT_EQ(HPT(0.0000000016).toNanoseconds(), 2);
    EXPECT_DOUBLE_EQ(HPT(1234.5).toSeconds(), 1234.5);
}

// Seconds are the double nearest the nanosecond count: k milliseconds give
// exactly the double nearest k / 1000 (a product with 1e-9 is one unit in
// the last place off for 0.3 s and many others).
TEST(HighPrecisionTimeTest, SecondsAreTheNearestDouble) {
    // EXPECT_EQ is deliberate in this test: EXPECT_DOUBLE_EQ accepts a few units in the last place
    // and would let the very error through that is looked for.
    EXPECT_EQ(ns(300'000'000).toSeconds(), 0.3);
    EXPECT_EQ(ns(-300'000'000).toSeconds(), -0.3);
    EXPECT_EQ(ns(1).toSeconds(), 1e-9);
    EXPECT_EQ(ns(86'400'000'000'123).toSeconds(), 86400.000000123);
    for (std::int64_t k = -20000; k <= 20000; ++k)
        ASSERT_EQ(ns(k * 1'000'000).toSeconds(), static_cast<double>(k) / 1000.0) << k << " ms";
}

TEST(HighPrecisionTimeTest, ConversionsTruncateTowardsZero) {
    EXPECT_EQ(ns(1'999'999).toMiliseconds(), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(ns(-1'999'999).toMiliseconds(), -1);
    EXPECT_EQ(ns(123).toNanoseconds(), 123);
}

// The expected remainder has the sign of the dividend, whatever the sign of the divisor.
struct DivisionCase {
    std::int64_t dividend;
    std::int64_t divisor;
    std::int64_t quotient;
    std::int64_t remainder;
};

class DivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionTest, QuotientTruncatesAndRemainderKeepsTheSign) {
    const DivisionCase& c = GetParam();
    EXPECT_EQ(ns(c.dividend) / ns(c.divisor), c.quotient);
    const auto [q, r] = div(ns(c.dividend), ns(c.divisor));
    EXPECT_EQ(q, c.quotient);
    EXPECT_EQ(r.toNanoseconds(), c.remainder);
    // Ties the two results together: for -7 and 2, -3 * 2 + -1 = -7. A floored quotient of -4
    // would need the remainder 1 instead.
    EXPECT_EQ(q * c.divisor + r.toNanoseconds(), c.dividend);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DivisionTest,
    ::testing::Values(DivisionCase{1'000'000'000, 1'000'000, 1000, 0},          // 1 s / 1 ms
                      DivisionCase{999'000'000, 1'000'000'000, 0, 999'000'000}, // 999 ms / 1 s
                      DivisionCase{7, 2, 3, 1}, DivisionCase{-7, 2, -3, -1},
                      DivisionCase{7, -2, -3, 1}, DivisionCase{-7, -2, 3, -1},
                      // One hour at 1 kHz: the sample count of a duration.
                      DivisionCase{3'600'000'000'000, 1'000'000, 3'600'000, 0}));

TEST(HighPrecisionTimeTest, DivisionByZeroThrowsInsteadOfTrapping) {
    EXPECT_THROW(HPT::s_second / HPT(), std::domain_error);
    EXPECT_THROW(div(HPT::s_second, HPT()), std::domain_error);
    EXPECT_THROW(HPT::s_second / std::int64_t{0}, std::domain_error);
    // The true quotient is 2^63, one more than a signed 64-bit integer can hold, so this division
    // needs a check besides the one for zero.
    EXPECT_THROW(ns(std::numeric_limits<std::int64_t>::min()) / ns(-1), std::out_of_range);
}

TEST(HighPrecisionTimeTest, ScalingByIntegersIsExact) {
    EXPECT_EQ(HPT::s_millisecond * 250, ns(250'000'000));
    EXPECT_EQ(3 * HPT::s_tenth, ns(300'000'000));
    EXPECT_EQ(HPT::s_second / std::int64_t{3}, ns(333'333'333));
    EXPECT_EQ(ns(-10) / std::int64_t{3}, ns(-3));
    HPT t = HPT::s_second;
    t *= 4;
    t /= 8;
    EXPECT_EQ(t, ns(500'000'000));
}

// 100 s + 0.1 s - 0.01 s is 100.09 s. The comparisons are written out under EXPECT_TRUE so that
// each operator is itself exercised.
TEST(HighPrecisionTimeTest, ArithmeticAndComparison) {
    HPT t(100, 0);
    t += HPT::s_tenth;
    t -= HPT::s_hundredth;
    EXPECT_EQ(t, ns(100'090'000'000));
    EXPECT_EQ(t - HPT(100, 0), ns(90'000'000));
    EXPECT_EQ(-t, ns(-100'090'000'000));
    EXPECT_TRUE(HPT::s_tenth < HPT::s_second);
    EXPECT_TRUE(HPT::s_tenth <= HPT::s_tenth);
    EXPECT_TRUE(HPT::s_second > HPT::s_tenth);
    EXPECT_TRUE(HPT::s_second != HPT::s_tenth);
    EXPECT_FALSE(ns(1) == ns(2));
    // Both argument orders are tried, as the difference must not turn negative.
    EXPECT_EQ(absDiff(ns(3), ns(10)), ns(7));
    EXPECT_EQ(absDiff(ns(10), ns(3)), ns(7));
}

TEST(HighPrecisionTimeTest, IsEqualIncludesTheTolerance) {
    const HPT a(10, 0);
    EXPECT_TRUE(a.isEqual(a + HPT::s_millisecond, HPT::s_millisecond));
    EXPECT_TRUE(a.isEqual(a - HPT::s_millisecond, HPT::s_millisecond));
    // One nanosecond beyond the tolerance is already unequal; a difference of exactly the
    // tolerance still counts as equal.
    EXPECT_FALSE(a.isEqual(a + HPT::s_millisecond + ns(1), HPT::s_millisecond));
    EXPECT_TRUE(a.isEqual(a, HPT()));
}

TEST(HighPrecisionTimeTest, AddFunctionsShiftInPlace) {
    HPT t;
    t.addHours(2);
    t.addMinutes(-30);
    t.addSeconds(15);
    t.addMilliseconds(-250);
    // The whole seconds come to 7,200 - 1,800 + 15 = 5,415. The LL suffix makes the product
    // 64-bit; in int it would overflow.
    EXPECT_EQ(t, ns((2 * 3600 - 30 * 60 + 15) * 1'000'000'000LL - 250'000'000));
}

TEST(HighPrecisionTimeTest, RelativeTimeText) {
    EXPECT_EQ(HPT().getRelativeTime(), "00:00:00.000000000");
    // 90,061 s is one day of 86,400 s plus 3,661 s, or 01:01:01. The day part appears only when
    // there is a whole day.
    EXPECT_EQ(ns(90'061'000'000'001).getRelativeTime(), "1d 01:01:01.000000001");
    // The sign stands once in front and the fields show the magnitude.
    EXPECT_EQ(ns(-1'500'000'000).getRelativeTime(), "-00:00:01.500000000");
}

} // namespace
