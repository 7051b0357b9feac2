/*
 * Holds the statistics of sample ranges, of per-stack values and of differences against three
 * independent sources: a brute-force model in the namespace reference, results worked out by hand,
 * and numpy. The model comparisons demand equal values without a tolerance, so the model has to
 * add in the same order and with the same expressions as the functions under test. The statistics
 * get the raw values and the model the finite ones, which also checks that non-finite values are
 * dropped. The quantile bounds are the exception: there both sides see every value. Random inputs
 * come from fixed seeds.
 */
#include "signalcore/processing/Statistics.h"

#include "testsupport/ExternalProgram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;

const double s_nan = std::numeric_limits<double>::quiet_NaN();
const double s_inf = std::numeric_limits<double>::infinity();
const double s_max = std::numeric_limits<double>::max();
const double s_denormal = std::numeric_limits<double>::denorm_min();

// The four type values worth telling apart: 7 stands for every value
// outside the named ones.
const std::vector<StatisticFunctionType> s_types = {
    StatisticFunctionType::Average, StatisticFunctionType::Median,
    StatisticFunctionType::AverageMidQuantile, StatisticFunctionType{7}};

// The number is printed because a value such as 7 has no enumerator name.
std::string typeName(StatisticFunctionType type) {
    return "type " + std::to_string(static_cast<int>(type));
}

