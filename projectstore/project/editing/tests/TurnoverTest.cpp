/*
 * Runs turnOverTMQRisingIP on small projects filled with fake records and checks which results get
 * a companion, what that companion holds and that a failed run leaves the project as it was.
 * TurnoverProject supplies the project. Tables of cases feed the parameterised tests, which import
 * records, call the turnover and read the stored rows and data groups back. A record's number
 * comes back as the Sp of its result and its companion, and that is how a companion is traced to
 * its source. Ids follow the order of import from 1, so the fixed ids 1, 2 and 4 below depend on
 * that order.
 */
#include "projectstore/project/editing/tests/RisingIPRecords.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/tests/FakeResultReader.h"
#include "projectstore/project/tests/ResultTestProject.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using resultimporttests::FakeResultReader;
using resulttests::ResultProbe;
using risingiptests::risingIPRecord;

// The computation type that the turnover gives to what it makes. The tests recognise a companion
// by this value alone, and some cases import a record that carries it already.
constexpr auto s_companion_type = static_cast<ResultComputationType>(16);
constexpr double s_tolerance = 1e-12;

// An empty project in a folder of its own.
class TurnoverProject {
public:
    TurnoverProject() : m_project(std::make_unique<ResultProbe>(path(), false)) {}

    ResultProbe& project() { return *m_project; }
    std::string path() const { return (m_folder.path() / "turnover.h5").string(); }

    // Takes the record by value, so that the import works on a copy and the shared tables of cases
    // stay as they are.
    void import(FakeResultReader record) { m_project->copy(record); }
    // The companions of the project: their ids by the spontaneous potential
    // of the record they were made from.
    std::map<double, std::uint64_t> companionsBySource() {
        // Keyed by Sp, and emplace keeps the first entry of a key: two companions of one source
        // would show up here as one. Tests that must notice a surplus companion therefore compare
        // the number of results as well.
        std::map<double, std::uint64_t> companions;
        for (const std::uint64_t id : m_project->listResults()) {
            const Project_Result_t record = m_project->m_results->getResult(id);
            if (record.computationType == s_companion_type)
                companions.emplace(record.Sp, id);
        }
        return companions;
    }

private:
    // Declared before the project because path() needs the folder while m_project is being
    // constructed. Members are destroyed in reverse order, so the project also closes its file
    // before the folder goes.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ResultProbe> m_project;
};

// A TMQ-like record whose V channel index chooses its pair of channels.
FakeResultReader recordOf(double number, std::uint64_t vChannel, const std::string& origFile,
                          ResultComputationType type = ResultComputationType::DeviceComputed,
                          InjectionType injection = InjectionType::RhoAndIP) {
    FakeResultReader record = risingIPRecord(number);
    record.v.channel = vChannel;
    record.origFile = origFile;
    record.computationType = type;
    record.injectionType = injection;
    return record;
}

// One project to turn over: the records are imported in the order listed, so a later one is the
// newer. The default filter, Undefined, lets results of every injection type through.
struct SelectionCase {
    std::string name;
    std::vector<FakeResultReader> records;
    InjectionType filter = InjectionType::Undefined;
    // The records (by number) that get a companion.
    std::set<double> turnedOver;
};

const auto s_interactive = ResultComputationType::InteractiveComputed;

