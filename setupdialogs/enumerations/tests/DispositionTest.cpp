/*
 * Checks the conversion of Disposition codes to texts and back, and the validation of codes. The
 * codes run from 0 to 23, and several share a text, so the two directions are not exact inverses.
 * An unknown code has a fallback text in toString, but it is rejected with an exception by the
 * constructor and by setDisposition. The values just outside the range, -1 and 24, and both ends
 * of the 16-bit type recur as the invalid inputs.
 */
#include "setupdialogs/enumerations/Disposition.h"

#include "testsupport/ExpectMessage.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The ends of the 16-bit range show that the bounds check holds far from the limits too, and not
// just at -1 and 24.
constexpr std::int16_t s_lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t s_highest = std::numeric_limits<std::int16_t>::max();

struct ValueText {
    // Used as the test's name, where a minus sign is not allowed; hence words such as
    // MinusOneIsOther.
    std::string name;
    std::int16_t value;
    std::string text;
};

class DispositionText : public testing::TestWithParam<ValueText> {};

TEST_P(DispositionText, IsTheTextOfItsValue) {
    EXPECT_EQ(Disposition::toString(GetParam().value), GetParam().text);
}

// Codes 4, 5 and 17 share "Schlum.", and 6, 7 and 16 share "Wenner". "Other" is the text of code 9
// and also the fallback for unknown codes, so the text alone does not tell 9 from 24.
INSTANTIATE_TEST_SUITE_P(
    Values, DispositionText,
    testing::Values(
        ValueText{"Value0", 0, "Dipole Dipole"}, ValueText{"Value1", 1, "Pole Dipole"},
        ValueText{"Value2", 2, "Pole Pole"}, ValueText{"Value3", 3, "Gradient"},
        ValueText{"Value4", 4, "Schlum."}, ValueText{"Value5", 5, "Schlum."},
        ValueText{"Value6", 6, "Wenner"}, ValueText{"Value7", 7, "Wenner"},
        ValueText{"Value8", 8, "Hole surf."}, ValueText{"Value9", 9, "Other"},
        ValueText{"Value10", 10, "Mixed / non conventional"},
        ValueText{"Value11", 11, "Wenner-Schlumberger"},
        ValueText{"Value12", 12, "Water floating nodes"},
        ValueText{"Value13", 13, "Equatorial dipole-dipole"},
        ValueText{"Value14", 14, "Underwater nodes"},
        ValueText{"Value15", 15, "Pole Dipole offset"}, ValueText{"Value16", 16, "Wenner"},
        ValueText{"Value17", 17, "Schlum."}, ValueText{"Value18", 18, "Poly Dipole"},
        ValueText{"Value19", 19, "Poly Pole"}, ValueText{"Value20", 20, "Pole dipole reverse"},
        ValueText{"Value21", 21, "Wenner-Schlum. reciprocal"},
        ValueText{"Value22", 22, "Multi gradient"}, ValueText{"Value23", 23, "Hole hole"},
        ValueText{"MinusOneIsOther", -1, "Other"}, ValueText{"TwentyFourIsOther", 24, "Other"},
        ValueText{"LowestIsOther", s_lowest, "Other"},
        ValueText{"HighestIsOther", s_highest, "Other"}),
    [](const testing::TestParamInfo<ValueText>& info) { return info.param.name; });

// Each value's own text leads back to it, except the older codes 4 to 7,
// whose texts belong first to 17 and 16.
TEST(DispositionTest, StringToValueGivesTheFirstMatchInLookupOrder) {
    // Position is the code put in, content the code that comes back: position 4 holds 17, because
    // 4 gives "Schlum." and that text is found first at 17.
    const std::vector<std::int16_t> expected{0,  1,  2,  3,  17, 17, 16, 16, 8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (std::int16_t value = 0; value < 24; ++value)
        EXPECT_EQ(Disposition::stringToValue(Disposition::toString(value)), expected[value])
            << "value " << value;
}

TEST(DispositionTest, StringToValueComparesTheWholeTextWithItsCase) {
    // Near misses of real texts: a lower-case initial, a missing full stop, a trailing space and a
    // changed capital must each be refused.
    for (const char* text : {"schlum.", "Schlum", "Wenner ", "", "dipole dipole", "Hole Hole"})
        expectMessage<std::runtime_error>([text] { Disposition::stringToValue(text); },
                                          "disposition not exist");
}

TEST(DispositionTest, ConstructionValidatesTheValue) {
    EXPECT_EQ(Disposition().getDisposition(), 0);
    EXPECT_EQ(Disposition(23).getDisposition(), 23);
    EXPECT_EQ(Disposition(11).toString(), "Wenner-Schlumberger");
    // The braces matter: with parentheses, the statement would declare a new default-constructed
    // variable called value and would check nothing.
    for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{24}, s_lowest, s_highest})
        expectMessage<std::runtime_error>([value] { Disposition{value}; }, "not valid Disposition");
}

TEST(DispositionTest, SetDispositionNamesTheRejectedValueAndKeepsItsOwn) {
    Disposition disposition(5);
    // Both ends of the valid range, 0 and 23, must be accepted before the rejections are tried.
    disposition.setDisposition(0);
    EXPECT_EQ(disposition.getDisposition(), 0);
    disposition.setDisposition(23);
    // Unlike the constructor's message, the setter's ends with the rejected number.
    expectMessage<std::runtime_error>([&] { disposition.setDisposition(24); },
                                      "not valid Disposition : 24");
    expectMessage<std::runtime_error>([&] { disposition.setDisposition(-1); },
                                      "not valid Disposition : -1");
    expectMessage<std::runtime_error>([&] { disposition.setDisposition(s_lowest); },
                                      "not valid Disposition : -32768");
    // Still 23 after three refused calls: a failed set must not alter the object.
    EXPECT_EQ(disposition.getDisposition(), 23);
}

TEST(DispositionTest, EveryValueExistsAndNoOther) {
    std::vector<std::int16_t> zeroToTwentyThree;
    for (std::int16_t value = 0; value < 24; ++value)
        zeroToTwentyThree.push_back(value);
    // Compares the order and the count as well as the values.
    EXPECT_EQ(Disposition::getAll(), zeroToTwentyThree);
    for (const std::int16_t value : zeroToTwentyThree)
        EXPECT_TRUE(Disposition::enumExist(value)) << value;
    for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{24}, s_lowest, s_highest})
        EXPECT_FALSE(Disposition::enumExist(value)) << value;
    EXPECT_TRUE(Disposition::enumExist(Disposition(17)));
}

TEST(DispositionTest, ComparesWithValuesAndDispositions) {
    const Disposition pole(2);
    EXPECT_TRUE(pole == 2);
    EXPECT_FALSE(pole != 2);
    EXPECT_TRUE(pole != 3);
    EXPECT_TRUE(pole == Disposition(2));
    EXPECT_TRUE(pole != Disposition());
    EXPECT_FALSE(pole != Disposition(2));
}

} // namespace
