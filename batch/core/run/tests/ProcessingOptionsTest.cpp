/*
 * Checks how a ProcessingSetup becomes the options a run processes with, and how the user's own IP
 * windows are lent to injection periods while a UserWindowsOverride lives. The first part is a
 * table: a row changes the plain configuration, buildProcessingOptions turns it into options, and
 * the row checks them. Unknown filter names must throw instead. The window tests compare the
 * shared list of standard periods before, during or after an override, because a change left in
 * that list would reach whatever uses it next.
 */
#include "batch/core/run/ProcessingOptions.h"

#include "batch/core/run/UserWindowsOverride.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;
using Existing = ProjectProcessorOptions::Existing;

// The configuration folder of every setup lies in a temporary folder.
class ConfigurationFolder : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_home;
    // Must stay below m_home: its initializer reads the folder's path, and destruction in reverse
    // order ends this object while the folder object still exists.
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
};

ProcessingSetup setupOf(const ProcessOM& process, const Options& options) {
    return ProcessingSetup(process, options);
}

// The baseline the rows start from. Its GaussianFilter entry does not count as a post-processing
// filter: the row without anti-spikes uses this process as it is and expects an empty chain.
ProcessOM plainProcess() {
    return ProcessOM(IPWindowing::Arithmetic, TypeOfProcess::Resynchronization, false, false,
                     "BTFrontDetector", "AlternatingFilter", {{"GaussianFilter", 3}},
                     StatisticFunctionType::Average, false);
}

// The baseline skips computed data, so the SkippedData row, which expects SkipInteractive, cannot
// pass on the value set here.
Options plainOptions() {
    return Options(false, false, Existing::SkipComputed, PolarizationComputeType::Standard, false,
                   false);
}

// One row of the table of options: a change of the configuration and what
// the processing options must then hold.
struct OptionRow {
    // Becomes a part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    std::string name;
    // Gets both halves of the configuration by reference; a row changes the half it needs and
    // ignores the other.
    std::function<void(ProcessOM&, Options&)> configure;
    std::function<void(const ProjectProcessorOptions&)> expect;
};

// Names a test after its row, as in Run/OptionsTable.FollowsTheConfiguration/IpWindowing, where
// GoogleTest would otherwise put the row's index.
std::string rowName(const testing::TestParamInfo<OptionRow>& info) {
    return info.param.name;
}

// The folder fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OptionsTable : public ConfigurationFolder, public testing::WithParamInterface<OptionRow> {};

TEST_P(OptionsTable, FollowsTheConfiguration) {
    // Both halves are made anew for each row, so no row sees the change of another.
    ProcessOM process = plainProcess();
    Options options = plainOptions();
    // The change comes before the setup is built, so that buildProcessingOptions reads the changed
    // values.
    GetParam().configure(process, options);
    GetParam().expect(buildProcessingOptions(setupOf(process, options)));
}

void noChange(ProcessOM&, Options&) {}

// Lists the post-processing filters with their parameters. The filter must be a
// ChainPostProcessingFilter: a null pointer or another type makes the cast null, which fails the
// test.
std::vector<std::pair<std::string, std::uint64_t>> postFilters(const ProjectProcessorOptions& o) {
    const auto* chain =
        dynamic_cast<const ChainPostProcessingFilter*>(o.options.square.postProcessingFilter.get());
    // An ASSERT cannot stand in a function that returns a value, so the check goes on and the next
    // line guards the null. The empty list returned then does not hide the error from a row that
    // expects an empty chain, as the failure is already recorded.
    EXPECT_NE(chain, nullptr);
    return chain ? chain->getNamesAndParams()
                 : std::vector<std::pair<std::string, std::uint64_t>>{};
}

