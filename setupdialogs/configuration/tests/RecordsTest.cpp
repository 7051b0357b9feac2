/*
 * Checks how two settings records, ProcessOM and Options, compare, construct and copy. For the
 * comparisons, a table of named changes is applied one at a time to a copy of a fixed sample, and
 * both == and != must agree with the flag stored beside the change. The records follow different
 * rules: a changed ProcessOM field makes the objects unequal, while Options ignores most of its
 * fields. The remaining tests pin the constructor arguments, the starting values and what copy
 * carries over.
 */
#include "setupdialogs/configuration/Options.h"
#include "setupdialogs/configuration/ProcessOM.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

// The baseline of the ProcessOM tests. Its values have to differ from those the change table sets:
// with Logarithmic here, for example, the IpWindowing case would change nothing and its expected
// inequality would fail.
ProcessOM sampleProcess() {
    ProcessOM process(IPWindowing::SemiLogarithmic, TypeOfProcess::Manual, true, false, "Front",
                      "Drift", {{"Mean", 3}, {"Median", 5}}, StatisticFunctionType::Median, true);
    // The constructor takes no user windows, so they are set afterwards. Two different values are
    // needed for the case that swaps their order.
    process.setUserWindowsPP({20, 40});
    return process;
}

struct ProcessChange {
    // Becomes the last part of the test name, so GoogleTest needs it to be unique within its table
    // and made of letters, digits or underscores.
    std::string name;
    std::function<void(ProcessOM&)> change;
    // The expected result of original == changed; the check of != uses its negation.
    bool staysEqual;
};

class ProcessOMEquality : public testing::TestWithParam<ProcessChange> {};

// Runs once per table row. Both operators are checked, so a != that did not mirror == would show
// up as well.
TEST_P(ProcessOMEquality, ComparesEveryField) {
    const ProcessOM original = sampleProcess();
    ProcessOM changed = original;
    GetParam().change(changed);
    EXPECT_EQ(original == changed, GetParam().staysEqual);
    EXPECT_EQ(original != changed, !GetParam().staysEqual);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ProcessOMEquality,
    testing::Values(
        ProcessChange{"Nothing", [](ProcessOM&) {}, true},
        ProcessChange{"SameValuesSetAgain",
                      [](ProcessOM& p) {
                          // Writes back what the getters return: equality must depend on the
                          // values held, not on whether a setter has run.
                          p.setFilters(p.getFilters());
                          p.setUserWindowsPP(p.getUserWindowsPP());
                          p.setFrontDetector(p.getFrontDetector());
                          p.setPSFilter(p.getPSFilter());
                      },
                      true},
        ProcessChange{"IpWindowing",
                      [](ProcessOM& p) { p.setIpWindowing(IPWindowing::Logarithmic); }, false},
        ProcessChange{"TypeOfProcess",
                      [](ProcessOM& p) { p.setTypeOfProcess(TypeOfProcess::Resynchronization); },
                      false},
        ProcessChange{"FiltersInAnotherOrder",
                      [](ProcessOM& p) {
                          // The same two pairs, swapped: the order of the filters counts in the
                          // comparison.
                          p.setFilters({{"Median", 5}, {"Mean", 3}});
                      },
                      false},
        ProcessChange{"FilterName",
                      [](ProcessOM& p) {
                          // The scale stays 5, so the name alone has to make the difference.
                          p.setFilters({{"Mean", 3}, {"Mode", 5}});
                      },
                      false},
        ProcessChange{"FilterScaleUpperBitsOnly",
                      [](ProcessOM& p) {
                          // 5 + 2^32 is 4294967301, whose low 32 bits are again 5. A scale cut to
                          // 32 bits when stored or compared would look unchanged here.
                          p.setFilters({{"Mean", 3}, {"Median", 5 + (std::uint64_t{1} << 32)}});
                      },
                      false},
        ProcessChange{"OneMoreFilter",
                      [](ProcessOM& p) {
                          // The first two entries match the baseline, so the comparison must also
                          // notice the different length.
                          p.setFilters({{"Mean", 3}, {"Median", 5}, {"Mean", 3}});
                      },
                      false},
        ProcessChange{"FiltersCleared", [](ProcessOM& p) { p.clearFilters(); }, false},
        ProcessChange{"AbsRho", [](ProcessOM& p) { p.setAbsRho(false); }, false},
        ProcessChange{"ReversePolarity", [](ProcessOM& p) { p.setReversePolarity(true); }, false},
        ProcessChange{"FrontDetector", [](ProcessOM& p) { p.setFrontDetector("Other"); }, false},
        ProcessChange{"DriftExtractor", [](ProcessOM& p) { p.setPSFilter("Other"); }, false},
        ProcessChange{"UserWindowsInAnotherOrder",
                      [](ProcessOM& p) {
                          p.setUserWindowsPP({40, 20});
                      },
                      false},
        ProcessChange{"OneMoreUserWindow",
                      [](ProcessOM& p) {
                          // 20 and 40 still match; the extra 80 has to be enough to make the lists
                          // unequal.
                          p.setUserWindowsPP({20, 40, 80});
                      },
                      false},
        ProcessChange{"Statistic",
                      [](ProcessOM& p) { p.setAverage(StatisticFunctionType::Average); }, false},
        ProcessChange{"ColeColeFit", [](ProcessOM& p) { p.setFitColeCole(false); }, false}),
    [](const testing::TestParamInfo<ProcessChange>& info) { return info.param.name; });