// In SelectedResultsOfSeveralPairs, records 1 and 4 share channel 1 and records 2 and 3 share
// channel 2, so the newest of each pair, 4 and 3, are turned over. The file type, the computation
// type and the filter are applied before the newest is chosen: a newer result that fails one of
// them does not hide an older one that passes. A TMQ companion blocks its whole pair, even for a
// result imported after it.
const std::vector<SelectionCase> s_selections{
    {"NewestOfAPairOnly",
     {recordOf(1, 1, "a.tmq"), recordOf(2, 1, "b.tmq")},
     InjectionType::Undefined,
     {2}},
    {"SelectedResultsOfSeveralPairs",
     {recordOf(1, 1, "a.tmq"), recordOf(2, 2, "b.binx"), recordOf(3, 2, "c.tmq"),
      recordOf(4, 1, "d.tmq")},
     InjectionType::Undefined,
     {3, 4}},
    {"UpperCaseExtension", {recordOf(1, 1, "LINE.TMQ")}, InjectionType::Undefined, {1}},
    {"MixedCaseExtension", {recordOf(1, 1, "line.TmQ")}, InjectionType::Undefined, {1}},
    {"NameOfTheExtensionAlone", {recordOf(1, 1, ".tmq")}, InjectionType::Undefined, {1}},
    {"FurtherExtension", {recordOf(1, 1, "line.tmq.bak")}, InjectionType::Undefined, {}},
    {"ExtensionWithoutDot", {recordOf(1, 1, "linetmq")}, InjectionType::Undefined, {}},
    {"OtherFileType", {recordOf(1, 1, "line.binx")}, InjectionType::Undefined, {}},
    {"PairHoldingACompanion",
     {recordOf(1, 1, "a.tmq", s_companion_type), recordOf(2, 1, "b.tmq")},
     InjectionType::Undefined,
     {}},
    {"CompanionOfAnotherFileTypeDoesNotCount",
     {recordOf(1, 1, "a.binx", s_companion_type), recordOf(2, 1, "b.tmq")},
     InjectionType::Undefined,
     {2}},
    {"CompanionOfAnotherPairDoesNotCount",
     {recordOf(1, 2, "a.tmq", s_companion_type), recordOf(2, 1, "b.tmq")},
     InjectionType::Undefined,
     {2}},
    {"OtherComputationTypesPassedOver",
     {recordOf(1, 1, "a.tmq"), recordOf(2, 1, "b.tmq", s_interactive)},
     InjectionType::Undefined,
     {1}},
    {"OnlyOtherComputationTypes",
     {recordOf(1, 1, "a.tmq", s_interactive)},
     InjectionType::Undefined,
     {}},
    {"FilterOfAnotherInjectionType", {recordOf(1, 1, "a.tmq")}, InjectionType::RhoOnly, {}},
    {"FilterOfItsInjectionType", {recordOf(1, 1, "a.tmq")}, InjectionType::RhoAndIP, {1}},
    {"FilterPassesOverTheNewerOfAnotherType",
     {recordOf(1, 1, "a.tmq"),
      recordOf(2, 1, "b.tmq", ResultComputationType::DeviceComputed, InjectionType::RhoOnly)},
     InjectionType::RhoAndIP,
     {1}},
};

class TurnoverSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(TurnoverSelectionTest, MakesCompanionsOfTheSelectedResults) {
    TurnoverProject files;
    for (const FakeResultReader& record : GetParam().records)
        files.import(record);
    // Some cases import a record that is itself of the companion type. The ids present before the
    // call separate those from the companions that the turnover adds.
    const std::set<std::uint64_t> before = files.project().listResults();
    const std::map<double, std::uint64_t> companionsBefore = files.companionsBySource();

    files.project().turnOverTMQRisingIP(GetParam().filter, false);

    std::set<double> turnedOver;
    for (const auto& [source, id] : files.companionsBySource())
        if (!before.contains(id))
            turnedOver.insert(source);
    // Compares sources rather than ids, so a case states its expectation in the numbers of its
    // records.
    EXPECT_EQ(turnedOver, GetParam().turnedOver);
    // Catches what the map by Sp cannot show: a second companion of the same source, or a new
    // result of another type. With two records and one companion the count must be 3.
    EXPECT_EQ(files.project().listResults().size(), before.size() + turnedOver.size());
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

// The case names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, TurnoverSelectionTest, testing::ValuesIn(s_selections),
                         [](const auto& info) { return info.param.name; });