// The lambdas run inside the tests and not while this array is initialized, so the calls they make
// into the period list happen only once main is running.
const OptionRow s_option_rows[] = {
    {"FrontDetectorByName",
     [](ProcessOM& p, Options&) { p.setFrontDetector("MexicanHatFrontDetector"); },
     [](const ProjectProcessorOptions& o) {
         // Leaves this lambda on failure, before the next line would dereference the null pointer.
         ASSERT_NE(o.options.sync.frontDetector, nullptr);
         EXPECT_EQ(o.options.sync.frontDetector->getTypeName(), "MexicanHatFrontDetector");
         EXPECT_TRUE(o.options.syncAllSequences);
     }},
    {"SamrelDetectorStopsLaterSequences",
     [](ProcessOM& p, Options&) { p.setFrontDetector("SamrelFrontDetector"); },
     [](const ProjectProcessorOptions& o) {
         EXPECT_EQ(o.options.sync.frontDetector->getTypeName(), "SamrelFrontDetector");
         // The detector's name decides more than the detector: this one also clears
         // syncAllSequences, which the MexicanHatFrontDetector row expects to be set.
         EXPECT_FALSE(o.options.syncAllSequences);
     }},
    {"NoSynchronizationKeepsTheVOffset",
     [](ProcessOM& p, Options&) { p.setTypeOfProcess(TypeOfProcess::NoSynchronization); },
     [](const ProjectProcessorOptions& o) { EXPECT_TRUE(o.options.sync.useIWave); }},
    {"ResynchronizationCorrectsTheVOffset", noChange,
     [](const ProjectProcessorOptions& o) { EXPECT_FALSE(o.options.sync.useIWave); }},
    {"ManualTypeCorrectsTheVOffset",
     [](ProcessOM& p, Options&) { p.setTypeOfProcess(TypeOfProcess::Manual); },
     [](const ProjectProcessorOptions& o) { EXPECT_FALSE(o.options.sync.useIWave); }},
    {"WithoutManualTimeNoInjectionData", noChange,
     [](const ProjectProcessorOptions& o) { EXPECT_EQ(o.options.sync.injectionData, nullptr); }},
    {"ManualTimeGivesTheChosenInjection",
     [](ProcessOM&, Options& op) {
         // Without this flag the injection data must stay null, as the row above expects, so the
         // type and the period alone are not enough.
         op.setManualTime(true);
         op.setInjectionType(InjectionType::RhoAndIP);
         op.setInjectionPeriodData(InjectionFrequencyList::get8s());
     },
     [](const ProjectProcessorOptions& o) {
         ASSERT_NE(o.options.sync.injectionData, nullptr);
         EXPECT_EQ(o.options.sync.injectionData->getInjectionType(), InjectionType::RhoAndIP);
         // Compares pointers, so the injection must hold the given period itself and not an equal
         // copy. The window tests below need this too, as they look at the same period through the
         // options and through m_manualPeriod.
         EXPECT_EQ(o.options.sync.injectionData->getPeriodData(), InjectionFrequencyList::get8s());
         // Injection time 2 s at duty-cycle factor 4.
         EXPECT_EQ(o.options.sync.injectionData->getPeriod(), HighPrecisionTime(8, 0));
     }},
    {"SmoothingKeepsItsDefault", noChange,
     [](const ProjectProcessorOptions& o) {
         ASSERT_NE(o.options.sync.smoothingFilter, nullptr);
         // The two filters are separate objects, so their type names are compared; the expected
         // one is read from fresh SyncOptions and follows a change of the default.
         EXPECT_EQ(o.options.sync.smoothingFilter->getTypeName(),
                   SyncOptions().smoothingFilter->getTypeName());
     }},
    {"DriftExtractorByName", [](ProcessOM& p, Options&) { p.setPSFilter("NewLinearSPFilter"); },
     [](const ProjectProcessorOptions& o) {
         ASSERT_NE(o.options.square.psExtractor, nullptr);
         EXPECT_EQ(o.options.square.psExtractor->getTypeName(), "NewLinearSPFilter");
     }},
    {"AntiSpikesGiveDeSpike4", [](ProcessOM&, Options& op) { op.setAntiSpikes(true); },
     [](const ProjectProcessorOptions& o) {
         // The whole list is compared, so a second filter in the chain or another parameter than 4
         // fails the row.
         const std::vector<std::pair<std::string, std::uint64_t>> expected{{"DeSpikeFilter", 4}};
         EXPECT_EQ(postFilters(o), expected);
     }},
    {"NoAntiSpikesGiveAnEmptyChain", noChange,
     [](const ProjectProcessorOptions& o) { EXPECT_TRUE(postFilters(o).empty()); }},
    {"IpWindowing", [](ProcessOM& p, Options&) { p.setIpWindowing(IPWindowing::ColeCole); },
     [](const ProjectProcessorOptions& o) {
         EXPECT_EQ(o.options.square.ipWindowing, IPWindowing::ColeCole);
     }},
    {"Statistic",
     [](ProcessOM& p, Options&) { p.setAverage(StatisticFunctionType::AverageMidQuantile); },
     [](const ProjectProcessorOptions& o) {
         EXPECT_EQ(o.options.square.statFunction, StatisticFunctionType::AverageMidQuantile);
     }},
    {"ColeColeFit", [](ProcessOM& p, Options&) { p.setFitColeCole(true); },
     [](const ProjectProcessorOptions& o) { EXPECT_TRUE(o.options.square.fitColeCole); }},
    {"PolarizationComputation",
     [](ProcessOM&, Options& op) {
         op.setPolarizationComputeType(PolarizationComputeType::ExpoFit);
     },
     [](const ProjectProcessorOptions& o) {
         EXPECT_EQ(o.options.square.polarizationComputeType, PolarizationComputeType::ExpoFit);
     }},
    {"AbsoluteRho", [](ProcessOM& p, Options&) { p.setAbsRho(true); },
     [](const ProjectProcessorOptions& o) {
         // This row and the next check both flags, so that a mix-up of the two booleans is
         // noticed.
         EXPECT_TRUE(o.options.absRho);
         EXPECT_FALSE(o.options.reversePolarity);
     }},
    {"ReversePolarity", [](ProcessOM& p, Options&) { p.setReversePolarity(true); },
     [](const ProjectProcessorOptions& o) {
         EXPECT_TRUE(o.options.reversePolarity);
         EXPECT_FALSE(o.options.absRho);
     }},
    {"PositionsFromI", [](ProcessOM&, Options& op) { op.setApplyCaCbFromI(true); },
     [](const ProjectProcessorOptions& o) { EXPECT_TRUE(o.options.useIPos); }},
    {"PositionsFromEachChannel", noChange,
     [](const ProjectProcessorOptions& o) { EXPECT_FALSE(o.options.useIPos); }},
    {"SkippedData", [](ProcessOM&, Options& op) { op.setSkippedData(Existing::SkipInteractive); },
     [](const ProjectProcessorOptions& o) { EXPECT_EQ(o.existing, Existing::SkipInteractive); }},
    {"OffsetsSavedOtherDefaultsKept", noChange,
     [](const ProjectProcessorOptions& o) {
         // Nothing in the configuration is changed here, so these are values that every run with
         // the plain setup gets.
         EXPECT_TRUE(o.saveStartTimeOffsets);
         EXPECT_FALSE(o.keepBestResultOnly);
         EXPECT_TRUE(o.options.ignoreSyncWindow);
         EXPECT_FALSE(o.options.sync.trimHalfPeriod);
         EXPECT_FALSE(hasWindow(o.options.sync));
     }},
};

