/*
 * Checks a reader that takes numbers one after another from a text. Calls on the same object
 * continue where the last one stopped and step over one separator character, whichever it is. A
 * number that is missing, malformed or out of range gives nullopt.
 */
#include "viewer/map/core/templates/DelimitedNumbers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using Parser::DelimitedNumbers;

// The value that "-1" reads as. The largest ordinary id in the cases, 18446744073709551614, is one
// below it.
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

struct IdCase {
    const char* name;
    std::string text;
    std::optional<std::uint64_t> first;
    std::optional<std::uint64_t> second;
};

class IdsOrNone : public testing::TestWithParam<IdCase> {};

TEST_P(IdsOrNone, readsTwoIdsSeparatedByOneCharacter) {
    DelimitedNumbers numbers(GetParam().text);
    EXPECT_EQ(numbers.nextIdOrNone(), GetParam().first);
    EXPECT_EQ(numbers.nextIdOrNone(), GetParam().second);
}

// In "7,,8" only one comma is skipped, so the second read meets the other comma and fails. A
// negative id other than -1 is refused instead of wrapping to a large unsigned value.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdsOrNone,
    testing::Values(
        IdCase{"small", "5,6", 5, 6},
        IdCase{"above32Bits", "5000000000,18446744073709551614", 5000000000, 18446744073709551614u},
        IdCase{"minusOneIsNone", "-1,-1", s_none, s_none},
        IdCase{"otherNegativeFails", "-2,3", std::nullopt, std::nullopt},
        IdCase{"beyond64BitsFails", "18446744073709551616,1", std::nullopt, std::nullopt},
        IdCase{"anySeparator", "7;8", 7, 8}, IdCase{"blanksBeforeNumber", " 7, 8", 7, 8},
        IdCase{"plusSign", "+7,+8", 7, 8}, IdCase{"missingSecond", "7", 7, std::nullopt},
        IdCase{"twoSeparatorsFail", "7,,8", 7, std::nullopt}),
    [](const testing::TestParamInfo<IdCase>& info) { return info.param.name; });

struct RealCase {
    const char* name;
    std::string text;
    std::optional<double> expected;
};

class Reals : public testing::TestWithParam<RealCase> {};

// The comparison is exact, so "123.4", "1.234e2" and "123.40000000" must all give the same double.
TEST_P(Reals, readsOneReal) {
    EXPECT_EQ(DelimitedNumbers(GetParam().text).nextReal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Reals,
    testing::Values(RealCase{"plain", "123.4", 123.4}, RealCase{"exponent", "1.234e2", 123.4},
                    RealCase{"fixedEightDecimals", "123.40000000", 123.4},
                    RealCase{"negative", "-0.5", -0.5}, RealCase{"textAfterIsLeft", "12.5x", 12.5},
                    RealCase{"letters", "abc", std::nullopt},
                    RealCase{"infinityIsNoNumber", "inf", std::nullopt},
                    RealCase{"nanIsNoNumber", "nan", std::nullopt},
                    RealCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<RealCase>& info) { return info.param.name; });

// 2147483648 is one more than the largest 32-bit int.
TEST(DelimitedNumbers, intBeyondItsRangeFails) {
    DelimitedNumbers numbers("2147483648");
    EXPECT_EQ(numbers.nextInt(), std::nullopt);
}

} // namespace
