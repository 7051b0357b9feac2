/*
 * Checks the ordering of TVersion, its construction from 16 bits and its equality with plain
 * numbers. The ordering cases sit at the edges of the special range, where a wrong bound would
 * show.
 */
#include "setupdialogs/enumerations/TVersion.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// The four special codes are 2 to 5 with the top bit set.
constexpr std::uint32_t s_first_special = 2147483650u;
constexpr std::uint32_t s_last_special = 2147483653u;

// The expected result for a against b; both flags false means that the two are equal.
struct OrderCase {
    std::string name;
    std::uint32_t a;
    std::uint32_t b;
    bool less;
    bool greater;
};

class TVersionOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(TVersionOrder, ComparesByKindThenByValue) {
    const OrderCase& order = GetParam();
    const TVersion a(order.a);
    const TVersion b(order.b);
    // Taken from the raw numbers, so the expected results of <=, >=, == and != need no fields of
    // their own.
    const bool equal = order.a == order.b;
    EXPECT_EQ(a < b, order.less);
    EXPECT_EQ(a > b, order.greater);
    EXPECT_EQ(a <= b, order.less || equal);
    EXPECT_EQ(a >= b, order.greater || equal);
    EXPECT_EQ(a == b, equal);
    EXPECT_EQ(a != b, !equal);
}

// The special codes have ordinary neighbours on both sides. 2147483649 is smaller than the first
// special code as a number, yet it must sort after it, because the group is decided before the
// value. Pairs given in both orders check that swapping the sides reverses the answer.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TVersionOrder,
    testing::Values(OrderCase{"SpecialBelowSpecial", s_first_special, s_last_special, true, false},
                    OrderCase{"SpecialAboveSpecial", s_last_special, s_first_special, false, true},
                    OrderCase{"SpecialBeforeZero", s_last_special, 0u, true, false},
                    OrderCase{"SpecialBeforeOne", s_first_special, 1u, true, false},
                    OrderCase{"SpecialBeforeLargest", s_last_special, 4294967295u, true, false},
                    OrderCase{"ZeroAfterSpecial", 0u, s_last_special, false, true},
                    OrderCase{"SixAfterSpecial", 6u, s_first_special, false, true},
                    OrderCase{"TopBitPlusOneIsOrdinary", 2147483649u, s_first_special, false, true},
                    OrderCase{"TopBitPlusSixIsOrdinary", 2147483654u, s_last_special, false, true},
                    OrderCase{"OneBelowTwo", 1u, 2u, true, false},
                    OrderCase{"TwoAboveOne", 2u, 1u, false, true},
                    OrderCase{"SmallBelowTopBit", 1u, 2147483649u, true, false},
                    OrderCase{"TopBitAboveSmall", 2147483648u, 7u, false, true},
                    OrderCase{"EqualOrdinary", 6u, 6u, false, false},
                    OrderCase{"EqualSpecial", 2147483652u, 2147483652u, false, false}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(TVersionTest, ConstructionFromSixteenBitsIsSignExtended) {
    // The explicit std::int16_t selects the 16-bit constructor; a plain int would be ambiguous
    // between the two. The bits of -1 extend to 0xFFFFFFFF.
    EXPECT_EQ(TVersion(std::int16_t{-1}).getVersion(), 4294967295u);
    // -32768 extends to 0xFFFF8000, which is 4294934528.
    EXPECT_EQ(TVersion(std::int16_t{-32768}).getVersion(), 4294934528u);
    EXPECT_EQ(TVersion(std::int16_t{32767}).getVersion(), 32767u);
    EXPECT_EQ(TVersion().getVersion(), 6u);
    EXPECT_EQ(TVersion(s_last_special).getVersion(), s_last_special);
}

TEST(TVersionTest, SetAndCompareWithValues) {
    TVersion version;
    EXPECT_TRUE(version == 6u);
    version.setVersion(s_first_special);
    EXPECT_TRUE(version == s_first_special);
    // The top bit counts in equality: 2 with that bit set is not 2.
    EXPECT_TRUE(version != 2u);
    EXPECT_FALSE(version != s_first_special);
}

} // namespace
