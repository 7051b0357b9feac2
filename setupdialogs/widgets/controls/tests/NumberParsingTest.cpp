/*
 * Checks the conversion of edit text to numbers, unsigned with a caller's maximum and decimal with
 * an optional minus and point. Each result carries a status beside the value, and the tables
 * expect 0 as the value whenever the status is not Valid. Callers therefore have to read the
 * status first, since "0" and "" give the same value.
 */
#include "setupdialogs/widgets/controls/NumberParsing.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr std::uint64_t s_max64 = std::numeric_limits<std::uint64_t>::max();
// The 32-bit limit held in 64 bits, so it can be passed as a maximum and compared without
// narrowing.
constexpr std::uint64_t s_max32 = std::numeric_limits<std::uint32_t>::max();

struct UnsignedCase {
    const char* name;
    const char* text;
    std::uint64_t maximum;
    NumberStatus status;
    std::uint64_t value;
};

class UnsignedParse : public testing::TestWithParam<UnsignedCase> {};

TEST_P(UnsignedParse, StatusAndValue) {
    const UnsignedCase& c = GetParam();
    const ParsedNumber<std::uint64_t> parsed = parseUnsigned(c.text, c.maximum);
    EXPECT_EQ(parsed.status, c.status);
    EXPECT_EQ(parsed.value, c.value);
}

// 4294967296 cut to 32 bits would be 0, the same value a refusal gives, so only the status tells
// the two apart. 18446744073709551616 does not fit even in 64 bits, so a plain comparison with the
// maximum after the arithmetic would come too late. Length is no limit by itself: a long run of
// zeros before 1 is valid even with a maximum of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, UnsignedParse,
    testing::Values(
        UnsignedCase{"Zero", "0", s_max64, NumberStatus::Valid, 0},
        UnsignedCase{"LeadingZeros", "0080", s_max64, NumberStatus::Valid, 80},
        UnsignedCase{"Empty", "", s_max64, NumberStatus::Empty, 0},
        UnsignedCase{"TrailingLetter", "12a", s_max64, NumberStatus::Invalid, 0},
        UnsignedCase{"LeadingBlank", " 12", s_max64, NumberStatus::Invalid, 0},
        UnsignedCase{"Negative", "-1", s_max64, NumberStatus::Invalid, 0},
        UnsignedCase{"Plus", "+1", s_max64, NumberStatus::Invalid, 0},
        UnsignedCase{"Point", "1.0", s_max64, NumberStatus::Invalid, 0},
        UnsignedCase{"Max32", "4294967295", s_max32, NumberStatus::Valid, s_max32},
        UnsignedCase{"Max32PlusOneRefusedNotWrapped", "4294967296", s_max32,
                     NumberStatus::OutOfRange, 0},
        UnsignedCase{"Max31PlusOneRefusedNotClamped", "2147483648", 2147483647,
                     NumberStatus::OutOfRange, 0},
        UnsignedCase{"Max64", "18446744073709551615", s_max64, NumberStatus::Valid, s_max64},
        UnsignedCase{"Max64PlusOne", "18446744073709551616", s_max64, NumberStatus::OutOfRange, 0},
        UnsignedCase{"ManyDigits", "99999999999999999999999999999999", s_max64,
                     NumberStatus::OutOfRange, 0},
        UnsignedCase{"ZerosBeforeAValueThatFits", "000000000000000000000000000001", 1,
                     NumberStatus::Valid, 1}),
    [](const testing::TestParamInfo<UnsignedCase>& info) { return std::string(info.param.name); });

struct NumericCase {
    const char* name;
    const char* text;
    NumberStatus status;
    double value;
};

class NumericParse : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericParse, StatusAndValue) {
    const NumericCase& c = GetParam();
    const ParsedNumber<double> parsed = parseNumeric(c.text);
    EXPECT_EQ(parsed.status, c.status);
    // Exact comparison works because the expected fractions, such as -1.5 and 0.25, have exact
    // binary forms.
    EXPECT_EQ(parsed.value, c.value);
}

// 1 followed by 400 zeros, far above the largest double of about 1.8e308. It lives at namespace
// scope because the table keeps only the pointer from c_str().
const std::string s_huge = "1" + std::string(400, '0');

// One digit on either side of the point is enough, but a minus or a point alone is Invalid, not
// Empty. The forms "1e5", "inf" and "nan", which the standard library's strtod accepts, are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericParse,
    testing::Values(NumericCase{"MinusOneAndAHalf", "-1.5", NumberStatus::Valid, -1.5},
                    NumericCase{"Integer", "42", NumberStatus::Valid, 42.0},
                    NumericCase{"TrailingPoint", "3.", NumberStatus::Valid, 3.0},
                    NumericCase{"LeadingPoint", ".25", NumberStatus::Valid, 0.25},
                    NumericCase{"MinusLeadingPoint", "-.5", NumberStatus::Valid, -0.5},
                    NumericCase{"Empty", "", NumberStatus::Empty, 0.0},
                    NumericCase{"MinusAlone", "-", NumberStatus::Invalid, 0.0},
                    NumericCase{"PointAlone", ".", NumberStatus::Invalid, 0.0},
                    NumericCase{"TwoPoints", "1.2.3", NumberStatus::Invalid, 0.0},
                    NumericCase{"MinusInside", "1-2", NumberStatus::Invalid, 0.0},
                    NumericCase{"TwoMinus", "--1", NumberStatus::Invalid, 0.0},
                    NumericCase{"Exponent", "1e5", NumberStatus::Invalid, 0.0},
                    NumericCase{"Infinity", "inf", NumberStatus::Invalid, 0.0},
                    NumericCase{"NotANumber", "nan", NumberStatus::Invalid, 0.0},
                    NumericCase{"Blank", " 1", NumberStatus::Invalid, 0.0},
                    NumericCase{"BeyondDouble", s_huge.c_str(), NumberStatus::OutOfRange, 0.0}),
    [](const testing::TestParamInfo<NumericCase>& info) { return std::string(info.param.name); });

TEST(NumericParse, LargestDoubleDigitsStillFit) {
    // 17 digits and 292 zeros make a number of 309 digits, 1.7976931348623157e308, written out in
    // full because exponents are refused. It must round to the maximum and not count as out of
    // range.
    const std::string digits = "17976931348623157" + std::string(292, '0');
    const ParsedNumber<double> parsed = parseNumeric(digits);
    EXPECT_EQ(parsed.status, NumberStatus::Valid);
    EXPECT_EQ(parsed.value, std::numeric_limits<double>::max());
}

} // namespace
