/*
 * Checks the three steps of reading a delimited line: choosing a separator from a sample line,
 * cutting a line at it, and counting its fields. The chosen separator is state of the helper, so
 * detectSeparator has to run before split for lines that do not use the comma.
 */
#include "viewer/map/core/templates/CsvHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

struct SeparatorCase {
    const char* name;
    std::string line;
    char expected;
};

class DetectSeparator : public testing::TestWithParam<SeparatorCase> {};

// Ties go to tab first, then semicolon, then comma, so another separator must give strictly more
// fields to beat tab. For example "x,1\ty,2\tz" gives three fields at commas and three at tabs,
// and tab is chosen.
TEST_P(DetectSeparator, choosesTheSeparatorOfMostFields) {
    Parser::CsvHelper helper;
    helper.detectSeparator(GetParam().line);
    EXPECT_EQ(helper.getSeparator(), GetParam().expected);
}

// Counts are the numbers of fields of a split at ',', ';' and tab.
INSTANTIATE_TEST_SUITE_P(
    Lines, DetectSeparator,
    testing::Values(SeparatorCase{"commas", "a,b,c", ','},
                    SeparatorCase{"semicolons", "a;b;c", ';'},
                    SeparatorCase{"tabs", "a\tb\tc", '\t'},
                    SeparatorCase{"noneSelectsTab", "abc", '\t'},
                    SeparatorCase{"emptyLineSelectsTab", "", '\t'},
                    SeparatorCase{"semicolonWinsTieWithComma", "a,b;c", ';'},
                    SeparatorCase{"tabWinsTieWithComma", "a,b\tc", '\t'},
                    SeparatorCase{"tabWinsTieWithSemicolon", "a;b\tc", '\t'},
                    SeparatorCase{"tabWinsThreeWayTie", "a,b;c\td", '\t'},
                    SeparatorCase{"commaWithMostFields", "a,b,c;d\te", ','},
                    SeparatorCase{"tabFileWithCommasInside", "x,1\ty,2\tz", '\t'},
                    SeparatorCase{"commaFileWithOneTab", "a,b,c\td", ','}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

struct SplitCase {
    const char* name;
    std::string line;
    Fields expected;
};

class Split : public testing::TestWithParam<SplitCase> {};

// The helper here has detected nothing, so the cases rely on a new helper splitting at commas.
TEST_P(Split, givesTheFieldsUpToEachSeparator) {
    EXPECT_EQ(Parser::CsvHelper().split(GetParam().line), GetParam().expected);
}

// A separator ends a field, and what follows the last one becomes a field only if it is not empty.
// So "a,b,," gives "a", "b" and one empty field, not two.
INSTANTIATE_TEST_SUITE_P(
    Lines, Split,
    testing::Values(SplitCase{"twoFields", "a,b", {"a", "b"}},
                    SplitCase{"emptyFieldBetween", "a,,b", {"a", "", "b"}},
                    SplitCase{"trailingSeparatorGivesNoField", "a,b,", {"a", "b"}},
                    SplitCase{"twoTrailingSeparatorsGiveOneEmptyField", "a,b,,", {"a", "b", ""}},
                    SplitCase{"emptyLineGivesNoField", "", {}},
                    SplitCase{"loneSeparatorGivesOneEmptyField", ",", {""}},
                    SplitCase{"leadingSeparator", ",a", {"", "a"}},
                    SplitCase{"fieldsAreNotTrimmed", " a , b ", {" a ", " b "}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// The sample line has three fields at semicolons and one at commas or tabs, so the comma in "1,5"
// stays inside its field.
TEST(Split, usesTheDetectedSeparator) {
    Parser::CsvHelper helper;
    helper.detectSeparator("Device Type;File Number;x");
    EXPECT_EQ(helper.split("v tarkel;4;1,5"), (Fields{"v tarkel", "4", "1,5"}));
}

struct CountCase {
    const char* name;
    Fields fields;
    unsigned expected;
};

class CountFields : public testing::TestWithParam<CountCase> {};

TEST_P(CountFields, countsUpToTheLastNonEmptyField) {
    EXPECT_EQ(Parser::CsvHelper::countFields(GetParam().fields), GetParam().expected);
}

// The count is the position of the last non-empty field, starting from one: {"a", "", "c", ""}
// gives 3, as the inner gap counts and the trailing one does not.
INSTANTIATE_TEST_SUITE_P(
    Fields, CountFields,
    testing::Values(CountCase{"none", {}, 0}, CountCase{"allEmpty", {"", ""}, 0},
                    CountCase{"trailingEmpties", {"a", "", ""}, 1},
                    CountCase{"leadingEmpty", {"", "b"}, 2}, CountCase{"full", {"a", "b"}, 2},
                    CountCase{"emptyInside", {"a", "", "c", ""}, 3}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

} // namespace
