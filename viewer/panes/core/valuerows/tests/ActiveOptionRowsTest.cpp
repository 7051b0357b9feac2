/*
 * Checks the values and titles of the ten active option rows, first from the configuration alone,
 * then with a result in the document. The fixture writes the configuration into the frame's setup
 * and makes a document from the same context; tests then change one side or the other and read the
 * rows through values(). The result of otherChoices() differs from the configuration in every
 * choice it holds, so an expected text tells which of the two it came from.
 */
#include "viewer/panes/core/valuerows/ActiveOptionRows.h"

#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace valuerowstests;
using Values = std::array<std::string, s_active_option_rows>;

class ActiveOptions : public testing::Test {
protected:
    // This body runs after the document member has been made, yet the tests expect these settings
    // in the rows: the configuration has to be read when the values are asked for, not when the
    // document is created.
    ActiveOptions() {
        ProcessingSetup& setup = context.frame.setup;
        setup.setTypeOfProcess(TypeOfProcess::Manual);
        setup.setFilters({{"GaussianFilter", 3}, {"HampelFilter", 9}});
        setup.setFrontDetector("ZFrontDetector");
        setup.setAverage(StatisticFunctionType::Median);
        setup.setAbsRho(true);
        setup.setReversePolarity(false);
        setup.setApplyCaCbFromI(true);
        setup.setSpExtractor("PSSplineFilter");
        setup.setPolarizationComputeType(PolarizationComputeType::OhmicDrop);
        context.frame.antiSpikes = true;
    }

    // A result computed otherwise than the configuration says.
    static ResultFigures otherChoices() {
        ResultFigures figures;
        figures.noisy = false;
        figures.dataFilters = {{"MeanSubtractingFilter", 2}};
        figures.frontDetector = "BTFrontDetector";
        figures.statistic = StatisticFunctionType::AverageMidQuantile;
        figures.psExtractor = "MedianSubtractingFilter";
        figures.postProcessing = {};
        figures.polarization = PolarizationComputeType::ExpoFit;
        return figures;
    }

    // Computes all rows anew at each call, so a test can change the setup and compare the values
    // before and after.
    Values values() { return activeOptionValues(*document, AppLanguage::English); }

    // Declared before the document, which is made from it: members are initialised in declaration
    // order and destroyed in reverse, so the context outlives the document.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_F(ActiveOptions, WithoutResultShowTheConfiguration) {
    // Filters appear in chain order, joined by a comma, without the word Filter and without the
    // number given beside each name: GaussianFilter and HampelFilter read "Gaussian, Hampel".
    const Values expected = {
        "Manual",   "Gaussian, Hampel", "Z",         "Median",  "Enabled",
        "Disabled", "Enabled",          "SP spline", "Enabled", "Vinfinity - high freq."};
    EXPECT_EQ(values(), expected);
}

TEST_F(ActiveOptions, WithResultShowItsChoicesButTheConfigurationSwitches) {
    document->injectionResult = makeResult(otherChoices());
    // Rows 0 to 3 and 7 to 9 now follow the result. One that is not noisy reads
    // "Resynchronization", and ExpoFit gives a plain "Enabled" in row 9, where the configured
    // OhmicDrop would name its method.
    const Values expected = {
        "Resynchronization", "Mean subtracting", "Multiple device", "Average mid quantile",
        "Enabled",           "Disabled",         "Enabled",         "Median subtracting",
        "Disabled",          "Enabled"};
    EXPECT_EQ(values(), expected);
    // Rows 4 to 6 follow the configuration while the result is shown.
    context.frame.setup.setAbsRho(false);
    context.frame.setup.setReversePolarity(true);
    context.frame.setup.setApplyCaCbFromI(false);
    // Emptying the configured chain must not touch row 1, which shows the filters the result was
    // computed with.
    context.frame.setup.setFilters({});
    const Values after = values();
    EXPECT_EQ(after[1], "Mean subtracting");
    EXPECT_EQ(after[4], "Disabled");
    EXPECT_EQ(after[5], "Enabled");
    EXPECT_EQ(after[6], "Disabled");
}

