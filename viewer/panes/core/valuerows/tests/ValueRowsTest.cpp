/*
 * Pins the fixed table behind the value rows: the English caption and the control of each row
 * number, and the line count of the drop-down rows. The numbers are written out rather than taken
 * from the valuerow constants, so renumbering a row shows up as a failure.
 */
#include "viewer/panes/core/valuerows/ValueRows.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
    unsigned row;
    const char* caption;
    ValueRowControl control;
};

class ValueRowTable : public testing::TestWithParam<RowCase> {};

TEST_P(ValueRowTable, CaptionAndControl) {
    EXPECT_EQ(valueRowCaption(AppLanguage::English, GetParam().row), GetParam().caption);
    EXPECT_EQ(valueRowControl(GetParam().row), GetParam().control);
}

using C = ValueRowControl;

// Rows 0 to 18 have captions; 19 lies past them and must answer with an empty caption and a text
// control.
INSTANTIATE_TEST_SUITE_P(
    Rows, ValueRowTable,
    testing::Values(RowCase{0, "Vp (mV)", C::text}, RowCase{1, "ρ (Ωm)", C::text},
                    RowCase{2, "ρ σ (%)", C::text}, RowCase{3, "R (Ω)", C::text},
                    RowCase{4, "M decay (mV/V)", C::text}, RowCase{5, "M decay σ (%)", C::text},
                    RowCase{6, "M rising (mV/V)", C::text}, RowCase{7, "M rising σ (%)", C::text},
                    RowCase{8, "Sp (mV)", C::text}, RowCase{9, "Assymetry (%)", C::text},
                    RowCase{10, "Stack", C::text}, RowCase{11, "Rs-Check (Ω)", C::text},
                    RowCase{12, "In (mA)", C::number}, RowCase{13, "Time (ms)", C::choice},
                    RowCase{14, "Injection type", C::choice}, RowCase{15, "T min (s)", C::number},
                    RowCase{16, "T max (s)", C::number}, RowCase{17, "T min", C::dateTime},
                    RowCase{18, "T max", C::dateTime}, RowCase{19, "", C::text}),
    [](const testing::TestParamInfo<RowCase>& info) {
        // Test names have to be unique, which holds as long as no row number is listed twice.
        return "Row" + std::to_string(info.param.row);
    });

TEST(ValueRowChoiceLines, OfTheTwoDropDownRows) {
    EXPECT_EQ(valueRowChoiceLines(13), 5);
    EXPECT_EQ(valueRowChoiceLines(14), 3);
    // Row 12 is a number field and stands for the rows without a list, which report 0 lines.
    EXPECT_EQ(valueRowChoiceLines(12), 0);
}

} // namespace
