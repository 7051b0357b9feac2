/*
 * Runs curvesFromStack over tables of small stacks and checks the rows of ascending and descending
 * values that come out for both polarities. A StackCase is handed on by curvesOf; CurveLayout
 * compares the result row by row with expected rows, and CurveBounds expects no rows at all where
 * a window would lead outside the stack. CurveQuotient cuts the stack down to two samples, so that
 * a single division and its error can be followed through zero, infinite, NaN and very large
 * input. Where NaN can be the right answer, the comparison goes through expectSame.
 */
#include "projectstore/project/objects/StackCurves.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double s_inf = std::numeric_limits<double>::infinity();
// NaN equals nothing, itself included, so as an expected value it has to go through expectSame.
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

// A stack and how its curves are read.
struct StackCase {
    // Ends up as the last part of the test's name, so it must be unique within its suite and made
    // of letters, digits or underscores; GoogleTest rejects a duplicate or a name with spaces.
    std::string name;
    std::vector<double> values;
    std::vector<double> errors;
    // The full period T in samples. The negative polarity is read T / 2 after the positive one
    // and, where the injection type has a descending part, that part T / 4 after the ascending
    // one.
    std::uint64_t period;
    InjectionType type;
    // Window boundaries as sample offsets, the upper one excluded. {1, 2} asks for the single row
    // k = 1, and a single boundary makes no window and so no row.
    std::vector<std::uint64_t> tm;
    // The cases fill a level by position, the voltage first and its error second: {4, 3} is a
    // voltage of 4 with an error of 3.
    PolarizationLevel positive;
    PolarizationLevel negative;
};

std::vector<Project_Curve_t> curvesOf(const StackCase& c) {
    // Values and errors are vectors of the same type, as are the two levels, so a swap by position
    // would still compile; naming the fields rules it out.
    return curvesFromStack({.values = c.values,
                            .errors = c.errors,
                            .period = c.period,
                            .injectionType = c.type,
                            .tm = c.tm,
                            .positive = c.positive,
                            .negative = c.negative});
}

// Equal, or both NaN.
void expectSame(double actual, double expected, const char* what) {
    // EXPECT_DOUBLE_EQ would fail for NaN against NaN. It does accept two infinities of the same
    // sign, so these need no branch of their own.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected) << what;
}

// Has to return void, because ASSERT_EQ leaves the function with a plain return. That return also
// keeps the loop from indexing rows that are not there when the sizes differ.
void expectRows(const std::vector<Project_Curve_t>& actual,
                const std::vector<Project_Curve_t>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // Names the row in a failure message, which otherwise tells only the field.
        SCOPED_TRACE("row " + std::to_string(k));
        expectSame(actual[k].pos_asc, expected[k].pos_asc, "pos_asc");
        expectSame(actual[k].stderr_pos_asc, expected[k].stderr_pos_asc, "stderr_pos_asc");
        expectSame(actual[k].pos_desc, expected[k].pos_desc, "pos_desc");
        expectSame(actual[k].stderr_pos_desc, expected[k].stderr_pos_desc, "stderr_pos_desc");
        expectSame(actual[k].neg_asc, expected[k].neg_asc, "neg_asc");
        expectSame(actual[k].stderr_neg_asc, expected[k].stderr_neg_asc, "stderr_neg_asc");
        expectSame(actual[k].neg_desc, expected[k].neg_desc, "neg_desc");
        expectSame(actual[k].stderr_neg_desc, expected[k].stderr_neg_desc, "stderr_neg_desc");
    }
}

struct LayoutCase {
    StackCase stack;
    // The rows expected, in order. Fields that a case leaves out take the defaults of
    // Project_Curve_t and are compared like the others, so a factor 2 case also checks what its
    // descending fields are left at.
    std::vector<Project_Curve_t> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.stack.name;
}

class CurveLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(CurveLayout, ReadsEachSampleAtItsOffsets) {
    // FactorTwo, row 0: sample 0 gives 1 - 2 / 4 = 0.5 with error 0.5 / 4 = 0.125, and sample 2
    // gives 1 - 6 / 8 = 0.25 with error 1.5 / 8 = 0.1875. FactorFour, row 0, reads samples 0, 2, 4
    // and 6: 1 - 1 / 8 = 0.875, 3 / 8 = 0.375, 1 - 5 / 16 = 0.6875 and 7 / 16 = 0.4375.
    expectRows(curvesOf(GetParam().stack), GetParam().rows);
}

