/*
 * Checks TGeoTypeComplete in both directions between code and text, and its validation and
 * comparisons. The codes 0 to 8 are valid; -1, 9 and both ends of the 16-bit range stand for the
 * invalid ones. The static toString answers an invalid code with a fallback text, whereas
 * construction and setGeoType throw.
 */
#include "setupdialogs/enumerations/TGeoTypeComplete.h"

#include "testsupport/ExpectMessage.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int16_t s_lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t s_highest = std::numeric_limits<std::int16_t>::max();

TEST(TGeoTypeCompleteTest, TextOfEveryValue) {
    const std::array<std::string, 9> texts{
        "not define",       "xyz meter", "UTM",    "infini", "latitude longitude",
        "num of electrode", "unused",    "unused", "cp"};
    for (std::int16_t value = 0; value < 9; ++value) {
        EXPECT_EQ(TGeoTypeComplete::toString(value), texts[value]) << value;
        // The member function must agree with the static one for each code.
        EXPECT_EQ(TGeoTypeComplete(value).toString(), texts[value]) << value;
    }
    for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{9}, s_lowest, s_highest})
        EXPECT_EQ(TGeoTypeComplete::toString(value), "TGeoType not exist") << value;
}

TEST(TGeoTypeCompleteTest, StringToValueGivesTheFirstMatch) {
    // Codes return to themselves except 7, whose text "unused" is found at 6 first.
    const std::array<std::int16_t, 9> expected{0, 1, 2, 3, 4, 5, 6, 6, 8};
    for (std::int16_t value = 0; value < 9; ++value)
        EXPECT_EQ(TGeoTypeComplete::stringToValue(TGeoTypeComplete::toString(value)),
                  expected[value])
            << value;
    // The fallback text of toString is no entry of the table, so feeding it back throws, with a
    // message of the same words.
    for (const char* text : {"Unused", "not defined", "", "TGeoType not exist", "utm"})
        expectMessage<std::runtime_error>([text] { TGeoTypeComplete::stringToValue(text); },
                                          "TGeoType not exist");
}

TEST(TGeoTypeCompleteTest, ConstructionAndSetValidateTheValue) {
    EXPECT_EQ(TGeoTypeComplete().getGeoType(), 1);
    EXPECT_EQ(TGeoTypeComplete(8).getGeoType(), 8);
    TGeoTypeComplete geoType(0);
    geoType.setGeoType(4);
    for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{9}, s_lowest, s_highest}) {
        // Braces create a temporary; parentheses would declare a variable called value and test
        // nothing.
        expectMessage<std::runtime_error>([value] { TGeoTypeComplete{value}; },
                                          "not valid TGeoType");
        expectMessage<std::runtime_error>([&] { geoType.setGeoType(value); }, "not valid TGeoType");
    }
    // The 4 set before the loop survives four refused calls.
    EXPECT_EQ(geoType.getGeoType(), 4);
}

TEST(TGeoTypeCompleteTest, EveryValueExistsAndNoOther) {
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(TGeoTypeComplete::getAll(), (std::array<std::int16_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (std::int16_t value = 0; value < 9; ++value)
        EXPECT_TRUE(TGeoTypeComplete::enumExist(value)) << value;
    for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{9}, s_lowest, s_highest})
        EXPECT_FALSE(TGeoTypeComplete::enumExist(value)) << value;
}

TEST(TGeoTypeCompleteTest, ComparesWithValuesAndGeoTypes) {
    const TGeoTypeComplete utm(2);
    EXPECT_TRUE(utm == 2);
    EXPECT_TRUE(utm != 1);
    EXPECT_FALSE(utm != 2);
    EXPECT_TRUE(utm == TGeoTypeComplete(2));
    EXPECT_TRUE(utm != TGeoTypeComplete());
}

} // namespace