// Makes one test per row, so a failing row does not stop the others and can be run alone by its
// name.
INSTANTIATE_TEST_SUITE_P(Run, OptionsTable, testing::ValuesIn(s_option_rows), rowName);

// Adds nothing to the folder fixture except a suite name of its own.
class UnknownFilterNames : public ConfigurationFolder {};

TEST_F(UnknownFilterNames, AreRefusedInsteadOfRunningWithoutFilter) {
    ProcessOM process = plainProcess();
    process.setFrontDetector("NoSuchDetector");
    // The error has to come while the options are built, before anything could be processed with
    // them.
    EXPECT_THROW(buildProcessingOptions(setupOf(process, plainOptions())), std::invalid_argument);
    // Starts again from the plain process: with the unknown detector still set, the exception
    // could come from it and say nothing about the extractor.
    process = plainProcess();
    process.setPSFilter("NoSuchExtractor");
    EXPECT_THROW(buildProcessingOptions(setupOf(process, plainOptions())), std::invalid_argument);
}

// The user windows of 20, 40 and 80 ms after a first boundary of 10 ms.
const std::vector<std::uint64_t> s_user_windows{10, 20, 40, 80};
// The running sums of the list above, in milliseconds: 10, 10 + 20 = 30, 30 + 40 = 70 and 70 + 80
// = 150. The first value is thus a boundary and the others are lengths.
const std::vector<HighPrecisionTime> s_user_boundaries{
    HighPrecisionTime::s_millisecond * 10, HighPrecisionTime::s_millisecond * 30,
    HighPrecisionTime::s_millisecond * 70, HighPrecisionTime::s_millisecond * 150};

// Copies the programmable windows of each listed period, so a list taken earlier keeps its values
// when an override changes the periods and can be compared with a later one.
std::vector<std::vector<HighPrecisionTime>> standardUserWindows() {
    std::vector<std::vector<HighPrecisionTime>> windows;
    for (const auto& entry : InjectionFrequencyList::getPeriodDataList())
        windows.push_back(entry.second->getScheme(IPWindowing::Programmable).get_m_windows());
    return windows;
}