// A pair that holds a companion is finished. The second call finds the companion of the first, and
// importing the newer record 2 into the same pair does not reopen it, whatever the swap flag says.
TEST(TurnoverTest, SecondCallAddsNothingEvenForNewerResults) {
    TurnoverProject files;
    files.import(recordOf(1, 1, "a.tmq"));
    files.project().turnOverTMQRisingIP(InjectionType::Undefined, false);
    const std::set<std::uint64_t> afterFirst = files.project().listResults();
    // One source and its one companion. The test stops here if the first call made nothing, since
    // the comparisons after it would then prove nothing.
    ASSERT_EQ(afterFirst.size(), 2u);

    files.project().turnOverTMQRisingIP(InjectionType::Undefined, false);
    EXPECT_EQ(files.project().listResults(), afterFirst);

    files.import(recordOf(2, 1, "b.tmq"));
    files.project().turnOverTMQRisingIP(InjectionType::Undefined, true);
    // The two imported records and the companion of the first; a companion of record 2 would make
    // it 4.
    EXPECT_EQ(files.project().listResults().size(), 3u);
    EXPECT_EQ(files.companionsBySource().size(), 1u);
}

// The expected companion of risingIPRecord, computed by hand from its
// stack. Positive polarity: Vp 2 (the mean of the constant 2.0 over [10,
// 40)), normalised by 1.0, the level of the last window; ascending windows
// 1 - 0.8 = 0.2 and 1 - 1.0 = 0; descending windows 0.5 / 2 = 0.25 and
// 0.2 / 2 = 0.1. M is the mean of the windows, its error their population
// deviation. The negative polarity, negated, gives Vp -2 and the same
// windows. The injection time of 0.5 s is too short for the exponential
// fit: the standard polarisation voltage (1) is used.
constexpr double s_vp = 2.0;
// One value for each of the two windows, the earlier window first. Both polarities are expected to
// give the same values.
const std::vector<double> s_ascending_windows{0.2, 0.0};
const std::vector<double> s_descending_windows{0.25, 0.1};
// Ascending: the mean of 0.2 and 0 is 0.1, and both values lie 0.1 from it. Descending: the mean
// of 0.25 and 0.1 is 0.175, and both lie 0.075 from it.
constexpr double s_ascending_m = 0.1, s_ascending_m_error = 0.1;
constexpr double s_descending_m = 0.175, s_descending_m_error = 0.075;

// Spreads each window over the 5 samples it spans: {0.2, 0.0} becomes five rows of 0.2 followed by
// five of 0.0, which are the 10 rows expected of a companion.
std::vector<double> curveOf(const std::vector<double>& windows) {
    std::vector<double> curve;
    for (const double value : windows)
        curve.insert(curve.end(), 5, value);
    return curve;
}

// One choice of signs for the source and of the swap flag for the turnover. The flag has an effect
// only together with a negative Vp; in the other cases the positive polarity of the companion has
// the positive Vp.
struct CompanionCase {
    std::string name;
    bool negativeVp = false;
    bool negativeCurrent = false;
    bool swapPolarity = false;
    // The companion's Vp of the positive and the negative polarity.
    double companionPositiveVp = s_vp;
    double companionNegativeVp = -s_vp;
};

// The two cases with a negative Vp differ in the flag alone. Without it the companion has Vp 2 and
// -2, with it -2 and 2. A negative current leaves Vp as it is.
const std::vector<CompanionCase> s_companions{
    {"PositiveVp", false, false, false, s_vp, -s_vp},
    {"PositiveVpSwapNotApplied", false, false, true, s_vp, -s_vp},
    {"NegativeVpWithoutSwap", true, false, false, s_vp, -s_vp},
    {"NegativeVpSwapped", true, false, true, -s_vp, s_vp},
    {"NegativeCurrent", false, true, false, s_vp, -s_vp},
};