TEST(ProcessOMConstruction, SetsEveryFieldAndStartsWithoutUserWindows) {
    const ProcessOM process = sampleProcess();
    // Each argument differs from its counterpart in sampleProcess, so the copy at the end cannot
    // pass by leaving a field as it was.
    const ProcessOM bare(IPWindowing::ColeCole, TypeOfProcess::NoSynchronization, false, true, "F",
                         "D", {{"Mean", 9}}, StatisticFunctionType::AverageMidQuantile, false);
    EXPECT_EQ(bare.getIpWindowing(), IPWindowing::ColeCole);
    EXPECT_EQ(bare.getTypeOfProcess(), TypeOfProcess::NoSynchronization);
    EXPECT_FALSE(bare.isAbsRho());
    EXPECT_TRUE(bare.isReversePolarity());
    EXPECT_EQ(bare.getFrontDetector(), "F");
    EXPECT_EQ(bare.getPSFilter(), "D");
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(bare.getFilters(), (ProcessOM::FilterList{{"Mean", 9}}));
    EXPECT_EQ(bare.getAverage(), StatisticFunctionType::AverageMidQuantile);
    EXPECT_FALSE(bare.isFitColeCole());
    EXPECT_TRUE(bare.getUserWindowsPP().empty());
    ProcessOM copied = bare;
    // The target starts with no user windows, so copy must bring over 20 and 40 too, although no
    // constructor argument carries them.
    copied.copy(process);
    EXPECT_EQ(copied, process);
}

// The baseline of the Options tests. The arguments are, in order, the CaCb flag, manual time,
// skipped data, polarization computation, anti-spikes and the default grid flag.
Options sampleOptions() {
    return Options(true, false, ProjectProcessorOptions::SkipInteractive,
                   PolarizationComputeType::Standard, false, true);
}

struct OptionsChange {
    std::string name;
    std::function<void(Options&)> change;
    bool staysEqual;
};

class OptionsEquality : public testing::TestWithParam<OptionsChange> {};

// Equality of Options is partial: two objects can be equal and still differ in manual time, period
// data or injection type. The rows expecting true pin this, so adding a field to the comparison
// makes one of them fail.
TEST_P(OptionsEquality, ComparesOnlyCaCbFromIAndSkippedData) {
    const Options original = sampleOptions();
    Options changed = original;
    GetParam().change(changed);
    EXPECT_EQ(original == changed, GetParam().staysEqual);
    EXPECT_EQ(original != changed, !GetParam().staysEqual);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OptionsEquality,
    testing::Values(
        OptionsChange{"ApplyCaCbFromI", [](Options& o) { o.setApplyCaCbFromI(false); }, false},
        OptionsChange{"SkippedData",
                      [](Options& o) { o.setSkippedData(ProjectProcessorOptions::Append); }, false},
        OptionsChange{"ManualTime", [](Options& o) { o.setManualTime(true); }, true},
        OptionsChange{
            "PeriodData",
            [](Options& o) { o.setInjectionPeriodData(std::make_shared<InjectionPeriodData>()); },
            true},
        OptionsChange{
            "PolarizationComputation",
            [](Options& o) { o.setPolarizationComputeType(PolarizationComputeType::ExpoFit); },
            true},
        OptionsChange{"InjectionType",
                      [](Options& o) { o.setInjectionType(InjectionType::RhoAndIP); }, true},
        OptionsChange{"AntiSpikes", [](Options& o) { o.setAntiSpikes(true); }, true},
        OptionsChange{"DefaultGlobalGrid",
                      [](Options& o) { o.setDefaultGlobalGridCheckbox(false); }, true}),
    [](const testing::TestParamInfo<OptionsChange>& info) { return info.param.name; });

TEST(OptionsConstruction, InjectionTypeIsUndefinedAndNoPeriodDataWhateverTheArguments) {
    // Neighbouring flags have opposite values, false then true and later true then false, so two
    // swapped arguments would be noticed.
    const Options options(false, true, ProjectProcessorOptions::SkipNonInteractive,
                          PolarizationComputeType::OhmicDrop, true, false);
    EXPECT_FALSE(options.isApplyCaCbFromI());
    EXPECT_TRUE(options.isManualTime());
    EXPECT_EQ(options.getSkippedData(), ProjectProcessorOptions::SkipNonInteractive);
    EXPECT_EQ(options.getPolarizationComputeType(), PolarizationComputeType::OhmicDrop);
    EXPECT_TRUE(options.isAntiSpikes());
    EXPECT_FALSE(options.isDefaultGlobalGridCheckbox());
    EXPECT_EQ(options.getInjectionType(), InjectionType::Undefined);
    EXPECT_EQ(options.getInjectionPeriodData(), nullptr);
}

TEST(OptionsCopy, SharesThePeriodData) {
    Options options = sampleOptions();
    const auto data = std::make_shared<InjectionPeriodData>();
    options.setInjectionPeriodData(data);
    Options copied = sampleOptions();
    copied.copy(options);
    // Compares the pointers, so copy must hand over the same object and not a duplicate. Comparing
    // the two Options would prove nothing here, since == ignores the period data.
    EXPECT_EQ(copied.getInjectionPeriodData(), data);
}

} // namespace