// Factor 2 (T = 4, H = 2): positive at k, negative at k + 2, no descending
// part. Factor 4 (T = 8, H = 4, D = 2): descending at k + 2 and k + 6.
// Ascending values are 1 - V / Vp, descending ones V / Vp; with no voltage
// error the error is E / |Vp|.
INSTANTIATE_TEST_SUITE_P(
    Stacks, CurveLayout,
    testing::Values(
        LayoutCase{
            {"FactorTwo",
             {2, 4, -6, -8},
             {0.5, 1, 1.5, 2},
             4,
             InjectionType::RhoOnly,
             {0, 2},
             {4, 0},
             {-8, 0}},
            {{.pos_asc = 0.5, .stderr_pos_asc = 0.125, .neg_asc = 0.25, .stderr_neg_asc = 0.1875},
             {.pos_asc = 0, .stderr_pos_asc = 0.25, .neg_asc = 0, .stderr_neg_asc = 0.25}}},
        // |a| sqrt(E²/V² + (σ/Vp)²) = 0.5 sqrt(0.25/4 + 9/16) = sqrt(2.5) / 4.
        LayoutCase{{"FactorTwoWithVoltageError",
                    {2, 4, -6, -8},
                    {0.5, 1, 1.5, 2},
                    4,
                    InjectionType::RhoOnly,
                    {0, 1},
                    {4, 3},
                    {-8, 0}},
                   {{.pos_asc = 0.5,
                     .stderr_pos_asc = std::sqrt(2.5) / 4,
                     .neg_asc = 0.25,
                     .stderr_neg_asc = 0.1875}}},
        LayoutCase{{"FactorFour",
                    {1, 2, 3, 4, -5, -6, -7, -8},
                    {2, 2, 2, 2, 2, 2, 2, 2},
                    8,
                    InjectionType::RhoAndIP,
                    {0, 2},
                    {8, 0},
                    {-16, 0}},
                   {{0.875, 0.25, 0.375, 0.25, 0.6875, 0.125, 0.4375, 0.125},
                    {0.75, 0.25, 0.5, 0.25, 0.625, 0.125, 0.5, 0.125}}},
        // Two windows: rows follow on from window to window.
        LayoutCase{
            {"TwoWindows",
             {2, 4, -6, -8},
             {0.5, 1, 1.5, 2},
             4,
             InjectionType::RhoOnly,
             {0, 1, 2},
             {4, 0},
             {-8, 0}},
            {{.pos_asc = 0.5, .stderr_pos_asc = 0.125, .neg_asc = 0.25, .stderr_neg_asc = 0.1875},
             {.pos_asc = 0, .stderr_pos_asc = 0.25, .neg_asc = 0, .stderr_neg_asc = 0.25}}},
        // Rows from the first to the last boundary: 2; the window 2 -> 1
        // fills nothing, and the last window finds every row filled.
        LayoutCase{
            {"BoundariesThatFallBack",
             {2, 4, -6, -8},
             {0.5, 1, 1.5, 2},
             4,
             InjectionType::RhoOnly,
             {0, 2, 1, 2},
             {4, 0},
             {-8, 0}},
            {{.pos_asc = 0.5, .stderr_pos_asc = 0.125, .neg_asc = 0.25, .stderr_neg_asc = 0.1875},
             {.pos_asc = 0, .stderr_pos_asc = 0.25, .neg_asc = 0, .stderr_neg_asc = 0.25}}},
        LayoutCase{{"MDelayAlone",
                    {2, 4, -6, -8},
                    {0.5, 1, 1.5, 2},
                    4,
                    InjectionType::RhoOnly,
                    {1},
                    {4, 0},
                    {-8, 0}},
                   {}},
        LayoutCase{{"UndefinedInjection",
                    {2, 4, -6, -8},
                    {0.5, 1, 1.5, 2},
                    4,
                    InjectionType::Undefined,
                    {0, 2},
                    {4, 0},
                    {-8, 0}},
                   {}},
        // The last read of window [0, 2) is sample 1 + 2 = 3, the last one.
        LayoutCase{{"WindowsEndWithTheStack",
                    {2, 4, -6, -8},
                    {0.5, 1, 1.5, 2},
                    4,
                    InjectionType::RhoOnly,
                    {1, 2},
                    {4, 0},
                    {-8, 0}},
                   {{.pos_asc = 0, .stderr_pos_asc = 0.25, .neg_asc = 0, .stderr_neg_asc = 0.25}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.stack.name; });

class CurveBounds : public testing::TestWithParam<StackCase> {};

TEST_P(CurveBounds, ComputesNoCurveThatWouldBeReadOutsideTheStack) {
    // Expects an empty list, neither the rows that would still fit nor an exception.
    // WindowOneSamplePastTheStack has two good rows, k = 0 and 1, and still gets none because of k
    // = 2.
    EXPECT_TRUE(curvesOf(GetParam()).empty());
}

// Four samples are exactly one period of T = 4, so the window [0, 2) just fits, its last read
// being sample 3. Any boundary or period beyond that leaves the stack.
const std::vector<double> s_four_values{2, 4, -6, -8};
const std::vector<double> s_four_errors{0.5, 1, 1.5, 2};

// The extreme cases are there for the index arithmetic. With the largest boundary the last row is
// k = 2^64 - 2, and adding T / 2 = 2 wraps round to 0, which looks like a valid sample. 2^63 does
// not fit a signed 64-bit integer, and for the boundaries {2, 0} the unsigned difference 0 - 2 is
// huge instead of negative.
INSTANTIATE_TEST_SUITE_P(
    Stacks, CurveBounds,
    testing::Values(
        // k = 2 would read the negative polarity at sample 4.
        StackCase{"WindowOneSamplePastTheStack",
                  s_four_values,
                  s_four_errors,
                  4,
                  InjectionType::RhoOnly,
                  {0, 3},
                  {4, 0},
                  {-8, 0}},
        // The descending negative part of k = 1 is sample 1 + 4 + 2 = 7.
        StackCase{"DescendingPartPastTheStack",
                  {1, 2, 3, 4, -5, -6, -7},
                  {2, 2, 2, 2, 2, 2, 2},
                  8,
                  InjectionType::RhoAndIP,
                  {0, 2},
                  {8, 0},
                  {-16, 0}},
        StackCase{"ErrorsShorterThanValues",
                  s_four_values,
                  {0.5, 1, 1.5},
                  4,
                  InjectionType::RhoOnly,
                  {0, 2},
                  {4, 0},
                  {-8, 0}},
        StackCase{"LastBoundaryBeforeTheFirst",
                  s_four_values,
                  s_four_errors,
                  4,
                  InjectionType::RhoOnly,
                  {2, 0},
                  {4, 0},
                  {-8, 0}},
        StackCase{"HugeBoundary",
                  s_four_values,
                  s_four_errors,
                  4,
                  InjectionType::RhoOnly,
                  {0, std::uint64_t{1} << 63},
                  {4, 0},
                  {-8, 0}},
        StackCase{"LargestBoundaries",
                  s_four_values,
                  s_four_errors,
                  4,
                  InjectionType::RhoOnly,
                  {0, std::numeric_limits<std::uint64_t>::max()},
                  {4, 0},
                  {-8, 0}},
        StackCase{"PeriodLongerThanTheStack",
                  s_four_values,
                  s_four_errors,
                  100,
                  InjectionType::RhoOnly,
                  {0, 1},
                  {4, 0},
                  {-8, 0}},
        StackCase{"LargestPeriod",
                  s_four_values,
                  s_four_errors,
                  std::numeric_limits<std::uint64_t>::max(),
                  InjectionType::RhoAndIP,
                  {0, 1},
                  {4, 0},
                  {-8, 0}},
        StackCase{"NoStack", {}, {}, 4, InjectionType::RhoOnly, {0, 1}, {4, 0}, {-8, 0}}),
    [](const testing::TestParamInfo<StackCase>& info) { return info.param.name; });

// One positive sample v with error e against a positive voltage of error σ:
// the first row's positive ascending value 1 - v / Vp and its error.
struct QuotientCase {
    std::string name;
    double value;
    double error;
    // The positive level, by position: voltage, then its error σ. The negative level is fixed in
    // firstRow.
    PolarizationLevel level;
    double expectedValue;
    double expectedError;
};

void PrintTo(const QuotientCase& c, std::ostream* os) {
    *os << c.name;
}

Project_Curve_t firstRow(const QuotientCase& c) {
    // T = 2: the negative polarity reads sample 1, an ordinary one.
    const StackCase stack{c.name, {c.value, -4.0}, {c.error, 1.0}, 2, InjectionType::RhoOnly,
                          {0, 1}, c.level,         {-2, 0}};
    // With T = 2 the half period is one sample, so the window [0, 1) gives one row: sample 0 for
    // the positive polarity, sample 1 for the negative one.
    const std::vector<Project_Curve_t> rows = curvesOf(stack);
    // at() throws when no curve was computed, so the test fails cleanly instead of reading from an
    // empty vector.
    return rows.at(0);
}

class CurveQuotient : public testing::TestWithParam<QuotientCase> {};

TEST_P(CurveQuotient, IsTheQuotientAndItsErrorOrMarkedAsNotComputed) {
    const QuotientCase& c = GetParam();
    const Project_Curve_t row = firstRow(c);
    expectSame(row.pos_asc, c.expectedValue, "value");
    expectSame(row.stderr_pos_asc, c.expectedError, "error");
    // The other polarity is computed whatever happens to this one.
    EXPECT_DOUBLE_EQ(row.neg_asc, -1.0);
    // Sample 1 is -4 against a level of -2 without error: 1 - 2 = -1, and the error is 1 / |-2| =
    // 0.5.
    EXPECT_DOUBLE_EQ(row.stderr_neg_asc, 0.5);
}

// The textbook form |a| sqrt(E²/V² + (σ/Vp)²) with a = V / Vp.
double plainError(double value, double error, const PolarizationLevel& level) {
    // Holds for ordinary input only: it divides by the square of the value, so the value must not
    // be 0, and squares around 1e200 overflow to infinity. The cases beyond that state their
    // expected error as a number.
    const double a = value / level.voltage;
    const double r = (level.error / level.voltage) * (level.error / level.voltage);
    return std::abs(a) * std::sqrt(error * error / (value * value) + r);
}

// Builds a case whose expected numbers are worked out here from the input, independently of
// curvesFromStack, so new ordinary values can be added without computing anything by hand.
QuotientCase ordinary(std::string name, double value, double error, PolarizationLevel level) {
    return {std::move(name),
            value,
            error,
            level,
            1.0 - value / level.voltage,
            plainError(value, error, level)};
}

// Two outcomes with NaN are kept apart. A NaN that comes in with the value gives a NaN error,
// while a voltage that cannot divide gives NaN with an infinite error. The subnormal voltage
// 1e-310 belongs to the second kind, as 1 / 1e-310 is beyond the range of a double; an infinite
// voltage does not, as 3 / inf is 0 and the result 1. ValueEqualsVoltage has the error hypot(0.3,
// 0.4) / 2 = 0.25.
INSTANTIATE_TEST_SUITE_P(
    Values, CurveQuotient,
    testing::Values(
        // Ordinary values: the same as the textbook form.
        ordinary("Ordinary", 0.37, 0.011, {1.9, 0.023}),
        ordinary("NegativeValue", -12.5, 0.4, {180.0, 2.5}),
        ordinary("NegativeVoltage", 3.25, 0.07, {-41.0, 0.9}),
        ordinary("SmallValue", 1e-9, 3e-11, {2.0e-3, 1e-5}),
        ordinary("LargeVoltage", 5.0e4, 12.0, {7.5e5, 300.0}),
        // A value equal to the voltage: exactly 0, error hypot(e, σ) / Vp.
        QuotientCase{"ValueEqualsVoltage", 2.0, 0.3, {2.0, 0.4}, 0.0, 0.25},
        // Where the textbook form divides by V = 0 (NaN or inf), the
        // quotient's error is E / |Vp|.
        QuotientCase{"ZeroValue", 0.0, 0.5, {2.0, 1.0}, 1.0, 0.25},
        QuotientCase{"ZeroValueWithoutError", 0.0, 0.0, {2.0, 1.0}, 1.0, 0.0},
        QuotientCase{"NegativeZeroValue", -0.0, 0.5, {-2.0, 1.0}, 1.0, 0.25},
        // E² / V² is inf / inf in the textbook form.
        QuotientCase{"HugeValueAndError", 1e200, 1e200, {1.0, 0.0}, 1.0 - 1e200, 1e200},
        QuotientCase{"InfiniteValue", s_inf, 1.0, {2.0, 1.0}, -s_inf, s_inf},
        QuotientCase{"InfiniteError", 1.0, s_inf, {2.0, 1.0}, 0.5, s_inf},
        QuotientCase{"InfiniteVoltage", 3.0, 0.5, {s_inf, 1.0}, 1.0, 0.0},
        QuotientCase{"NaNValue", s_nan, 0.5, {2.0, 1.0}, s_nan, s_nan},
        QuotientCase{"NaNVoltageError", 1.0, 0.5, {2.0, s_nan}, 0.5, s_nan},
        // A voltage that divides nothing: NaN, marked by an infinite error.
        QuotientCase{"ZeroVoltage", 1.0, 0.5, {0.0, 1.0}, s_nan, s_inf},
        QuotientCase{"NegativeZeroVoltage", 1.0, 0.5, {-0.0, 1.0}, s_nan, s_inf},
        QuotientCase{"SubnormalVoltage", 1.0, 0.5, {1e-310, 1.0}, s_nan, s_inf},
        QuotientCase{"NaNVoltage", 1.0, 0.5, {s_nan, 1.0}, s_nan, s_inf},
        QuotientCase{"ZeroValueOverZeroVoltage", 0.0, 0.0, {0.0, 0.0}, s_nan, s_inf}),
    [](const testing::TestParamInfo<QuotientCase>& info) { return info.param.name; });

} // namespace
