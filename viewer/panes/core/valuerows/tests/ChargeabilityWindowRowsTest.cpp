/*
 * Checks the rows that list the chargeability windows of a result: titles, number, and texts with
 * their error tooltips. The figures of windows() become a result through makeResult(), and the
 * rows computed from it are compared as pairs of text and tooltip. The decay and rising parts
 * follow different rules when errors are missing and when the injection type is RhoOnly, so cases
 * come for both.
 */
#include "viewer/panes/core/valuerows/ChargeabilityWindowRows.h"

#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace valuerowstests;

// Values and errors are separate lists that may differ in length; the cases with fewer errors rely
// on that.
ResultFigures windows(std::vector<double> decay, std::vector<double> decayErrors,
                      std::vector<double> rising, std::vector<double> risingErrors,
                      InjectionType type = InjectionType::RhoAndIP) {
    ResultFigures figures;
    figures.windowsDecay = std::move(decay);
    figures.windowsDecayError = std::move(decayErrors);
    figures.windowsRising = std::move(rising);
    figures.windowsRisingError = std::move(risingErrors);
    figures.type = type;
    figures.stacks = 1; // the positive polarity alone: its own values and errors
    return figures;
}

TEST(WindowRowTitles, AreMAndTheirNumber) {
    EXPECT_EQ(windowRowTitle(AppLanguage::English, 1), "M1");
    EXPECT_EQ(windowRowTitle(AppLanguage::English, 25), "M25");
}

// Three decay windows against two rising ones tell the parts apart, and RhoOnly shows that the
// decay count does not depend on the injection type, unlike the decay texts below.
TEST(WindowCount, FollowsThePartOfThePositivePolarity) {
    const auto result = makeResult(windows({0.1, 0.2, 0.3}, {0.01, 0.02, 0.03}, {0.4, 0.5},
                                           {0.04, 0.05}, InjectionType::RhoOnly));
    EXPECT_EQ(windowCount(*result, true), 3u);
    EXPECT_EQ(windowCount(*result, false), 2u);
}

struct WindowCase {
    const char* name;
    ResultFigures figures;
    bool decay;
    std::size_t rowCount;
    // No value means that no rows are given at all, which is not the same as an empty list of
    // rows.
    std::optional<std::vector<std::pair<std::string, std::string>>> expected;
};

class WindowRows : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowRows, ShowMilliVoltsPerVoltWithTheirErrors) {
    const WindowCase& c = GetParam();
    const auto rows = windowRowTexts(*makeResult(c.figures), c.decay, c.rowCount);
    // Has to end the test on a mismatch, because the expected rows are dereferenced below whenever
    // rows were returned.
    ASSERT_EQ(rows.has_value(), c.expected.has_value());
    if (!rows) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> shown;
    for (const WindowRowText& row : *rows) {
        shown.emplace_back(row.text, row.tooltip);
    }
    EXPECT_EQ(shown, *c.expected);
}

// A fraction of 0.0123456 times 1000 prints as 12.346, its error of 0.0001234 as 0.123. A row
// count of 2 cuts three windows to the first two. Where the second error is missing, the rising
// part shows "+/- 0" without decimals and the decay part an empty tooltip. With RhoOnly the decay
// part returns no value, while the rising part still shows 0.2 as 200.000.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowRows,
    testing::Values(WindowCase{"DecayFractionsTimesThousand",
                               windows({0.0123456, 0.5}, {0.0001234, 0.002}, {}, {}),
                               true,
                               20,
                               {{{"12.346", "+/- 0.123"}, {"500.000", "+/- 2.000"}}}},
                    WindowCase{"RisingPart",
                               windows({0.1}, {0.01}, {0.0025, 0.0035}, {0.0005, 0.0001}),
                               false,
                               20,
                               {{{"2.500", "+/- 0.500"}, {"3.500", "+/- 0.100"}}}},
                    WindowCase{"OnlyAsManyAsTheRows",
                               windows({0.001, 0.002, 0.003}, {0.0, 0.0, 0.0}, {}, {}),
                               true,
                               2,
                               {{{"1.000", "+/- 0.000"}, {"2.000", "+/- 0.000"}}}},
                    WindowCase{"RisingWithFewerErrorsShowsZero",
                               windows({}, {}, {0.001, 0.002}, {0.0001}),
                               false,
                               20,
                               {{{"1.000", "+/- 0.100"}, {"2.000", "+/- 0"}}}},
                    WindowCase{"DecayWithFewerErrorsShowsNoTooltip",
                               windows({0.001, 0.002}, {0.0001}, {}, {}),
                               true,
                               20,
                               {{{"1.000", "+/- 0.100"}, {"2.000", ""}}}},
                    WindowCase{"DecayWithoutOffTimeKeepsItsRows",
                               windows({0.1}, {0.01}, {0.2}, {0.02}, InjectionType::RhoOnly), true,
                               20, std::nullopt},
                    WindowCase{"RisingWithoutOffTimeIsShown",
                               windows({0.1}, {0.01}, {0.2}, {0.02}, InjectionType::RhoOnly),
                               false,
                               20,
                               {{{"200.000", "+/- 20.000"}}}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

} // namespace