// The record with the sign of its combined Vp and In chosen.
FakeResultReader signedRecord(const CompanionCase& c) {
    FakeResultReader record = risingIPRecord(1);
    const double vp = c.negativeVp ? -1.0 : 1.0;
    const double in = c.negativeCurrent ? -1.0 : 1.0;
    // Both polarities change sign together: with a negative Vp, 101 and -201 become -101 and 201.
    // In is handled the same way with 103 and -203, while the other four numbers stay positive.
    record.polarities = {
        {{101.0 * vp, 102.0, 103.0 * in, 104.0}, {-201.0 * vp, 202.0, -203.0 * in, 204.0}}};
    return record;
}

class TurnoverCompanionTest : public testing::TestWithParam<CompanionCase> {
protected:
    // The order matters: the curves are shortened after the import that stored them and before the
    // turnover that reads the source. The source has id 1 as the first result of an empty project.
    // A failed ASSERT here makes the framework skip the test body, so no test runs on an unset
    // m_companion.
    void SetUp() override {
        m_files.import(signedRecord(GetParam()));
        storeCurvesOfNineRows();
        m_files.project().turnOverTMQRisingIP(InjectionType::Undefined, GetParam().swapPolarity);
        const auto companions = m_files.companionsBySource();
        ASSERT_EQ(companions.size(), 1u);
        m_source = m_files.project().m_results->getResult(1);
        m_companion = m_files.project().m_results->getResult(companions.begin()->second);
    }

    // The source's curves replaced by curves of 9 rows, one less than its
    // windows span, as a result stored otherwise than by the import may
    // hold them.
    void storeCurvesOfNineRows() {
        // The curves written by the import are removed first, and then 9 rows are stored in their
        // place.
        m_files.project().m_vector_data->group("1").unlink(ResultDataGroup::s_curves_name);
        group(1).setCurves(std::vector<Project_Curve_t>(9));
    }

    ResultDataGroup group(std::uint64_t id) {
        return openResultDataGroup(*m_files.project().m_vector_data, id);
    }

    // The framework builds a new fixture for each test, so every test has its own project and its
    // own turnover, and none sees the changes of another.
    TurnoverProject m_files;
    Project_Result_t m_source;
    Project_Result_t m_companion;
};

void expectPhase(const Project_Result_Phase_t& phase, double m, double error) {
    EXPECT_NEAR(phase.M, m, s_tolerance);
    EXPECT_NEAR(phase.stderr_M, error, s_tolerance);
}

TEST_P(TurnoverCompanionTest, RecordHoldsTheRecomputedValues) {
    EXPECT_EQ(m_companion.computationType, s_companion_type);
    EXPECT_EQ(m_companion.statFunction, StatisticFunctionType::AverageMidQuantile);
    EXPECT_EQ(m_companion.polarizationType, PolarizationComputeType::Standard);
    EXPECT_NEAR(m_companion.pos.Vp, GetParam().companionPositiveVp, s_tolerance);
    EXPECT_NEAR(m_companion.neg.Vp, GetParam().companionNegativeVp, s_tolerance);
    // Vp is the mean over a stretch where the stack is constant, so its error is 0.
    EXPECT_NEAR(m_companion.pos.stderr_Vp, 0.0, s_tolerance);
    EXPECT_NEAR(m_companion.neg.stderr_Vp, 0.0, s_tolerance);
    // The windows are relative to Vp, so both polarities share the expected values in every case,
    // with or without the swap.
    for (const Project_Result_Polarity_t* polarity : {&m_companion.pos, &m_companion.neg}) {
        expectPhase(polarity->asc, s_ascending_m, s_ascending_m_error);
        expectPhase(polarity->desc, s_descending_m, s_descending_m_error);
    }
    EXPECT_FALSE(m_companion.ignoreM);
}