// Only the noisy flag differs from the result of the test before, where row 0 read
// "Resynchronization"; the configured "Manual" is shown for neither.
TEST_F(ActiveOptions, ANoisyResultWasNotSynchronised) {
    ResultFigures figures = otherChoices();
    figures.noisy = true;
    document->injectionResult = makeResult(figures);
    EXPECT_EQ(values()[0], "No synchronization");
}

// One post-processing list of a result. The frame's own switch is set against the expected text in
// each case, so a row that followed the frame would fail them all.
struct SpikeCase {
    const char* name;
    BareInjectionResult::FilterList postProcessing;
    bool frameAntiSpikes;
    const char* shown;
};

class AntiSpikesOfAResult : public ActiveOptions, public testing::WithParamInterface<SpikeCase> {};

TEST_P(AntiSpikesOfAResult, FollowItsPostProcessing) {
    ResultFigures figures = otherChoices();
    figures.postProcessing = GetParam().postProcessing;
    document->injectionResult = makeResult(figures);
    context.frame.antiSpikes = GetParam().frameAntiSpikes;
    EXPECT_EQ(values()[8], GetParam().shown);
}

// The whole list is searched and full names are compared: DeSpikeFilter counts in second place
// too, while DeSpikeFilter2 does not count although it begins with the same letters.
INSTANTIATE_TEST_SUITE_P(
    Lists, AntiSpikesOfAResult,
    testing::Values(
        SpikeCase{"DespikedWhileTheRibbonIsOff", {{"DeSpikeFilter", 4}}, false, "Enabled"},
        SpikeCase{"DespikedAfterAnother", {{"Other", 1}, {"DeSpikeFilter", 4}}, false, "Enabled"},
        SpikeCase{"NotDespikedWhileTheRibbonIsOn", {}, true, "Disabled"},
        SpikeCase{"NameMustMatchExactly", {{"DeSpikeFilter2", 4}}, true, "Disabled"}),
    [](const testing::TestParamInfo<SpikeCase>& info) { return info.param.name; });

struct PolarizationCase {
    const char* name;
    PolarizationComputeType type;
    const char* shown;
};

// Runs the same cases once on a result and once on the configuration without a result, so both
// sources must turn a type into the same text.
class RisingCorrection : public ActiveOptions,
                         public testing::WithParamInterface<PolarizationCase> {};

TEST_P(RisingCorrection, OfTheResult) {
    ResultFigures figures = otherChoices();
    figures.polarization = GetParam().type;
    document->injectionResult = makeResult(figures);
    EXPECT_EQ(values()[9], GetParam().shown);
}

TEST_P(RisingCorrection, OfTheConfiguration) {
    context.frame.setup.setPolarizationComputeType(GetParam().type);
    EXPECT_EQ(values()[9], GetParam().shown);
}

// The type made from 0 gives an empty text, which is neither "Enabled" nor "Disabled".
INSTANTIATE_TEST_SUITE_P(
    Types, RisingCorrection,
    testing::Values(
        PolarizationCase{"StandardIsOff", PolarizationComputeType::Standard, "Disabled"},
        PolarizationCase{"HighFrequencyIsNamed", PolarizationComputeType::OhmicDrop,
                         "Vinfinity - high freq."},
        PolarizationCase{"LowFrequencyFitIsOn", PolarizationComputeType::ExpoFit, "Enabled"},
        PolarizationCase{"NoMethodIsEmpty", PolarizationComputeType{0}, ""}),
    [](const testing::TestParamInfo<PolarizationCase>& info) { return info.param.name; });

TEST_F(ActiveOptions, AnEmptyFilterChainIsAnEmptyRow) {
    context.frame.setup.setFilters({});
    EXPECT_EQ(values()[1], "");
}

TEST(ActiveOptionTitles, InTheirOrderAndEmptyBeyond) {
    const std::array<std::string, 11> expected = {"Type of synchro",
                                                  "Filters",
                                                  "Front detector",
                                                  "Statistics",
                                                  "Absolute ρ value",
                                                  "Reverse polarity of transmitter",
                                                  "Apply A and B positions from I",
                                                  "SP Extractor",
                                                  "Anti spikes",
                                                  "Rising IP correction",
                                                  ""};
    // Row 10 is the first beyond the list and must give an empty title.
    for (unsigned row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(activeOptionTitle(AppLanguage::English, row), expected[row]) << "row " << row;
    }
}

} // namespace