// A brute-force model of the statistics: full sorts, explicit loops over
// band positions, sums in the order the values come.
namespace reference {

// Ascending, every NaN after every number.
Values sorted(Values values) {
    // A plain less-than is not a valid ordering once NaN is present, and std::sort would then have
    // undefined behaviour. Here all NaNs are equivalent and follow every number: 2, NaN, 1 becomes
    // 1, 2, NaN.
    std::sort(values.begin(), values.end(), [](double a, double b) {
        if (std::isnan(a)) {
            return false;
        }
        return std::isnan(b) || a < b;
    });
    return values;
}

// No values give 0.0 / 0.0, that is NaN, and the scalar mean is expected to do just that. The
// functions that return an error as well give zeros instead.
double mean(const Values& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

ValueAndError meanAndDeviation(const Values& values) {
    if (values.empty()) {
        return {0.0, 0.0};
    }
    double sum = 0.0;
    double squares = 0.0;
    for (const double value : values) {
        sum += value;
        squares += value * value;
    }
    const double n = static_cast<double>(values.size());
    // Rounding can push the difference slightly below zero, and fabs keeps the square root from
    // turning that into NaN. For 4, 1, 3, 2 it is 30 / 4 - 2.5 * 2.5 = 1.25. An algebraically
    // equal formula could round differently and break the exact comparison.
    return {sum / n, std::sqrt(std::fabs(squares / n - (sum / n) * (sum / n)))};
}

// The absolute deviations from `centre`, at position n / 2 in order.
double deviationAtHalf(const Values& values, double centre) {
    // Needs at least one value, as position 0 of an empty result would be read; the callers handle
    // the empty case first. An even count takes the upper middle: 4, 1, 3, 2 around 2.5 gives 0.5,
    // 0.5, 1.5, 1.5 and hence 1.5.
    Values deviations;
    for (const double value : values) {
        deviations.push_back(std::fabs(value - centre));
    }
    return sorted(deviations)[values.size() / 2];
}

double median(const Values& values) {
    const std::size_t n = values.size();
    if (n == 0) {
        return 0.0;
    }
    const Values s = sorted(values);
    // The two middle values are added before they are halved, so two values of s_max give
    // infinity, and the statistics must agree with that.
    return n % 2 == 1 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) * 0.5;
}

// The largest p with p * 2D <= numerator * n, found by counting up.
std::uint64_t position(std::uint64_t numerator, std::uint64_t n, std::uint64_t denominator) {
    // For D = 8 and K = 3 the numerators are 2 and 14, so the positions are n / 8 and 7n / 8
    // rounded down. Sixteen values give 2 and 14, a hundred give 12 and 87.
    std::uint64_t p = 0;
    while ((p + 1) * 2 * denominator <= numerator * n) {
        ++p;
    }
    return p;
}

// Must be asked before d - 2 * k is computed, which would wrap round in unsigned arithmetic when
// 2K is greater than D. With D = 8 the band starts to apply at eight values.
bool usesBand(std::uint64_t n, std::uint64_t d, std::uint64_t k) {
    return d != 0 && 2 * k <= d && n >= d;
}

// The values of the mid-quantile band in ascending order, or all of them,
// in the order given, when the band is not used.
Values band(const Values& values, std::uint64_t d, std::uint64_t k) {
    const std::uint64_t n = values.size();
    if (!usesBand(n, d, k)) {
        // Keeping the given order matters, since the caller sums these values and a sorted copy
        // could round differently.
        return values;
    }
    const Values ascending = sorted(values);
    Values kept;
    // The upper position is excluded: eight values keep positions 1 to 6. With 2K = D the range
    // runs from 0 to n, so every value stays but in ascending order. With K = 0 both ends coincide
    // and nothing is kept.
    for (std::uint64_t p = position(d - 2 * k, n, d); p < position(d + 2 * k, n, d); ++p) {
        kept.push_back(ascending[p]);
    }
    return kept;
}

// Only the mean lacks a case for no values, so it gives NaN where the other two give 0.
double scalar(StatisticFunctionType type, const Values& values) {
    switch (type) {
    case StatisticFunctionType::Median:
        return median(values);
    case StatisticFunctionType::AverageMidQuantile:
        return values.empty() ? 0.0 : mean(band(values, 8, 3));
    default:
        return mean(values);
    }
}

ValueAndError withDeviation(StatisticFunctionType type, const Values& values) {
    switch (type) {
    case StatisticFunctionType::Median:
        if (values.empty()) {
            return {0.0, 0.0};
        }
        // The deviations are taken around the averaged median, unlike in overStacks, which takes
        // them around the upper middle value.
        return {median(values), deviationAtHalf(values, median(values))};
    case StatisticFunctionType::AverageMidQuantile:
        return meanAndDeviation(band(values, 8, 3));
    default:
        return meanAndDeviation(values);
    }
}

// Over the per-stack values: `kept` holds the finite ones in stack order.
// The median and the band see them ascending, the mean as they come.
ValueAndError overStacks(StatisticFunctionType type, const Values& kept) {
    const Values ascending = sorted(kept);
    switch (type) {
    case StatisticFunctionType::Median: {
        if (ascending.empty()) {
            return {0.0, 0.0};
        }
        // Over stacks an even count is not averaged: 4, 1, 3, 2 gives 3, with deviations 0, 1, 1,
        // 2 and hence an error of 1.
        const double upperMiddle = ascending[ascending.size() / 2];
        return {upperMiddle, deviationAtHalf(ascending, upperMiddle)};
    }
    case StatisticFunctionType::AverageMidQuantile:
        // With fewer than eight values the band is off and band returns its input as it is, so
        // passing the sorted values makes the sum run in ascending order there too.
        return meanAndDeviation(band(ascending, 8, 3));
    default:
        return meanAndDeviation(kept);
    }
}

// Expects at least one value. There is no minimum count as in usesBand: five values with D = 8 and
// K = 3 give positions 0 and 4. Non-finite values are not dropped, so a bound can be NaN or
// infinite.
ValueAndError bounds(const Values& values, std::uint64_t d, std::uint64_t k) {
    const Values s = sorted(values);
    const std::uint64_t n = s.size();
    if (d == 0 || 2 * k > d) {
        // Without a valid band the bounds are the smallest and the largest value.
        return {s.front(), s.back()};
    }
    // With 2K = D the upper position equals n, one past the end, and is drawn back to the last
    // value.
    return {s[position(d - 2 * k, n, d)], s[std::min(position(d + 2 * k, n, d), n - 1)]};
}

} // namespace reference

// Any NaN counts as equal to any other NaN, and the two zeros are equal as well. Tests that must
// tell those apart compare bitsOf instead.
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void expectSame(double actual, double expected, const std::string& what) {
    EXPECT_TRUE(same(actual, expected)) << what << ": " << actual << " instead of " << expected;
}

void expectSame(const ValueAndError& actual, const ValueAndError& expected,
                const std::string& what) {
    expectSame(actual.first, expected.first, what + " value");
    expectSame(actual.second, expected.second, what + " error");
}

// The values that are finite, in their order: the statistics leave the
// others out.
Values finite(const Values& values) {
    Values kept;
    for (const double value : values) {
        if (std::isfinite(value)) {
            kept.push_back(value);
        }
    }
    return kept;
}