// The values of a row that its companion keeps, each as a double.
std::vector<double> keptValues(const Project_Result_t& r) {
    std::vector<double> values{double(r.VchanID),
                               double(r.IchanID),
                               r.Sp,
                               r.stderr_Sp,
                               double(r.Vdelay),
                               double(r.Vend),
                               double(r.Mdelay),
                               double(r.PPSdesync),
                               double(r.noisy),
                               double(r.useIpos),
                               double(r.lostPPS),
                               double(r.ignore),
                               double(r.RXOnly),
                               double(r.Voverload),
                               double(r.Ioverload),
                               double(r.injType),
                               r.WaterDepth,
                               r.WaterResistivity,
                               double(r.SamrelNumber),
                               double(r.TrigSyncChannel),
                               double(r.Spacing10cm),
                               double(r.SounderOffset),
                               double(r.DelayBeforeAcq)};
    // In and the Cole-Cole values are compared polarity by polarity in the swapped case too, so
    // they must stay where the source has them even when the signs of Vp change places.
    for (const Project_Result_Polarity_t& p : {r.pos, r.neg}) {
        values.insert(values.end(), {p.In, p.stderr_In});
        for (const Project_Result_Phase_t& f : {p.asc, p.desc})
            values.insert(values.end(),
                          {f.colecole_M, f.stderr_colecole_M, f.colecole_c, f.stderr_colecole_c,
                           f.colecole_tau, f.stderr_colecole_tau});
    }
    return values;
}

TEST_P(TurnoverCompanionTest, RecordKeepsEveryOtherValueOfItsSource) {
    EXPECT_EQ(keptValues(m_companion), keptValues(m_source));
    EXPECT_NE(m_companion.ID, m_source.ID);
}

TEST_P(TurnoverCompanionTest, PolarizationHoldsTheRecomputedWindows) {
    std::vector<Project_Polarization_t> windows;
    group(m_companion.ID).getPolarization(windows);
    // Stops the test on a wrong size, because the loop indexes the two-element expectations by the
    // same i.
    ASSERT_EQ(windows.size(), 2u);
    // The two windows cover 40 to 45 and 45 to 50, and each is stored with the time of its end.
    const std::vector<std::uint64_t> times{45, 50};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        const Project_Polarization_t& w = windows[i];
        EXPECT_EQ(w.time, times[i]);
        for (const double value : {w.pos_asc, w.neg_asc})
            EXPECT_NEAR(value, s_ascending_windows[i], s_tolerance);
        for (const double value : {w.pos_desc, w.neg_desc})
            EXPECT_NEAR(value, s_descending_windows[i], s_tolerance);
        for (const double error :
             {w.stderr_pos_asc, w.stderr_pos_desc, w.stderr_neg_asc, w.stderr_neg_desc})
            EXPECT_EQ(error, 0.0);
    }
}

// The source holds curves of 9 rows; the companion's take the 10 of its
// recomputed windows (40 to 50).
TEST_P(TurnoverCompanionTest, CurvesHoldTheRecomputedCurves) {
    // Confirms that the turnover left the curves of the source at 9 rows, so the 10 rows below
    // cannot have been taken over from it.
    ASSERT_EQ(group(1).getCurvesNsample(), 9u);
    std::vector<Project_Curve_t> curves;
    group(m_companion.ID).getCurves(curves);
    const std::vector<double> ascending = curveOf(s_ascending_windows);
    const std::vector<double> descending = curveOf(s_descending_windows);
    ASSERT_EQ(curves.size(), 10u);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(i);
        const Project_Curve_t& c = curves[i];
        for (const double value : {c.pos_asc, c.neg_asc})
            EXPECT_NEAR(value, ascending[i], s_tolerance);
        for (const double value : {c.pos_desc, c.neg_desc})
            EXPECT_NEAR(value, descending[i], s_tolerance);
        for (const double error :
             {c.stderr_pos_asc, c.stderr_pos_desc, c.stderr_neg_asc, c.stderr_neg_desc})
            EXPECT_EQ(error, 0.0);
    }
}

