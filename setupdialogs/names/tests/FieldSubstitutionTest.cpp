/*
 * Pins down how substituteFields fills a pattern: the first two "{}" fields take the two arguments
 * in order, and other text and braces stay as written. One parameterised test runs over a list of
 * patterns, most of them about braces that do not form a field.
 */
#include "setupdialogs/names/FieldSubstitution.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SubstitutionCase {
    // Used as the test name, so it must be unique in the list and made of letters, digits and
    // underscores.
    std::string name;
    std::string pattern;
    std::string first;
    std::string second;
    std::string expected;
};

class FieldSubstitutionTest : public testing::TestWithParam<SubstitutionCase> {};

TEST_P(FieldSubstitutionTest, FillsTheFirstTwoFieldsAndKeepsTheRest) {
    const SubstitutionCase& c = GetParam();
    EXPECT_EQ(substituteFields(c.pattern, c.first, c.second), c.expected);
}

// An opening pair "{{" is passed over as a unit: "{{}} {}" gives "{{}} 3", while in "{{{}" the
// third brace opens the field and the result is "{{3". Inserted arguments are not scanned, so a
// first argument "{}" does not take the second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSubstitutionTest,
    testing::Values(
        SubstitutionCase{"TwoFields", "File {} of {}", "3", "10", "File 3 of 10"},
        SubstitutionCase{"FieldsSideBySide", "{}{}", "ab", "cd", "abcd"},
        SubstitutionCase{"NoField", "Reading injections", "3", "10", "Reading injections"},
        SubstitutionCase{"EmptyPattern", "", "3", "10", ""},
        SubstitutionCase{"OneField", "File {}", "3", "10", "File 3"},
        SubstitutionCase{"ThirdFieldStaysAsWritten", "{}, {}, {}", "a", "b", "a, b, {}"},
        SubstitutionCase{"LoneOpeningBrace", "Set {x {}", "3", "10", "Set {x 3"},
        SubstitutionCase{"LoneClosingBrace", "a } {} b", "3", "10", "a } 3 b"},
        SubstitutionCase{"OpeningBraceAtTheEnd", "{} {", "3", "10", "3 {"},
        SubstitutionCase{"ClosingBraceBeforeField", "}{}", "3", "10", "}3"},
        SubstitutionCase{"DoubledBracesKept", "{{}} {}", "3", "10", "{{}} 3"},
        SubstitutionCase{"DoubledOpeningBraceBeforeField", "{{{}", "3", "10", "{{3"},
        SubstitutionCase{"FieldInsideDoubledClosingBraces", "{}}}", "3", "10", "3}}"},
        SubstitutionCase{"EmptyArguments", "[{}|{}]", "", "", "[|]"},
        SubstitutionCase{"ArgumentsNotSearchedAgain", "{} and {}", "{}", "{{x}}", "{} and {{x}}"},
        SubstitutionCase{"Utf8TextsKept", "Fichier {} sur {} é", "ü", "10", "Fichier ü sur 10 é"}),
    [](const testing::TestParamInfo<SubstitutionCase>& info) { return info.param.name; });

} // namespace
