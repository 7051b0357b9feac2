#include "viewer/document/windows/download/MeasureRange.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct RangeCase {
    const char* label;
    const char* first;
    const char* last;
    MeasureRange range;
};

class FieldRange : public testing::TestWithParam<RangeCase> {};

TEST_P(FieldRange, IsTakenFromTheFieldsTexts) {
    EXPECT_EQ(measureRange(GetParam().first, GetParam().last), GetParam().range);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRange,
    testing::Values(RangeCase{"BothNumbers", "5", "9", {5, 9}},
                    RangeCase{"EmptyLastAsksUpTo44826", "5", "", {5, 44826}},
                    RangeCase{"EmptyFirstAsksFromZero", "", "12", {0, 12}},
                    RangeCase{"FirstWithoutANumberAsksFromZero", "abc", "12", {0, 12}},
                    RangeCase{"FirstWithTrailingTextAsksFromZero", "7x", "12", {0, 12}},
                    RangeCase{"FirstWithLeadingBlanks", "  7", "12", {7, 12}},
                    RangeCase{"FirstLargerThanLastIsPassedOn", "9", "5", {9, 5}},
                    RangeCase{"LastBeyondTheArrowsIsPassedOn", "0", "60000", {0, 60000}}),
    [](const auto& info) { return std::string(info.param.label); });

struct StepCase {
    const char* label;
    const char* text;
    int steps;
    const char* stepped;
};

class FieldArrows : public testing::TestWithParam<StepCase> {};

TEST_P(FieldArrows, StepTheWholeNumberWithinTheMeasureNumbers) {
    EXPECT_EQ(steppedMeasureNumber(GetParam().text, GetParam().steps), GetParam().stepped);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, FieldArrows,
    testing::Values(StepCase{"Up", "44826", 1, "44827"}, StepCase{"Down", "10", -1, "9"},
                    StepCase{"NoNumberStartsFromZero", "abc", 1, "1"},
                    StepCase{"EmptyStartsFromZero", "", 3, "3"},
                    StepCase{"StopsAtZero", "0", -1, "0"},
                    StepCase{"StopsAt45000", "45000", 1, "45000"},
                    StepCase{"ComesBackWithinTheNumbers", "90000", -1, "45000"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