// Stack rows as (value, error) pairs.
using StackRows = std::vector<std::pair<double, double>>;

// Turns the stored rows into pairs, so that a whole stack is compared in one expectation with the
// one built from the record.
StackRows rowsOf(const std::vector<Project_Stack_t>& stack) {
    StackRows rows;
    for (const Project_Stack_t& row : stack)
        rows.emplace_back(row.value, row.error);
    return rows;
}

// The sign applies to the value and not to the error: value 2 with error 0.1 and sign -1 gives
// (-2, 0.1). There must be at least as many errors as values, since the index is not checked.
StackRows rowsOf(const std::vector<double>& values, const std::vector<double>& errors,
                 double sign) {
    StackRows rows;
    for (std::size_t k = 0; k < values.size(); ++k)
        rows.emplace_back(sign * values[k], errors[k]);
    return rows;
}

TEST_P(TurnoverCompanionTest, StacksAreTheSourceStacksTurnedPositive) {
    // Built again from the case, since the record given to the import is not kept. Its stacks do
    // not depend on the case: signedRecord changes only the polarities, and the sign of the
    // combined Vp or In decides whether the companion's stack is negated.
    const FakeResultReader record = signedRecord(GetParam());
    std::vector<Project_Stack_t> v;
    std::vector<Project_Stack_t> i;
    const ResultDataGroup companion = group(m_companion.ID);
    companion.getStack(true, v);
    companion.getStack(false, i);
    EXPECT_EQ(rowsOf(v),
              rowsOf(record.v.stackData, record.v.stackError, GetParam().negativeVp ? -1.0 : 1.0));
    EXPECT_EQ(rowsOf(i), rowsOf(record.i.stackData, record.i.stackError,
                                GetParam().negativeCurrent ? -1.0 : 1.0));
}

