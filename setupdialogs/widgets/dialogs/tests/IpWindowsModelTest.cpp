#include "setupdialogs/widgets/dialogs/IpWindowsModel.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Windows = std::vector<std::uint64_t>;
using Unit = IpWindowsModel::Unit;

constexpr std::size_t s_rows = IpWindowsModel::s_rowCount;

std::vector<std::string> textsOf(const IpWindowsModel& model) {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < s_rows; ++row) {
        texts.push_back(model.getText(row));
    }
    return texts;
}

// The texts of the M delay and of the first windows, then "0" to TM20.
std::vector<std::string> shown(std::vector<std::string> texts, const std::string& rest = "0") {
    texts.resize(s_rows, rest);
    return texts;
}

IpWindowsModel modelOf(const std::vector<std::string>& texts,
                       std::optional<HighPrecisionTime> samplePeriod = std::nullopt) {
    IpWindowsModel model(samplePeriod);
    for (std::size_t row = 0; row < texts.size(); ++row) {
        model.setText(row, texts[row]);
    }
    return model;
}

const HighPrecisionTime s_halfMillisecond = HighPrecisionTime::fromNanoseconds(500'000);

// Filling the rows from the windows.
struct FillCase {
    const char* name;
    Windows windows;
    std::vector<std::string> texts;
    std::uint64_t sum;
};

class IpWindowsFill : public testing::TestWithParam<FillCase> {};

TEST_P(IpWindowsFill, ShowsTheWindowsAndTheirSum) {
    const FillCase& test = GetParam();
    IpWindowsModel model;
    model.fill(test.windows);
    EXPECT_EQ(textsOf(model), test.texts);
    EXPECT_EQ(model.getSumOfDurations(), test.sum);
}

Windows counting(std::size_t count) {
    Windows windows;
    for (std::size_t value = 1; value <= count; ++value) {
        windows.push_back(value);
    }
    return windows;
}

std::vector<std::string> countingTexts(std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t value = 1; value <= count; ++value) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IpWindowsFill,
    testing::Values(
        FillCase{"NoWindowGivesTheDefaults", {}, shown({"180"}, "80"), 1600},
        FillCase{"FourValues", {200, 20, 40, 80}, shown({"200", "20", "40", "80"}), 140},
        FillCase{"OnlyTheDelay", {0}, shown({"0"}), 0},
        // 2 + 3 + ... + 21.
        FillCase{"ValuesBeyondTheTwentyFirstAreNotShown", counting(25), countingTexts(21), 230},
        FillCase{"AValueTooLargeIsShownButNotCounted",
                 {5, 2147483648, 7},
                 shown({"5", "2147483648", "7"}),
                 7}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// The text of a row.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<std::uint64_t> value;
};

class IpWindowsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(IpWindowsParse, TakesPlainDecimalNumbersOnly) {
    EXPECT_EQ(parseWindowText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IpWindowsParse,
    testing::Values(
        ParseCase{"EmptyIsZero", "", 0}, ParseCase{"Zero", "0", 0}, ParseCase{"Zeros", "000", 0},
        ParseCase{"Number", "80", 80}, ParseCase{"Largest", "2147483647", 2147483647},
        ParseCase{"OneAboveTheLargest", "2147483648", std::nullopt},
        ParseCase{"BeyondSixtyFourBits", "99999999999999999999999", std::nullopt},
        ParseCase{"NumberThenLetter", "80a", std::nullopt},
        ParseCase{"NumberThenBlank", "80 ", std::nullopt},
        ParseCase{"LeadingBlank", " 80", std::nullopt}, ParseCase{"Negative", "-1", std::nullopt},
        ParseCase{"Plus", "+1", std::nullopt}, ParseCase{"Decimal", "1.5", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// A zero or empty window ends the list.
struct EndCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> expected;
    std::vector<std::size_t> rewritten;
};

class IpWindowsEndOfList : public testing::TestWithParam<EndCase> {};

TEST_P(IpWindowsEndOfList, ZeroesEveryWindowAfterTheFirstZero) {
    const EndCase& test = GetParam();
    IpWindowsModel model = modelOf(test.texts);
    EXPECT_EQ(model.endListAtFirstZero(), test.rewritten);
    EXPECT_EQ(textsOf(model), test.expected);
}

std::vector<std::size_t> rowsFrom(std::size_t first) {
    std::vector<std::size_t> rows;
    for (std::size_t row = first; row < s_rows; ++row) {
        rows.push_back(row);
    }
    return rows;
}

const std::vector<std::string> s_defaults = shown({"180"}, "80");

std::vector<std::string> withWindow(std::vector<std::string> texts, std::size_t row,
                                    const std::string& text) {
    texts.at(row) = text;
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IpWindowsEndOfList,
    testing::Values(EndCase{"ZeroInTM5", withWindow(s_defaults, 5, "0"),
                            shown({"180", "80", "80", "80", "80", "0"}), rowsFrom(6)},
                    EndCase{"EmptyTM5StaysEmpty", withWindow(s_defaults, 5, ""),
                            shown({"180", "80", "80", "80", "80", ""}), rowsFrom(6)},
                    EndCase{"ZerosInTM5", withWindow(s_defaults, 5, "00"),
                            shown({"180", "80", "80", "80", "80", "00"}), rowsFrom(6)},
                    EndCase{"ZeroInTM1", withWindow(s_defaults, 1, "0"), shown({"180", "0"}),
                            rowsFrom(2)},
                    EndCase{"ZeroInTM20RewritesNothing",
                            withWindow(s_defaults, 20, "0"),
                            withWindow(s_defaults, 20, "0"),
                            {}},
                    EndCase{"AZeroDelayEndsNothing",
                            withWindow(s_defaults, 0, "0"),
                            withWindow(s_defaults, 0, "0"),
                            {}},
                    EndCase{"NoZeroRewritesNothing", s_defaults, s_defaults, {}},
                    // Only a zero ends the list: a number too large is kept for
                    // OK to show it as invalid, with the windows after it.
                    EndCase{"ANumberTooLargeEndsNothing",
                            withWindow(s_defaults, 3, "3000000000"),
                            withWindow(s_defaults, 3, "3000000000"),
                            {}}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(IpWindowsModelTest, TheSumOfTwentyLargestWindowsDoesNotOverflow) {
    const IpWindowsModel model = modelOf(shown({"1"}, "2147483647"));
    EXPECT_EQ(model.getSumOfDurations(), 20ULL * 2147483647ULL);
}

TEST(IpWindowsModelTest, ReadBackGivesTwentyOneValuesWithTheirZeros) {
    IpWindowsModel model;
    model.fill({200, 20, 40, 80});
    const IpWindowsModel::ReadBack back = model.readBack();
    EXPECT_EQ(back.windows,
              (Windows{200, 20, 40, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(back.invalidRows.empty());
}

TEST(IpWindowsModelTest, ReadBackNamesTheInvalidRows) {
    const IpWindowsModel model = modelOf(shown({"2147483648", "80", "8x", "", "2147483647"}));
    const IpWindowsModel::ReadBack back = model.readBack();
    EXPECT_EQ(back.invalidRows, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(back.windows,
              (Windows{0, 80, 0, 0, 2147483647, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Units.
TEST(IpWindowsModelTest, SamplesAreAvailableOnlyWithAPositivePeriod) {
    EXPECT_FALSE(IpWindowsModel().isSampleAvailable());
    EXPECT_FALSE(IpWindowsModel(HighPrecisionTime()).isSampleAvailable());
    EXPECT_FALSE(IpWindowsModel(HighPrecisionTime::fromNanoseconds(-500'000)).isSampleAvailable());
    EXPECT_TRUE(IpWindowsModel(s_halfMillisecond).isSampleAvailable());

    IpWindowsModel model;
    model.fill({});
    EXPECT_EQ(model.switchTo(Unit::Samples), std::nullopt);
    EXPECT_EQ(model.getUnit(), Unit::Milliseconds);
    EXPECT_EQ(textsOf(model), s_defaults);
}

Windows repeated(std::uint64_t first, std::uint64_t window) {
    Windows windows(s_rows, window);
    windows.front() = first;
    return windows;
}

TEST(IpWindowsModelTest, HalfAMillisecondTurnsEightyMillisecondsIntoOneHundredSixtySamples) {
    IpWindowsModel model(s_halfMillisecond);
    model.fill({});
    EXPECT_EQ(model.switchTo(Unit::Samples), repeated(360, 160));
    EXPECT_EQ(model.getUnit(), Unit::Samples);
    EXPECT_EQ(textsOf(model), shown({"360"}, "160"));
    EXPECT_EQ(model.switchTo(Unit::Samples), std::nullopt);
    EXPECT_EQ(model.toMilliseconds(model.readBack().windows), repeated(180, 80));

    EXPECT_EQ(model.switchTo(Unit::Milliseconds), repeated(180, 80));
    EXPECT_EQ(model.getUnit(), Unit::Milliseconds);
    EXPECT_EQ(textsOf(model), s_defaults);
    EXPECT_EQ(model.toMilliseconds({180, 80}), (Windows{180, 80}));
}

// Each value is converted by itself and truncated: 80 ms are 266.67 samples
// of 0.3 ms, and 266 samples are 79.8 ms.
TEST(IpWindowsModelTest, ARoundTripLosesWhatTruncationDrops) {
    IpWindowsModel model(HighPrecisionTime::fromNanoseconds(300'000));
    model.fill({180, 80});
    EXPECT_EQ(model.switchTo(Unit::Samples), (Windows{600, 266}));
    EXPECT_EQ(model.switchTo(Unit::Milliseconds), (Windows{180, 79}));
    EXPECT_EQ(textsOf(model), shown({"180", "79"}));
}

// After the M delay, windows of 0 are dropped; invalid rows count as 0.
TEST(IpWindowsModelTest, AChangeOfUnitDropsZeroWindowsAfterTheDelay) {
    IpWindowsModel model = modelOf(shown({"0", "20", "0", "40", "2x", "10"}), s_halfMillisecond);
    EXPECT_EQ(model.switchTo(Unit::Samples), (Windows{0, 40, 80, 20}));
    EXPECT_EQ(textsOf(model), shown({"0", "40", "80", "20"}));
}

// 2147483647 samples of one second are more nanoseconds than a time holds
// once a few of them are added up.
TEST(IpWindowsModelTest, AConversionBeyondWhatTimesHoldThrowsAndChangesNothing) {
    IpWindowsModel model(HighPrecisionTime::s_second);
    model.fill({});
    ASSERT_TRUE(model.switchTo(Unit::Samples));
    const IpWindowsModel large = modelOf(shown({"2147483647"}, "2147483647"));
    for (std::size_t row = 0; row < s_rows; ++row) {
        model.setText(row, large.getText(row));
    }
    EXPECT_THROW(model.switchTo(Unit::Milliseconds), std::overflow_error);
    EXPECT_EQ(model.getUnit(), Unit::Samples);
    EXPECT_EQ(textsOf(model), textsOf(large));
    EXPECT_THROW(model.toMilliseconds(model.readBack().windows), std::overflow_error);
}

} // namespace