// Every family of every type against the model of the finite values, to
// the bit: the means sum in the order the values come.
void expectAllFamiliesMatch(const Values& values, const std::string& name) {
    // The model gets the filtered values and the functions below the unfiltered ones, so a
    // function that let a NaN or an infinity through would disagree.
    const Values kept = finite(values);
    for (const StatisticFunctionType type : s_types) {
        const std::string what = name + ", " + typeName(type);
        expectSame(makeStatisticFunction(type)(values.cbegin(), values.cend()),
                   reference::scalar(type, kept), what + ", scalar");
        expectSame(makeStatisticWithDeviationFunction(type)(values.cbegin(), values.cend()),
                   reference::withDeviation(type, kept), what + ", over samples");
        // This family takes the whole vector in stack order and not a sorted set, as its mean has
        // to add the values as they come.
        expectSame(makeSetStatisticFunction(type)(values), reference::overStacks(type, kept),
                   what + ", over the stacks");
    }
}

Values randomValues(std::size_t n, bool withTies, std::mt19937_64& random) {
    std::uniform_real_distribution<double> uniform(-100.0, 100.0);
    std::uniform_int_distribution<int> few(-3, 3);
    Values values(n);
    for (double& value : values) {
        // Ties come from just seven whole numbers, -3 to 3, so eight or more values are bound to
        // contain a repeat.
        value = withTies ? few(random) : uniform(random);
    }
    return values;
}

// Lengths up to 40 include the empty range, the lengths below eight, where the band is off, and
// several on either side of a multiple of eight. The expected results are recomputed for each
// input, so nothing depends on the exact numbers a standard library's distributions produce.
TEST(Statistics, EveryTypeAndFamilyMatchesTheModelOnRandomValuesOfEveryLength) {
    std::mt19937_64 random(20240611);
    for (std::size_t n = 0; n <= 40; ++n) {
        for (const bool withTies : {false, true}) {
            const Values values = randomValues(n, withTies, random);
            expectAllFamiliesMatch(values, std::to_string(n) + (withTies ? " tied" : " distinct") +
                                               " values");
        }
    }
}

struct HostileCase {
    std::string name;
    Values values;
};

// Takes the vector by value and returns the changed copy, so calls can be nested to place several
// values. The position must lie within the vector.
Values withAt(Values values, std::size_t at, double value) {
    values[at] = value;
    return values;
}

Values count(std::size_t n) {
    Values values(n);
    std::iota(values.begin(), values.end(), 1.0);
    return values;
}