TEST_P(TurnoverCompanionTest, GroupKeepsTheSourceDescription) {
    const ResultDataGroup source = group(1);
    const ResultDataGroup companion = group(m_companion.ID);
    FilterList sourceFilters, companionFilters, sourcePost, companionPost;
    source.getFilters(sourceFilters);
    companion.getFilters(companionFilters);
    source.getPostFilters(sourcePost);
    companion.getPostFilters(companionPost);
    EXPECT_EQ(companionFilters, sourceFilters);
    EXPECT_EQ(companionPost, sourcePost);
    std::vector<Project_stack_sample_t> sourceStamps, companionStamps;
    source.getStackSamples(sourceStamps);
    companion.getStackSamples(companionStamps);
    EXPECT_EQ(companionStamps, sourceStamps);
    EXPECT_EQ(companion.getOrigFile(), "line1.TMQ");
    EXPECT_EQ(companion.getSeqFile(), source.getSeqFile());
    EXPECT_EQ(companion.getFrontDetector(), source.getFrontDetector());
    EXPECT_EQ(companion.getPSExtractor(), source.getPSExtractor());
    EXPECT_NO_THROW(m_files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Signs, TurnoverCompanionTest, testing::ValuesIn(s_companions),
                         [](const auto& info) { return info.param.name; });

// What a project holds of its results: ids, rows and data-group names.
struct ResultsState {
    std::set<std::uint64_t> ids;
    std::vector<std::string> groups;

    static ResultsState of(ResultProbe& project) {
        return {project.listResults(), project.m_vector_data->memberNames()};
    }
    // Compares the set of ids and the list of group names, so a row or a group left behind by a
    // failed turnover makes two states differ.
    bool operator==(const ResultsState&) const = default;
};

// A project on which the turnover has to throw. Whatever `spoil` adds is part of the state
// expected afterwards, because that state is recorded after it ran. `restore` is needed only where
// the leftover would fail the integrity check.
struct FailureCase {
    std::string name;
    // Prepares the project, which holds two TMQ results of distinct pairs
    // (ids 1 and 2), so that the turnover fails.
    std::function<void(ResultProbe&)> spoil;
    // Undoes what `spoil` left that the turnover did not write.
    std::function<void(ResultProbe&)> restore = [](ResultProbe&) {};
};

// In the last case the results 1 and 2 take the first two ids, so their companions would get 3 and
// 4. Group 3 can be written, group 4 exists already, and so the row and the group of 3 have to
// disappear again.
const std::vector<FailureCase> s_failures{
    {"DataGroupWithoutOrigFile",
     [](ResultProbe& project) {
         project.m_vector_data->group("2").deleteAttribute(ResultDataGroup::s_orig_file_attribute);
     }},
    {"HugeVDelay",
     [](ResultProbe& project) {
         Project_Result_t record = project.m_results->getResult(2);
         // The largest value of the type, to which nothing can be added without wrapping round.
         // The turnover has to throw instead of placing windows by it.
         record.Vdelay = std::numeric_limits<std::uint64_t>::max();
         project.m_results->writeResult(record);
     }},
    // The second companion's data group cannot be created: its name is
    // taken. The first one, written already, is taken back.
    {"SecondCompanionCannotBeWritten",
     [](ResultProbe& project) { project.m_vector_data->createGroup("4"); },
     [](ResultProbe& project) { project.m_vector_data->unlink("4"); }},
};

class TurnoverFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(TurnoverFailureTest, LeavesTheProjectAsItWas) {
    TurnoverProject files;
    files.import(recordOf(1, 1, "a.tmq"));
    files.import(recordOf(2, 2, "b.tmq"));
    GetParam().spoil(files.project());
    // Recorded after the spoiling, so that the comparison shows only what the failed turnover did.
    const ResultsState before = ResultsState::of(files.project());

    EXPECT_ANY_THROW(files.project().turnOverTMQRisingIP(InjectionType::Undefined, false));

    EXPECT_EQ(ResultsState::of(files.project()), before);
    // Must come before the integrity check: the group 4 of the last case belongs to no result.
    GetParam().restore(files.project());
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Failures, TurnoverFailureTest, testing::ValuesIn(s_failures),
                         [](const auto& info) { return info.param.name; });

// Sets the flag that TurnoverCompanionTest expects to be false, which shows that the companion
// takes it from the source instead of getting a fixed value.
TEST(TurnoverTest, IgnoreMOfTheSourceIsKept) {
    TurnoverProject files;
    FakeResultReader record = risingIPRecord(1);
    record.ignoreM = true;
    files.import(record);
    files.project().turnOverTMQRisingIP(InjectionType::Undefined, false);
    const auto companions = files.companionsBySource();
    ASSERT_EQ(companions.size(), 1u);
    EXPECT_TRUE(files.project().m_results->getResult(companions.begin()->second).ignoreM);
}

TEST(TurnoverTest, StackTooShortForItsWindowsFailsBeforeWriting) {
    TurnoverProject files;
    files.import(recordOf(1, 1, "a.tmq"));
    FakeResultReader shortStack = recordOf(2, 2, "b.tmq");
    // The period, both arrays and the start of the second stack are shortened together. The
    // negative stack starts at 60 while the samples run from 0 to 59, so it has none.
    shortStack.v.period = 60;
    shortStack.v.stackData.resize(60);
    shortStack.v.stackError.resize(60);
    shortStack.v.stacks = {{0, StackPhase::Positive}, {60, StackPhase::Negative}};
    files.import(shortStack);
    const ResultsState before = ResultsState::of(files.project());

    // Result 1 could be turned over by itself, but the failure of result 2 must keep its companion
    // out of the project too.
    EXPECT_THROW(files.project().turnOverTMQRisingIP(InjectionType::Undefined, false),
                 std::out_of_range);

    EXPECT_EQ(ResultsState::of(files.project()), before);
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

} // namespace