class UserWindows : public ConfigurationFolder {
protected:
    // The user windows and the manual period are set in every setup, so only the windowing and the
    // manual time decide who gets the windows. The period is read from m_manualPeriod at the call,
    // so a test that wants another one must assign it first.
    ProcessingSetup setupWith(IPWindowing windowing, bool manualTime) {
        ProcessOM process = plainProcess();
        process.setIpWindowing(windowing);
        process.setUserWindowsPP(s_user_windows);
        Options options = plainOptions();
        options.setManualTime(manualTime);
        options.setInjectionType(InjectionType::RhoOnly);
        options.setInjectionPeriodData(m_manualPeriod);
        return setupOf(process, options);
    }

    // Made anew for each test and not taken from the standard list, so its windows can be told
    // apart from those of the list. Its five schemes are default-made and start without
    // programmable windows.
    std::shared_ptr<InjectionPeriodData> m_manualPeriod = std::make_shared<InjectionPeriodData>(
        HighPrecisionTime(3, 0), HighPrecisionTime::s_millisecond * 5,
        HighPrecisionTime::s_millisecond * 80, std::vector<InjectionAnalysisScheme>(5));
};

TEST_F(UserWindows, ProgrammableWindowingLendsThemToEveryStandardPeriod) {
    const auto before = standardUserWindows();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(before.empty());
    const ProcessingSetup setup = setupWith(IPWindowing::Programmable, false);
    {
        // The block bounds the loan: the constructor lends the windows and the destructor puts the
        // old ones back. It needs a named object, since an unnamed one would end with its own
        // statement. The options are a temporary that is gone after this line, so the override
        // must itself hold what it needs for putting back.
        const UserWindowsOverride override(setup, buildProcessingOptions(setup));
        for (const auto& windows : standardUserWindows())
            EXPECT_EQ(windows, s_user_boundaries);
    }
    // Compares every period with its own earlier windows, so one left with the user's boundaries
    // is found.
    EXPECT_EQ(standardUserWindows(), before);
}

TEST_F(UserWindows, OtherWindowingLeavesTheStandardPeriods) {
    const auto before = standardUserWindows();
    const ProcessingSetup setup = setupWith(IPWindowing::Logarithmic, false);
    const UserWindowsOverride override(setup, buildProcessingOptions(setup));
    // The override is still alive here, so this shows that it lent nothing, and not that it put
    // something back.
    EXPECT_EQ(standardUserWindows(), before);
}

TEST_F(UserWindows, ManualTimeGivesThemToTheChosenPeriodWhateverTheWindowing) {
    const auto before = standardUserWindows();
    const ProcessingSetup setup = setupWith(IPWindowing::Arithmetic, true);
    // Kept in a variable, unlike in the other tests, because the check below reaches the period
    // through these options.
    const ProjectProcessorOptions options = buildProcessingOptions(setup);
    {
        const UserWindowsOverride override(setup, options);
        EXPECT_EQ(options.options.sync.injectionData->getPeriodData()
                      ->getScheme(IPWindowing::Programmable)
                      .get_m_windows(),
                  s_user_boundaries);
        // Manual time with another windowing than Programmable touches the chosen period alone.
        EXPECT_EQ(standardUserWindows(), before);
    }
    // The period had no programmable windows before, so putting back means making them empty
    // again.
    EXPECT_TRUE(m_manualPeriod->getScheme(IPWindowing::Programmable).get_m_windows().empty());
}

TEST_F(UserWindows, ManualStandardPeriodWithProgrammableWindowingIsPutBackOnce) {
    const auto before = standardUserWindows();
    // Must come before setupWith, which reads this member. The chosen period is now one of the
    // standard list, so both manual time and Programmable windowing ask for the loan on one
    // object. Were its windows saved twice, the second save would already hold the user's
    // boundaries, and they could stay in the list after the override ends.
    m_manualPeriod = InjectionFrequencyList::get8s();
    const ProcessingSetup setup = setupWith(IPWindowing::Programmable, true);
    {
        const UserWindowsOverride override(setup, buildProcessingOptions(setup));
        EXPECT_EQ(m_manualPeriod->getScheme(IPWindowing::Programmable).get_m_windows(),
                  s_user_boundaries);
    }
    EXPECT_EQ(standardUserWindows(), before);
}

} // namespace