// The count left after filtering decides whether the band applies: eight values with two
// infinities leave six and no band, while nine with one NaN leave eight and use positions 1 to 6.
// The sets of nothing but NaN or infinity end up as empty ranges. Each set needs at least one
// value, as the bounds tests read the model's first and last.
const std::vector<HostileCase> s_hostile = {
    {"NaN first of 10", withAt(count(10), 0, s_nan)},
    {"NaN in the middle of 9", withAt(count(9), 4, s_nan)},
    {"NaN in each half of 16", withAt(withAt(count(16), 3, s_nan), 12, s_nan)},
    {"only NaN", Values(9, s_nan)},
    {"NaN of 3", {2.0, s_nan, 1.0}},
    {"+inf of 10", withAt(count(10), 5, s_inf)},
    {"-inf and +inf of 8", withAt(withAt(count(8), 1, -s_inf), 6, s_inf)},
    {"only +inf", Values(8, s_inf)},
    {"NaN and both infinities of 12",
     withAt(withAt(withAt(count(12), 0, s_inf), 5, s_nan), 11, -s_inf)},
    {"huge of both signs", {s_max, -s_max, 1e300, -1e300, 1.0, s_max, -s_max, 2.0, 1e308}},
    {"huge equal even count", Values(10, s_max)},
    {"denormals", {s_denormal, 0.0, -s_denormal, 3 * s_denormal, s_denormal, 0.0, 0.0, 1.0}},
    {"signed zeros", {0.0, -0.0, -0.0, 0.0, 0.0, -0.0, 0.0, -0.0, 0.0}},
    {"all tied", Values(17, 2.5)},
    // The sum of squares over n falls just below the squared mean.
    {"three tied 0.1", Values(3, 0.1)},
    {"eight tied 0.3", Values(8, 0.3)},
    {"ties at the band ends", {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}},
    {"tie at the middle of an even count", {4, 1, 3, 3, 9, 0}},
    {"descending", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
};

TEST(Statistics, EveryTypeAndFamilyMatchesTheModelOnHostileValues) {
    for (const HostileCase& hostile : s_hostile) {
        expectAllFamiliesMatch(hostile.values, hostile.name);
    }
}

// The statistics of differences a - b against the model over the finite
// differences, to the bit, with every hostile set as a and as b (against a
// shifted copy of itself, against huge values of the other sign, and
// against itself, which leaves inf - inf = NaN where it holds infinities).
TEST(Statistics, StatisticsOfDifferencesMatchTheModelOnHostileValues) {
    struct Pair {
        std::string name;
        Values a;
        Values b;
    };
    // In the third pair the first and last differences overflow to infinity and get dropped, so
    // the statistic is that of 0.5 alone.
    std::vector<Pair> pairs{{"no values", {}, {}},
                            {"one difference", {3.5}, {1.25}},
                            {"overflowing differences", {s_max, 1.0, -s_max}, {-s_max, 0.5, s_max}}};
    for (const HostileCase& hostile : s_hostile) {
        // Each element is half of the next one in the hostile set, and the last wraps round to the
        // first, so a NaN or infinity meets an ordinary value of the other range.
        Values shifted(hostile.values.size());
        // Subtracting s_max from -1e308 overflows to minus infinity, so finite inputs also lead to
        // differences that must be dropped.
        Values huge(hostile.values.size(), -1e308);
        for (std::size_t k = 0; k < shifted.size(); ++k)
            shifted[k] = hostile.values[(k + 1) % shifted.size()] * 0.5;
        pairs.push_back({hostile.name + " less a shifted half", hostile.values, shifted});
        pairs.push_back({"huge less " + hostile.name, huge, hostile.values});
        pairs.push_back({hostile.name + " less itself", hostile.values, hostile.values});
    }
    // One buffer serves all calls, so it enters many of them with the contents of a longer or
    // shorter range before; the results must not depend on that.
    Values buffer;
    for (const Pair& pair : pairs) {
        Values differences;
        for (std::size_t k = 0; k < pair.a.size(); ++k)
            differences.push_back(pair.a[k] - pair.b[k]);
        for (const StatisticFunctionType type : s_types) {
            const double expected = reference::scalar(type, finite(differences));
            expectSame(statisticOfDifferences(type, pair.a.cbegin(), pair.a.cend(),
                                              pair.b.cbegin(), buffer),
                       expected, pair.name + ", " + typeName(type));
        }
    }
}

// Copying the bytes is the well-defined way to read the representation, and it keeps the sign of a
// zero and the payload of a NaN.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double withBits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values whose ties can be told apart by their bits: zeros of both signs
// and NaNs of several payloads and signs, among numbers and infinities.
Values distinguishableTies(std::size_t n, std::mt19937_64& random) {
    // With eleven values in the pool, any twelve drawn contain a repeat, so the longer inputs have
    // ties between identical bits as well as between different ones.
    const Values pool = {0.0,
                         -0.0,
                         withBits(0x7ff8000000000001),
                         withBits(0xfff8000000000002),
                         withBits(0x7ff0000000000003),
                         s_nan,
                         -s_inf,
                         s_inf,
                         1.5,
                         -1.5,
                         s_max};
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    Values values(n);
    for (double& value : values) {
        value = pool[pick(random)];
    }
    return values;
}

// The set holds what a multiset ordered by SampleLess holds, bit for bit:
// equivalent values (the two zeros, all NaNs) in the order they were given.
void expectOrderOfAMultiset(const Values& values, const std::string& name) {
    // A multiset inserts an equivalent value after those already there, which makes it a reference
    // for keeping the given order.
    std::multiset<double, SampleLess> reference;
    for (const double value : values) {
        reference.insert(value);
    }
    const StackValueSet set(values.begin(), values.end());
    // Stops here on a different size, because the loop below steps through the multiset without
    // checking for its end.
    ASSERT_EQ(set.size(), reference.size()) << name;
    auto expected = reference.begin();
    std::size_t position = 0;
    for (const double value : set) {
        // Comparing the doubles would call the two zeros equal and two identical NaNs different,
        // and so miss a change of order among ties.
        EXPECT_EQ(bitsOf(value), bitsOf(*expected++)) << name << ", position " << position++;
    }
}

// Any bit patterns: numbers of every sign and magnitude, denormals,
// infinities and NaNs of random payloads.
Values randomBits(std::size_t n, std::mt19937_64& random) {
    Values values(n);
    for (double& value : values) {
        value = withBits(random());
    }
    return values;
}

// Numbers one to a few hundred ulps apart, of both signs, so that the keys
// differ in their low bytes only.
Values neighbours(std::size_t n, std::mt19937_64& random) {
    std::uniform_int_distribution<std::uint64_t> offset(0, 300);
    Values values(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Every third value, from the first on, is negative. Adding at most 300 to the bits of 1.0
        // steps through neighbouring doubles: it can reach the second lowest byte, as 300 is more
        // than 255, but not the sign bit set here.
        const std::uint64_t sign = i % 3 == 0 ? std::uint64_t{1} << 63 : 0;
        values[i] = withBits((bitsOf(1.0) + offset(random)) | sign);
    }
    return values;
}

TEST(StackValueSet, KeepsTheOrderOfAMultisetOnHostileValues) {
    for (const HostileCase& hostile : s_hostile) {
        expectOrderOfAMultiset(hostile.values, hostile.name);
    }
    std::mt19937_64 random(31);
    // The thousand neighbours have at most 602 different values, 301 offsets with two signs, so
    // that input contains ties too.
    for (const std::size_t n : {0, 1, 2, 7, 64, 1000}) {
        expectOrderOfAMultiset(distinguishableTies(n, random),
                               std::to_string(n) + " values with distinguishable ties");
        expectOrderOfAMultiset(randomValues(n, true, random), std::to_string(n) + " tied values");
        expectOrderOfAMultiset(randomBits(n, random), std::to_string(n) + " random bit patterns");
        expectOrderOfAMultiset(neighbours(n, random), std::to_string(n) + " neighbours");
    }
}

// (value, error) expected of one family for each of the three types; type
// 7 is expected to give the mean.
struct KnownCase {
    std::string name;
    Values values;
    ValueAndError mean;
    ValueAndError median;
    ValueAndError band;
};

// The first case sums to 7 with squares of 109, so the variance is 109 / 7 - 1 = 102 / 7. In the
// second the sorted values are -100, 1 to 6, 100: the band keeps 1 to 6 and so drops both
// outliers, while the median's deviations from 3.5 have 2.5 at position 4.
const std::vector<KnownCase> s_known_over_samples = {
    {"seven values: no band",
     {10, 0, 0, 0, 0, 0, -3},
     {1.0, std::sqrt(102.0 / 7.0)},
     {0.0, 0.0},
     {1.0, std::sqrt(102.0 / 7.0)}},
    {"eight values: positions 1 to 6",
     {100, 1, 2, 3, 4, 5, 6, -100},
     {2.625, std::sqrt(20091.0 / 8.0 - 2.625 * 2.625)},
     {3.5, 2.5},
     {3.5, std::sqrt(35.0 / 12.0)}},
    {"sixteen values: positions 2 to 13",
     {16, 1, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
     {8.5, std::sqrt(255.0 / 12.0)},
     {8.5, 4.5},
     {8.5, std::sqrt(143.0 / 12.0)}},
    {"even count: mean of the middle values",
     {4, 1, 3, 2},
     {2.5, std::sqrt(1.25)},
     {2.5, 1.5},
     {2.5, std::sqrt(1.25)}},
    {"odd count", {5, 1, 3}, {3.0, std::sqrt(8.0 / 3.0)}, {3.0, 2.0}, {3.0, std::sqrt(8.0 / 3.0)}},
    {"one value", {42}, {42.0, 0.0}, {42.0, 0.0}, {42.0, 0.0}},
    {"empty", {}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
};

// Differs from the table above in the median of even counts: eight values give the one at position
// 4, which is 4, and the deviations 0, 1, 1, 2, 2, 3, 96, 104 give 2.
const std::vector<KnownCase> s_known_over_sets = {
    {"even count: upper middle value",
     {4, 1, 3, 2},
     {2.5, std::sqrt(1.25)},
     {3.0, 1.0},
     {2.5, std::sqrt(1.25)}},
    {"eight values: positions 1 to 6",
     {100, 1, 2, 3, 4, 5, 6, -100},
     {2.625, std::sqrt(20091.0 / 8.0 - 2.625 * 2.625)},
     {4.0, 2.0},
     {3.5, std::sqrt(35.0 / 12.0)}},
    {"odd count", {5, 1, 3}, {3.0, std::sqrt(8.0 / 3.0)}, {3.0, 2.0}, {3.0, std::sqrt(8.0 / 3.0)}},
    {"one value", {42}, {42.0, 0.0}, {42.0, 0.0}, {42.0, 0.0}},
    {"empty", {}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
};

// Returns a reference into the case, which must outlive it; the callers use it while they loop
// over the static tables.
const ValueAndError& expectedFor(const KnownCase& known, StatisticFunctionType type) {
    switch (type) {
    case StatisticFunctionType::Median:
        return known.median;
    case StatisticFunctionType::AverageMidQuantile:
        return known.band;
    default:
        return known.mean;
    }
}

// Relative for large values, but not below 1e-12, so that an expected 0 still leaves room for
// rounding.
double tolerance(double expected) {
    return 1e-12 * std::max(1.0, std::fabs(expected));
}

// Worked results and numpy take other routes to the same number, so their last digits may differ;
// this is for them, and expectSame for the model.
void expectNear(const ValueAndError& actual, const ValueAndError& expected,
                const std::string& what) {
    EXPECT_NEAR(actual.first, expected.first, tolerance(expected.first)) << what;
    EXPECT_NEAR(actual.second, expected.second, tolerance(expected.second)) << what;
}

TEST(Statistics, KnownValuesOverSamples) {
    for (const KnownCase& known : s_known_over_samples) {
        for (const StatisticFunctionType type : s_types) {
            const std::string what = known.name + ", " + typeName(type);
            const ValueAndError& expected = expectedFor(known, type);
            expectNear(makeStatisticWithDeviationFunction(type)(known.values.cbegin(),
                                                                known.values.cend()),
                       expected, what);
            // The tables give 0 for no values, but the scalar mean gives NaN there, so the empty
            // case has a test of its own below.
            if (!known.values.empty()) {
                EXPECT_NEAR(makeStatisticFunction(type)(known.values.cbegin(), known.values.cend()),
                            expected.first, tolerance(expected.first))
                    << what;
            }
        }
    }
}

TEST(Statistics, KnownValuesOverSets) {
    for (const KnownCase& known : s_known_over_sets) {
        for (const StatisticFunctionType type : s_types) {
            expectNear(makeSetStatisticFunction(type)(known.values), expectedFor(known, type),
                       known.name + ", " + typeName(type));
        }
    }
}

// Type 7 has to behave like the mean here too, and so return NaN rather than 0.
TEST(Statistics, ScalarOfAnEmptyRangeIsNaNForTheMeanAndZeroOtherwise) {
    const Values empty;
    const struct {
        StatisticFunctionType type;
        bool nan;
    } cases[] = {{StatisticFunctionType::Average, true},
                 {StatisticFunctionType::Median, false},
                 {StatisticFunctionType::AverageMidQuantile, false},
                 {StatisticFunctionType{7}, true}};
    for (const auto& c : cases) {
        const double value = makeStatisticFunction(c.type)(empty.cbegin(), empty.cend());
        if (c.nan) {
            EXPECT_TRUE(std::isnan(value)) << typeName(c.type);
        } else {
            EXPECT_EQ(value, 0.0) << typeName(c.type);
        }
    }
}

// Compares addresses, so the selected function has to be the mean itself and not merely one that
// returns the same numbers.
TEST(Statistics, TypesOutsideTheNamedOnesSelectTheMean) {
    for (const int value : {3, 7, 128, 255}) {
        const auto type = static_cast<StatisticFunctionType>(value);
        EXPECT_EQ(makeStatisticFunction(type), &meanOfRange) << value;
        EXPECT_EQ(makeStatisticWithDeviationFunction(type), &meanAndDeviationOfRange) << value;
        EXPECT_EQ(makeSetStatisticFunction(type), &meanAndDeviationOfStackValues) << value;
    }
}

// Band constants other than 8 and 3, including those that turn the band
// off (2K > D, D = 0) or widen it to every value (2K = D).
struct BandCase {
    std::string name;
    std::uint64_t d;
    std::uint64_t k;
};

// Other tests pick entries by index, such as 0 for the usual band, 4 for 2K = D, 5 for 2K > D and
// 6 for D = 0, so new bands belong at the end. With D = 1 and K = 0 the band is empty: mean and
// deviation are 0, and both bounds are the value at n / 2.
const std::vector<BandCase> s_bands = {
    {"D 8 K 3", 8, 3}, {"D 10 K 1", 10, 1}, {"D 5 K 2", 5, 2}, {"D 3 K 1", 3, 1},
    {"D 4 K 2", 4, 2}, {"D 8 K 5", 8, 5},   {"D 0 K 0", 0, 0}, {"D 1 K 0", 1, 0},
};

TEST(Statistics, BandFormsMatchTheModelForEveryBandAndLength) {
    std::mt19937_64 random(77);
    for (const BandCase& band : s_bands) {
        for (std::size_t n = 0; n <= 40; ++n) {
            const Values values = randomValues(n, n % 3 == 0, random);
            const StackValueSet set(values.begin(), values.end());
            // The model gets the values in the order of the set, because when the band is off they
            // are summed as given, and the set yields them ascending.
            const Values ascending(set.begin(), set.end());
            const std::string what = band.name + ", " + std::to_string(n) + " values";
            expectSame(
                midQuantileMeanAndDeviationOfRange(values.cbegin(), values.cend(), band.d, band.k),
                reference::meanAndDeviation(reference::band(values, band.d, band.k)),
                what + ", over samples");
            expectSame(midQuantileMeanAndDeviationOfSet(set, band.d, band.k),
                       reference::meanAndDeviation(reference::band(ascending, band.d, band.k)),
                       what + ", over a set");
        }
    }
}

// The scalar and the pair are separate functions, so equal results have to be checked. They must
// agree exactly, also on ranges with no finite value.
TEST(Statistics, ScalarAndPairBandFormsGiveTheSameValue) {
    std::mt19937_64 random(5);
    std::vector<HostileCase> cases = s_hostile;
    for (std::size_t n = 1; n <= 40; ++n) {
        cases.push_back(
            {std::to_string(n) + " random values", randomValues(n, n % 2 == 0, random)});
    }
    const StatisticFunction scalar =
        makeStatisticFunction(StatisticFunctionType::AverageMidQuantile);
    for (const HostileCase& c : cases) {
        const double pair =
            midQuantileMeanAndDeviationOfRange(c.values.cbegin(), c.values.cend(), 8, 3).first;
        expectSame(scalar(c.values.cbegin(), c.values.cend()), pair, c.name);
        // Over finite values the drift extractors' band mean is the same.
        const Values kept = finite(c.values);
        // This form is given the finite values alone; for a set of nothing but NaN it gets an
        // empty range and must return 0 like the others.
        expectSame(midQuantileMeanOfRange(kept.cbegin(), kept.cend(), 8, 3), pair, c.name);
    }
}

// The positions are 12 and 87, counted from 0, and the values start at 1, hence 13 and 88. Unlike
// in the band mean, the value at the upper position itself is the bound. Shuffling must not change
// the result.
TEST(MidQuantileBounds, OneToAHundredGivesThirteenAndEightyEight) {
    Values values = count(100);
    expectSame(midQuantileBounds(values.cbegin(), values.cend(), 8, 3), {13.0, 88.0}, "in order");
    std::shuffle(values.begin(), values.end(), std::mt19937_64(3));
    expectSame(midQuantileBounds(values.cbegin(), values.cend(), 8, 3), {13.0, 88.0}, "shuffled");
}

TEST(MidQuantileBounds, MatchesTheModelForEveryBandAndLength) {
    std::mt19937_64 random(11);
    for (const BandCase& band : s_bands) {
        // Starts at one value because the model reads the first and last element.
        for (std::size_t n = 1; n <= 40; ++n) {
            const Values values = randomValues(n, n % 2 == 0, random);
            expectSame(midQuantileBounds(values.cbegin(), values.cend(), band.d, band.k),
                       reference::bounds(values, band.d, band.k),
                       band.name + ", " + std::to_string(n) + " values");
        }
    }
}

TEST(MidQuantileBounds, MatchesTheModelOnHostileValues) {
    for (const HostileCase& hostile : s_hostile) {
        // One ordinary band and one with 2K > D, which asks for the smallest and largest value.
        // NaN stays in and sorts last: for 2, NaN, 1 the ordinary band has positions 0 and 2, so
        // its upper bound is NaN.
        for (const BandCase& band : {s_bands[0], s_bands[5]}) {
            expectSame(
                midQuantileBounds(hostile.values.cbegin(), hostile.values.cend(), band.d, band.k),
                reference::bounds(hostile.values, band.d, band.k), hostile.name + ", " + band.name);
        }
    }
}

// Several bands of one range at once: each pair of bounds is the model's,
// for every band kind (ordered, 2K = D, 2K > D, D = 0), repeated bands, and
// hostile, tied and random values of every length up to 70, the empty one
// included.
TEST(MidQuantileBounds, SeveralBandsAtOnceMatchTheModelOfEach) {
    // The sets mix a band with a narrower one, with itself and with the kinds that need no valid
    // positions, so that one band's work on the range would show if it disturbed another's. For D
    // = 64 and K = 31 the lower position moves from 0 to 1 at 64 values, which the lengths up to
    // 70 reach.
    const std::vector<std::vector<BandCase>> bandSets{
        {s_bands[0], {"D 64 K 31", 64, 31}},
        {s_bands[0], s_bands[0]},
        {s_bands[6], s_bands[0], s_bands[5]},
        {s_bands[4], s_bands[1], s_bands[2], s_bands[3], s_bands[7]},
    };
    std::vector<HostileCase> records(s_hostile.begin(), s_hostile.end());
    std::mt19937_64 random(91);
    for (std::size_t n = 0; n <= 70; ++n) {
        records.push_back({std::to_string(n) + " random values", randomValues(n, n % 2 == 0, random)});
        records.push_back({std::to_string(n) + " distinguishable ties", distinguishableTies(n, random)});
    }
    for (const HostileCase& record : records) {
        for (const std::vector<BandCase>& set : bandSets) {
            std::vector<QuantileBand> bands;
            for (const BandCase& band : set)
                bands.push_back({band.d, band.k});
            const std::vector<ValueAndError> bounds =
                midQuantileBoundsOfBands(record.values.cbegin(), record.values.cend(), bands);
            // There must be one pair of bounds per band, in the order of the bands, before the
            // loop can index both lists together.
            ASSERT_EQ(bounds.size(), set.size());
            for (std::size_t b = 0; b < set.size(); ++b) {
                // The model cannot take an empty range, so its expected zeros are given here.
                const ValueAndError expected = record.values.empty()
                                                   ? ValueAndError{0.0, 0.0}
                                                   : reference::bounds(record.values, set[b].d, set[b].k);
                expectSame(bounds[b], expected, record.name + ", " + set[b].name);
            }
        }
    }
}

TEST(MidQuantileBounds, OneValueIsBothBoundsAndNoValueGivesZeros) {
    const Values one = {-4.5};
    expectSame(midQuantileBounds(one.cbegin(), one.cend(), 8, 3), {-4.5, -4.5}, "one value");
    const Values none;
    expectSame(midQuantileBounds(none.cbegin(), none.cend(), 8, 3), {0.0, 0.0}, "no value");
}

// numpy's mean, median, population standard deviation and sorts, as an
// outside check of the model above.
std::string pythonInput(const std::vector<Values>& vectors) {
    // One line per vector, each ended by a line break; the script drops the empty piece that its
    // split leaves after the last one.
    std::string input;
    char text[32];
    for (const Values& values : vectors) {
        for (const double value : values) {
            // Seventeen significant digits are enough to read back the same double, so both
            // programs work on identical values. The longest such number with its blank and the
            // closing zero fits the 32 characters.
            std::snprintf(text, sizeof text, "%.17g ", value);
            input += text;
        }
        input += '\n';
    }
    return input;
}

TEST(Statistics, AgreesWithNumpy) {
    std::mt19937_64 random(99);
    std::vector<Values> vectors;
    // Starts at one value, as numpy gives NaN for the mean of none.
    for (std::size_t n = 1; n <= 40; ++n) {
        vectors.push_back(randomValues(n, n % 4 == 0, random));
    }
    // Per vector: the three values and errors over samples, then over a set.
    const Values expected = testsupport::parseNumbers(testsupport::runPython(
        R"py(import sys
import numpy as np
for line in sys.stdin.read().split('\n')[:-1]:
    x = np.array([float(t) for t in line.split()])
    n = len(x)
    s = np.sort(x)
    b = s[n // 8:7 * n // 8] if n >= 8 else s
    med = np.median(x)
    out = [x.mean(), x.std(), med, np.sort(np.abs(x - med))[n // 2], b.mean(), b.std(),
           s[n // 2], np.sort(np.abs(x - s[n // 2]))[n // 2]]
    print(' '.join(repr(float(v)) for v in out))
)py",
        pythonInput(vectors)));
    // Guards the indexing below, which assumes eight numbers for each vector.
    ASSERT_EQ(expected.size(), 8 * vectors.size());
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const Values& x = vectors[i];
        const StackValueSet set(x.begin(), x.end());
        const double* e = &expected[8 * i];
        const std::string what = std::to_string(x.size()) + " values";
        expectNear(meanAndDeviationOfRange(x.cbegin(), x.cend()), {e[0], e[1]}, what + " mean");
        expectNear(medianAndAbsoluteDeviationOfRange(x.cbegin(), x.cend()), {e[2], e[3]},
                   what + " median");
        expectNear(midQuantileMeanAndDeviationOfRange(x.cbegin(), x.cend(), 8, 3), {e[4], e[5]},
                   what + " band");
        // The mean over stacks and the band of a set reuse the numbers for samples, as just the
        // median differs between the two: it has elements 6 and 7 for the set and 2 and 3 for
        // samples.
        expectNear(meanAndDeviationOfStackValues(x), {e[0], e[1]}, what + " mean over stacks");
        expectNear(medianAndAbsoluteDeviationOfSet(set), {e[6], e[7]}, what + " median of a set");
        expectNear(midQuantileMeanAndDeviationOfSet(set, 8, 3), {e[4], e[5]},
                   what + " band of a set");
    }
}

} // namespace
