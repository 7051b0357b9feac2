/*
 * Runs stored injection results through getters, edits, saves and the project's caches, and
 * compares them with what the test helpers wrote to the project. A test first stores a record with
 * its data group, keeps the returned id, then asks the project for a bare or a full result by that
 * id. A full result works on top of a shared bare one, so edits and lifetimes of the two are tied
 * together. Several tests depend on when the last shared_ptr goes, since a released object is
 * rebuilt from the file and loses unsaved changes.
 */
#include "projectstore/project/objects/ProjectResults.h"

#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/tests/DistinctResult.h"
#include "projectstore/project/tests/ResultTestProject.h"
#include "testsupport/ExpectMessage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace resulttests;

// The views of one polarity or phase of a result are neither copied nor
// moved apart from the result that owns what they view; the results are.
static_assert(!std::is_copy_constructible_v<ProjectBareIPPartialResult>);
static_assert(!std::is_move_constructible_v<ProjectBareIPPartialResult>);
static_assert(!std::is_copy_constructible_v<ProjectBareIPResult>);
static_assert(!std::is_move_constructible_v<ProjectBareIPResult>);
static_assert(!std::is_copy_constructible_v<ProjectIPPartialResult>);
static_assert(!std::is_move_constructible_v<ProjectIPPartialResult>);
static_assert(!std::is_copy_constructible_v<ProjectIPResult>);
static_assert(!std::is_move_constructible_v<ProjectIPResult>);
// The copy cases of viewOf rely on these two: they build a second result from one the project
// handed out.
static_assert(std::is_copy_constructible_v<ProjectBareInjectionResult>);
static_assert(std::is_copy_constructible_v<ProjectInjectionResult>);

// How a test holds the stored result.
enum class View { Bare, BareCopy, Full, FullCopy };

// The text becomes part of a parameterized test's name, so it must differ between views and hold
// only characters that gtest accepts in names. A new View needs a case here and in viewOf.
std::string nameOf(View view) {
    switch (view) {
    case View::Bare:
        return "Bare";
    case View::BareCopy:
        return "BareCopy";
    case View::Full:
        return "Full";
    case View::FullCopy:
        return "FullCopy";
    }
    // Reached only for a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a case is missing.
    return "";
}

// The view of the result; a copy outlives its original, which is released.
std::shared_ptr<BareInjectionResult> viewOf(ResultProbe& project, std::uint64_t id, View view) {
    switch (view) {
    case View::Bare:
        return project.getProjectBareResult(id);
    case View::BareCopy:
        // The temporary shared_ptr lives until the end of the return statement, so the source
        // exists while it is copied and is let go before the caller uses the copy. Two calls with
        // a copying view therefore give two different objects.
        return std::make_shared<ProjectBareInjectionResult>(*project.getProjectBareResult(id));
    case View::Full:
        return project.getProjectResult(id);
    case View::FullCopy:
        return std::make_shared<ProjectInjectionResult>(*project.getProjectResult(id));
    }
    // Like the end of nameOf, this is reached only for a value outside the enumerators.
    return nullptr;
}

// Takes one view and one getter per test. Combine pairs each of the four views with each entry of
// resultGetters(), so a getter added there is checked on bare, full and copied results without a
// change here.
class ResultGetterTest : public testing::TestWithParam<std::tuple<View, Getter>> {
protected:
    // gtest builds a new fixture for each test, so stored results and caches do not carry over
    // from one parameter to the next.
    ResultProject m_files;
};

TEST_P(ResultGetterTest, AnswersItsField) {
    const auto& [view, getter] = GetParam();
    const std::uint64_t id = storeDistinctResult(m_files.project());
    const std::shared_ptr<BareInjectionResult> result = viewOf(m_files.project(), id, view);
    // Both the call and its expected value come from the Getter entry, which must agree with what
    // storeDistinctResult writes when it is given no record.
    EXPECT_EQ(getter.get(*result), getter.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, ResultGetterTest,
                         testing::Combine(testing::Values(View::Bare, View::BareCopy, View::Full,
                                                          View::FullCopy),
                                          testing::ValuesIn(resultGetters())),
                         [](const testing::TestParamInfo<std::tuple<View, Getter>>& info) {
                             // Joins the view and the getter's name, as in "BareCopy_" followed by
                             // that name. Two getters with the same name would give duplicate test
                             // names, which gtest rejects.
                             return nameOf(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The flags share a type: each is stored alone, so that a getter reading
// another flag's field answers false.
struct Flag {
    std::string name;
    // Pointer to the record's member, so that one test body can raise whichever flag the parameter
    // selects.
    bool Project_Result_t::*field;
    // Takes the base type, so the same function reads the flag from a bare and from a full result.
    std::function<bool(const BareInjectionResult&)> get;
};

// The test parameter is an index into this list and the range is taken from its size, so an added
// entry gets its own test and is also checked in the tests of the others.
const std::vector<Flag> s_flags{
    {"Noisy", &Project_Result_t::noisy, [](const BareInjectionResult& r) { return r.isNoisy(); }},
    {"LostPPS", &Project_Result_t::lostPPS,
     [](const BareInjectionResult& r) { return r.getLostPPS(); }},
    {"Ignore", &Project_Result_t::ignore,
     [](const BareInjectionResult& r) { return r.getIgnore(); }},
    {"IgnoreM", &Project_Result_t::ignoreM,
     [](const BareInjectionResult& r) { return r.getIgnoreM(); }},
    {"RXOnly", &Project_Result_t::RXOnly,
     [](const BareInjectionResult& r) { return r.isRXOnly(); }},
};

class ResultFlagTest : public testing::TestWithParam<std::size_t> {
protected:
    ResultProject m_files;
};

TEST_P(ResultFlagTest, OnlyItsOwnFieldRaisesIt) {
    // The flags are not named here and keep their defaults. The test needs those defaults to be
    // false, as it expects a single raised flag.
    Project_Result_t record{.VchanID = ids::vChannel, .IchanID = ids::iChannel};
    record.*s_flags[GetParam()].field = true;
    const std::uint64_t id = storeDistinctResult(m_files.project(), record);
    for (const View view : {View::Bare, View::Full}) {
        const std::shared_ptr<BareInjectionResult> result = viewOf(m_files.project(), id, view);
        // Reads all the flags, not just the raised one. With GetParam() equal to 2 the expected
        // answers are false, false, true, false, false, so a getter wired to a neighbouring field
        // fails in its own test and in the neighbour's.
        for (std::size_t k = 0; k < s_flags.size(); ++k)
            EXPECT_EQ(s_flags[k].get(*result), k == GetParam())
                << nameOf(view) << " " << s_flags[k].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, ResultFlagTest, testing::Range<std::size_t>(0, s_flags.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return s_flags[info.param].name;
                         });

// Stores one result in the constructor and lets each test look at it through the view given as
// parameter.
class StoredResultTest : public testing::TestWithParam<View> {
protected:
    StoredResultTest() : m_id(storeDistinctResult(m_files.project())) {}

    // Asks the project anew on each call, so a test that makes several checks keeps the returned
    // pointer instead of calling this again.
    std::shared_ptr<BareInjectionResult> view() {
        return viewOf(m_files.project(), m_id, GetParam());
    }

    // Must stay declared before m_id: members are initialized in declaration order, and the
    // initializer of m_id already uses the project.
    ResultProject m_files;
    std::uint64_t m_id;
};

TEST_P(StoredResultTest, NamesAndFiltersComeFromTheDataGroup) {
    const std::shared_ptr<BareInjectionResult> result = view();
    EXPECT_EQ(result->getOrigFile(), "survey.bin");
    EXPECT_EQ(result->getSeqFile(), "sequence.seq");
    EXPECT_EQ(result->getFrontDetectorName(), "edge");
    EXPECT_EQ(result->getPSExtractor(), "alternating");
    EXPECT_EQ(result->getDataFilters(), s_filters);
    EXPECT_EQ(result->getPostProcessingFilters(), s_post_filters);
}

TEST_P(StoredResultTest, WindowsFollowTheMDelay) {
    const std::shared_ptr<BareInjectionResult> result = view();
    // Four times bound three windows, which is why the chargeability vectors below have three
    // values each.
    EXPECT_EQ(result->getTM(), (std::vector<std::uint64_t>{25, 27, 28, 30}));
    // Column order after "time": pos_asc, its error, pos_desc, its error,
    // neg_asc, its error, neg_desc, its error.
    double column = 1000;
    // The loop order must follow the column order, since each pass moves on by one value column
    // and one error column. The bases are 1000 and 2000 for positive ascending, 3000 and 4000 for
    // positive descending, 5000 and 6000 for negative ascending, 7000 and 8000 for negative
    // descending.
    for (const bool positive : {true, false}) {
        for (const bool ascending : {true, false}) {
            const BareIPPartialResult& part = phaseOf(*result, positive, ascending);
            EXPECT_EQ(part.getMIp(), countingFrom(column, 3)) << phaseName(positive, ascending);
            EXPECT_EQ(part.getMIpError(), countingFrom(column + 1000, 3))
                << phaseName(positive, ascending);
            column += 2000;
        }
    }
}

TEST_P(StoredResultTest, StackCountsHaveEveryPhase) {
    // Comparing whole maps also checks the keys: None has to be present with a count of 0, and a
    // map that left it out would not be equal.
    const std::map<StackPhase, std::uint64_t> expected{
        {StackPhase::None, 0}, {StackPhase::Positive, 2}, {StackPhase::Negative, 2}};
    EXPECT_EQ(view()->getNStackPhase(), expected);
}

TEST_P(StoredResultTest, ChannelsAreTheProjectsCachedOnes) {
    const std::shared_ptr<BareInjectionResult> result = view();
    // Compares pointers, not contents: the result must refer to the very channel object that the
    // project hands out for that id. This holds for copied results too, which share the channels
    // of their original.
    EXPECT_EQ(result->getVChan(), m_files.project().getProjectBareChannel(ids::vChannel));
    EXPECT_EQ(result->getIChan(), m_files.project().getProjectBareChannel(ids::iChannel));
}

// useIpos: A and B of the I channel, M and N of the V channel.
TEST_P(StoredResultTest, QuadrupoleTakesAAndBFromTheIChannel) {
    // Pointer to const, so that the const form of getQuadrupole is called. The reference it
    // returns is used while result is still held.
    const std::shared_ptr<const BareInjectionResult> result = view();
    const Quadrupole& quadrupole = result->getQuadrupole();
    EXPECT_EQ(electrodeId(quadrupole.getA()), ids::iA);
    EXPECT_EQ(electrodeId(quadrupole.getB()), ids::iB);
    EXPECT_EQ(electrodeId(quadrupole.getM()), ids::m);
    EXPECT_EQ(electrodeId(quadrupole.getN()), ids::n);
}

INSTANTIATE_TEST_SUITE_P(Views, StoredResultTest,
                         testing::Values(View::Bare, View::BareCopy, View::Full, View::FullCopy),
                         [](const testing::TestParamInfo<View>& info) {
                             return nameOf(info.param);
                         });

// The quadrupole of a result: useIpos and the I channel of the record.
struct QuadrupoleCase {
    std::string name;
    bool useIpos;
    std::uint64_t iChannel;
    // Expected electrode ids in the order A, B, M, N, the order in which the test collects them.
    std::array<std::uint64_t, 4> electrodes;
};

class ResultQuadrupoleTest : public testing::TestWithParam<QuadrupoleCase> {
protected:
    ResultProject m_files;
};

TEST_P(ResultQuadrupoleTest, KeepsTheFlagAndTakesTheElectrodesItSays) {
    const QuadrupoleCase& c = GetParam();
    // Starts from the distinct record and changes just the two members that decide where A and B
    // come from.
    Project_Result_t record = distinctRecord();
    record.useIpos = c.useIpos;
    record.IchanID = c.iChannel;
    const std::uint64_t id = storeDistinctResult(m_files.project(), record);
    {
        // The inner scope releases the result before the stored record is checked.
        const std::shared_ptr<ProjectBareInjectionResult> result =
            m_files.project().getProjectBareResult(id);
        const Quadrupole& q = std::as_const(*result).getQuadrupole();
        EXPECT_EQ((std::array{electrodeId(q.getA()), electrodeId(q.getB()), electrodeId(q.getM()),
                              electrodeId(q.getN())}),
                  c.electrodes);
        // Comparing two booleans covers both directions: the channel is null when the record names
        // none, and not null when it names one.
        EXPECT_EQ(result->getIChan() == nullptr, c.iChannel == s_no_channel);
        EXPECT_EQ(result->getProjectIChan() == nullptr, c.iChannel == s_no_channel);
        result->save();
    }
    EXPECT_EQ(m_files.project().m_results->getResult(id).useIpos, c.useIpos);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ResultQuadrupoleTest,
    testing::Values(
        QuadrupoleCase{"IPosition", true, ids::iChannel, {ids::iA, ids::iB, ids::m, ids::n}},
        QuadrupoleCase{"VPosition", false, ids::iChannel, {ids::vA, ids::vB, ids::m, ids::n}},
        QuadrupoleCase{
            "IPositionWithoutIChannel", true, s_no_channel, {ids::vA, ids::vB, ids::m, ids::n}}),
    [](const testing::TestParamInfo<QuadrupoleCase>& info) { return info.param.name; });

class FullResultTest : public testing::Test {
protected:
    FullResultTest() : m_id(storeDistinctResult(m_files.project())) {}

    // Declared before m_id for the same reason as in StoredResultTest: the id is obtained from
    // this project during initialization.
    ResultProject m_files;
    std::uint64_t m_id;
};

TEST_F(FullResultTest, StacksAndStampsComeFromTheDataGroup) {
    const std::shared_ptr<ProjectInjectionResult> result = m_files.project().getProjectResult(m_id);
    EXPECT_EQ(result->getVStackData(), s_v_values);
    EXPECT_EQ(result->getVStackError(), s_v_errors);
    EXPECT_EQ(result->getIStackData(), s_i_values);
    EXPECT_EQ(result->getIStackError(), s_i_errors);
    // Each list ends with an entry of phase None. The phase counts of this same stored result give
    // 0 for None and 2 for each polarity, so that last entry is not counted as a stack.
    const InjectionResult::StackList v{{10, StackPhase::Positive},
                                       {14, StackPhase::Negative},
                                       {18, StackPhase::Positive},
                                       {22, StackPhase::Negative},
                                       {26, StackPhase::None}};
    const InjectionResult::StackList i{{11, StackPhase::Positive},
                                       {15, StackPhase::Negative},
                                       {19, StackPhase::Positive},
                                       {23, StackPhase::Negative},
                                       {27, StackPhase::None}};
    EXPECT_EQ(result->getStackSamplesV(), v);
    EXPECT_EQ(result->getStackSamplesI(), i);
}

TEST_F(FullResultTest, StoredCurvesAreReadAsStored) {
    const std::shared_ptr<ProjectInjectionResult> result = m_files.project().getProjectResult(m_id);
    // Each phase takes a value base and an error base 10000 above it, then moves on by 20000:
    // 10000 and 20000 for positive ascending, up to 70000 and 80000 for negative descending.
    double column = 10000;
    for (const bool positive : {true, false}) {
        // std::as_const selects the const overloads, so the curves are read through the general
        // IPResult interface and not through the project types used for editing.
        const IPResult& polarity = positive ? std::as_const(*result).getPosResult()
                                            : std::as_const(*result).getNegResult();
        for (const bool ascending : {true, false}) {
            const IPPartialResult& part = ascending ? polarity.getAsc() : polarity.getDesc();
            EXPECT_EQ(part.getCurve(), countingFrom(column, s_curve_rows))
                << phaseName(positive, ascending);
            EXPECT_EQ(part.getCurveError(), countingFrom(column + 10000, s_curve_rows))
                << phaseName(positive, ascending);
            column += 20000;
        }
    }
}

TEST_F(FullResultTest, SharesItsBareResultWithTheCache) {
    ResultProbe& project = m_files.project();
    const std::shared_ptr<ProjectInjectionResult> full = project.getProjectResult(m_id);
    // The full result keeps its bare result alive, so the project finds it in the cache and hands
    // out the same object.
    EXPECT_EQ(full->getBare(), project.getProjectBareResult(m_id));
    full->setIgnoreM(true);
    full->getPosResult().reversePolarity();
    // Nothing has been saved: the flag and the reversed current, 103 turned into -103, are visible
    // because both edits through the full result reached the shared bare object.
    EXPECT_TRUE(project.getProjectBareResult(m_id)->getIgnoreM());
    EXPECT_EQ(project.getProjectBareResult(m_id)->getPosResult().getInjectedCurrent(), -103);
}

TEST_F(FullResultTest, ReversingAPolarityTwiceRestoresItsCurrentAndKeepsItsVoltage) {
    const std::shared_ptr<ProjectBareInjectionResult> result =
        m_files.project().getProjectBareResult(m_id);
    // Reversal flips the sign of the current alone: 203 becomes -203 and then 203 again, while the
    // voltage stays at 201. The last check shows that the positive polarity, at 103, is untouched
    // by edits to the negative one.
    result->getNegResult().reversePolarity();
    EXPECT_EQ(result->getNegResult().getInjectedCurrent(), -203);
    EXPECT_EQ(result->getNegResult().getPolarizationVoltage(), 201);
    result->getNegResult().reversePolarity();
    EXPECT_EQ(result->getNegResult().getInjectedCurrent(), 203);
    result->getNegResult().setInjectionCurrent(-7.5);
    EXPECT_EQ(result->getNegResult().getInjectedCurrent(), -7.5);
    EXPECT_EQ(result->getPosResult().getInjectedCurrent(), 103);
}

TEST_F(FullResultTest, SetIpRefusesAnotherWindowCount) {
    const std::shared_ptr<ProjectInjectionResult> result = m_files.project().getProjectResult(m_id);
    ProjectIPPartialResult& part = result->getNegResult().getDesc();
    // The stored result has three windows. Here the values are one short while the errors fit; the
    // second call has fitting values and one error too many, so each vector's length is checked on
    // its own.
    expectMessage<std::length_error>(
        [&] {
            part.setIp(1, 2, {1, 2}, {1, 2, 3});
        },
        "windows ip number does not match");
    expectMessage<std::length_error>(
        [&] {
            part.setIp(1, 2, {1, 2, 3}, {1, 2, 3, 4});
        },
        "windows ip number does not match");
    // A refused call must leave the old numbers in place, so the lengths have to be checked before
    // anything is assigned. 7000 is the base of the negative descending column.
    EXPECT_EQ(part.getIp(), 221);
    EXPECT_EQ(part.getMIp(), countingFrom(7000, 3));
}

TEST_F(FullResultTest, SavedChangesAreReadBackAfterReopening) {
    {
        // Held in an inner scope so that the edited object is gone before the project is reopened,
        // and the values below can come only from the file.
        const std::shared_ptr<ProjectInjectionResult> result =
            m_files.project().getProjectResult(m_id);
        result->setIgnoreM(true);
        result->setComputationType(ResultComputationType::AutoComputed);
        result->getNegResult().getDesc().setIp(-1.5, 0.5, {7, 8, 9}, {0.7, 0.8, 0.9});
        result->getPosResult().reversePolarity();
        // One save on the full result also writes what belongs to its bare result: the flag, the
        // computation type, the window values and the reversed current.
        result->save();
    }
    m_files.reopen();
    const std::shared_ptr<ProjectInjectionResult> reread = m_files.project().getProjectResult(m_id);
    EXPECT_TRUE(reread->getIgnoreM());
    EXPECT_EQ(reread->getComputationType(), ResultComputationType::AutoComputed);
    EXPECT_EQ(reread->getNegResult().getDesc().getIp(), -1.5);
    EXPECT_EQ(reread->getNegResult().getDesc().getIpError(), 0.5);
    EXPECT_EQ(reread->getNegResult().getDesc().getMIp(), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(reread->getNegResult().getDesc().getMIpError(), (std::vector<double>{0.7, 0.8, 0.9}));
    EXPECT_EQ(reread->getPosResult().getInjectedCurrent(), -103);
    // What was not changed reads as stored.
    EXPECT_EQ(reread->getPosResult().getAsc().getMIp(), countingFrom(1000, 3));
    EXPECT_EQ(reread->getTM(), (std::vector<std::uint64_t>{25, 27, 28, 30}));
    EXPECT_EQ(reread->getVStackData(), s_v_values);
    EXPECT_EQ(reread->getPosResult().getAsc().getCurve(), countingFrom(10000, s_curve_rows));
}

TEST_F(FullResultTest, AnUnsavedChangeIsLostWithItsObject) {
    // The returned pointer is a temporary that dies at the end of the statement, and the edited
    // object with it. The next request builds a new object from the file, where the flag is still
    // false.
    m_files.project().getProjectResult(m_id)->setIgnoreM(true);
    EXPECT_FALSE(m_files.project().getProjectResult(m_id)->getIgnoreM());
}

TEST_F(FullResultTest, SaveOfAClosedProjectThrowsAndWritesNothing) {
    const std::shared_ptr<ProjectInjectionResult> full = m_files.project().getProjectResult(m_id);
    // Both objects are obtained before the release, because they have to outlive the open file to
    // show how save fails.
    const std::shared_ptr<ProjectBareInjectionResult> bare = full->getBare();
    full->setIgnoreM(true);
    m_files.release();
    expectMessage<std::runtime_error>([&] { bare->save(); }, "could not overwrite result in file");
    expectMessage<std::runtime_error>([&] { full->save(); }, "could not overwrite result in file");
    // The failed saves keep the edit in memory; after the reopening below, the file still answers
    // false.
    EXPECT_TRUE(full->getIgnoreM());
    m_files.reopen();
    EXPECT_FALSE(m_files.project().getProjectBareResult(m_id)->getIgnoreM());
}

TEST_F(FullResultTest, ABareResultOfAClosedProjectCannotBeExtended) {
    // The bare result stays usable as an object after its file is closed, but extending it needs
    // that file, so the constructor of the full result must throw.
    const std::shared_ptr<ProjectBareInjectionResult> bare =
        m_files.project().getProjectBareResult(m_id);
    m_files.release();
    expectMessage<std::runtime_error>(
        [&] { ProjectInjectionResult full(bare, nullptr); },
        "cannot extend bare result to a full result from an expired file");
}

// A data group without curves, of two V stack samples per polarity: the
// curves are computed from the V stack and never written.
class ComputedCurvesTest : public testing::Test {
protected:
    // Appends the record first, because the data group is created under the id that this returns.
    // The positive and negative Vp, 4 and -8, are what the computed curves are divided by. The
    // four stack samples hold two of the positive polarity followed by two of the negative.
    std::uint64_t storeWithoutCurves(InjectionType type) {
        Project_Result_t record{.VchanID = ids::vChannel, .IchanID = s_no_channel, .Mdelay = 0};
        record.injType = type;
        record.pos.Vp = 4;
        record.neg.Vp = -8;
        ResultProbe& project = m_files.project();
        const std::uint64_t id = project.m_results->appendResult(record);
        ResultDataGroupSetup setup;
        setup.stackSamplesV = 4;
        setup.polarizationRows = 1;
        setup.positiveStacks = 1;
        setup.negativeStacks = 1;
        ResultDataGroup group = createResultDataGroup(*project.m_vector_data, id, setup);
        group.setStackValue(true, {2, 4, -6, -8});
        group.setStackError(true, {0.5, 1, 1.5, 2});
        group.setPolarizationTime({2});
        return id;
    }

    // Looks in the file's data group and not at the result object, which can hold computed curves
    // that were never stored.
    bool storesCurves(std::uint64_t id) {
        return m_files.project().dataGroup(id).exists(ResultDataGroup::s_curves_name);
    }

    ResultProject m_files;
};

TEST_F(ComputedCurvesTest, FactorTwoGivesAscendingCurvesOnly) {
    const std::uint64_t id = storeWithoutCurves(InjectionType::RhoOnly);
    const std::shared_ptr<ProjectInjectionResult> result = m_files.project().getProjectResult(id);
    // T = 4, H = 2: 1 - V[k] / 4 and 1 - V[k + 2] / -8, errors E / |Vp|.
    EXPECT_EQ(result->getPosResult().getAsc().getCurve(), (std::vector<double>{0.5, 0}));
    // With the stored stack, the positive values are 1 - 2/4 = 0.5 and 1 - 4/4 = 0, the negative
    // ones 1 - (-6)/(-8) = 0.25 and 1 - (-8)/(-8) = 0. The errors are 0.5/4, 1/4, 1.5/8 and 2/8;
    // dividing by |Vp| keeps them positive. Divisors that are powers of two make these results
    // exact, so plain equality works.
    EXPECT_EQ(result->getPosResult().getAsc().getCurveError(), (std::vector<double>{0.125, 0.25}));
    EXPECT_EQ(result->getNegResult().getAsc().getCurve(), (std::vector<double>{0.25, 0}));
    EXPECT_EQ(result->getNegResult().getAsc().getCurveError(), (std::vector<double>{0.1875, 0.25}));
    // Descending curves are present with the same length of two, filled with zeros. This differs
    // from an undefined injection, where the vectors are empty.
    for (const bool positive : {true, false}) {
        const ProjectIPPartialResult& desc =
            positive ? result->getPosResult().getDesc() : result->getNegResult().getDesc();
        EXPECT_EQ(desc.getCurve(), (std::vector<double>{0, 0}));
        EXPECT_EQ(desc.getCurveError(), (std::vector<double>{0, 0}));
    }
    // Saving must not turn computed curves into stored ones; otherwise a later read would take
    // them from the file instead of computing them.
    result->save();
    EXPECT_FALSE(storesCurves(id));
}

TEST_F(ComputedCurvesTest, AnUndefinedInjectionHasNoCurves) {
    const std::uint64_t id = storeWithoutCurves(InjectionType::Undefined);
    const std::shared_ptr<ProjectInjectionResult> result = m_files.project().getProjectResult(id);
    // One value curve and one error curve, taken from opposite polarities and phases, stand for
    // the rest.
    EXPECT_TRUE(result->getPosResult().getAsc().getCurve().empty());
    EXPECT_TRUE(result->getNegResult().getDesc().getCurveError().empty());
    result->save();
    EXPECT_FALSE(storesCurves(id));
}

// Stacks that the data group only counts read as zeros; saving them
// unchanged creates no stack dataset.
TEST_F(ComputedCurvesTest, UnchangedStacksAreNotRewritten) {
    ResultProbe& project = m_files.project();
    Project_Result_t record{.VchanID = ids::vChannel, .IchanID = ids::iChannel};
    const std::uint64_t id = project.m_results->appendResult(record);
    ResultDataGroupSetup setup;
    setup.stackSamplesV = 4;
    setup.stackSamplesI = 3;
    setup.positiveStacks = 2;
    // Creates the group with its counts but sets no stack values, errors or samples, so the result
    // has nothing to read for them.
    createResultDataGroup(*project.m_vector_data, id, setup);
    const std::shared_ptr<ProjectInjectionResult> result = project.getProjectResult(id);
    // The lengths come from the setup: four zeros for four V samples, and two stack entries for
    // two positive stacks.
    EXPECT_EQ(result->getVStackData(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(result->getStackSamplesV().size(), 2u);
    result->save();
    const h5::Group group = project.dataGroup(id);
    EXPECT_FALSE(group.exists(ResultDataGroup::s_v_stack_name));
    EXPECT_FALSE(group.exists(ResultDataGroup::s_i_stack_name));
    EXPECT_FALSE(group.exists(ResultDataGroup::s_stack_samples_name));
}

// Stores three results without requesting any, so a test starts with empty caches and chooses
// which objects are held during a bulk call.
class ResultCacheTest : public testing::Test {
protected:
    ResultCacheTest() {
        for (int k = 0; k < 3; ++k)
            m_ids.push_back(storeDistinctResult(m_files.project()));
    }

    ResultProbe& project() { return m_files.project(); }

    ResultProject m_files;
    std::vector<std::uint64_t> m_ids;
};

TEST_F(ResultCacheTest, HandsOutTheHeldObjectAndANewOneAfterRelease) {
    std::shared_ptr<ProjectBareInjectionResult> bare = project().getProjectBareResult(m_ids[0]);
    std::shared_ptr<ProjectInjectionResult> full = project().getProjectResult(m_ids[0]);
    EXPECT_EQ(project().getProjectBareResult(m_ids[0]), bare);
    EXPECT_EQ(project().getProjectResult(m_ids[0]), full);
    EXPECT_EQ(full->getBare(), bare);
    // Both pointers have to go: the full result holds the bare one, so resetting bare alone would
    // leave the old object alive in the cache.
    bare.reset();
    full.reset();
    // A new object (its address may be reused: tell it by its state).
    project().getProjectBareResult(m_ids[0])->setIgnoreM(true);
    // The flag was set on an object that nothing kept. Reading false here shows that this object
    // was not handed out again.
    bare = project().getProjectBareResult(m_ids[0]);
    EXPECT_FALSE(bare->getIgnoreM());
}

TEST_F(ResultCacheTest, AnUnknownIdChangesNoCache) {
    expectMessage<std::out_of_range>([&] { project().getProjectBareResult(99); },
                                     "unknown result id");
    expectMessage<std::out_of_range>([&] { project().getProjectResult(99); }, "unknown result id");
    // A failed lookup must not leave an empty entry behind, so the cache may be filled only once
    // the result is known to exist.
    EXPECT_EQ(project().m_bare_result_cache.size(), 0u);
    EXPECT_EQ(project().m_result_cache.size(), 0u);
}

TEST_F(ResultCacheTest, BulkGettersGiveEveryResultAndTheHeldObjects) {
    // Sets up three situations: the first result is held by nothing, the second as a bare result
    // and the third as a full one. The bulk getters have to reuse what is held and build the rest.
    const std::shared_ptr<ProjectBareInjectionResult> heldBare =
        project().getProjectBareResult(m_ids[1]);
    const std::shared_ptr<ProjectInjectionResult> heldFull = project().getProjectResult(m_ids[2]);
    const auto bares = project().getAllProjectBareResults();
    ASSERT_EQ(bares.size(), 3u);
    EXPECT_EQ(bares.at(m_ids[1]), heldBare);
    // Holding a full result also holds its bare one, so the bare bulk getter must return that
    // object and not build a second.
    EXPECT_EQ(bares.at(m_ids[2]), heldFull->getBare());
    const auto fulls = project().getAllProjectResults();
    ASSERT_EQ(fulls.size(), 3u);
    EXPECT_EQ(fulls.at(m_ids[2]), heldFull);
    EXPECT_EQ(fulls.at(m_ids[1])->getBare(), heldBare);
    for (const std::uint64_t id : m_ids) {
        EXPECT_EQ(fulls.at(id)->getId(), id);
        EXPECT_EQ(fulls.at(id)->getBare(), bares.at(id));
        // The objects built by the bulk call are entered in the cache as well, so a single request
        // returns the same one while the map keeps it alive.
        EXPECT_EQ(project().getProjectResult(id), fulls.at(id));
    }
}

TEST_F(ResultCacheTest, BulkGettersLeaveOutErasedResultsStillHeld) {
    // Held on purpose: its cache entries are still alive when the record is deleted. The bulk
    // getters must therefore go by the records in the file and not by what the cache contains.
    const std::shared_ptr<ProjectInjectionResult> erased = project().getProjectResult(m_ids[1]);
    project().m_results->deleteResult(m_ids[1]);
    const auto bares = project().getAllProjectBareResults();
    const auto fulls = project().getAllProjectResults();
    EXPECT_FALSE(bares.contains(m_ids[1]));
    EXPECT_FALSE(fulls.contains(m_ids[1]));
    EXPECT_EQ(bares.size(), 2u);
    EXPECT_EQ(fulls.size(), 2u);
}

// An object that the bulk getter builds takes the place of an expired one,
// so that later requests share it.
TEST_F(ResultCacheTest, BulkGettersRefreshExpiredEntries) {
    // The result is dropped at once, which leaves an expired entry under this id. An insertion
    // that keeps an existing key would not replace it, and the request at the end would then build
    // a separate object.
    project().getProjectBareResult(m_ids[0]);
    const auto bares = project().getAllProjectBareResults();
    EXPECT_EQ(project().getProjectBareResult(m_ids[0]), bares.at(m_ids[0]));
}

TEST(ResultCacheEmptyTest, AProjectWithoutResultsHasNone) {
    ResultProject files;
    EXPECT_TRUE(files.project().getAllProjectBareResults().empty());
    EXPECT_TRUE(files.project().getAllProjectResults().empty());
    // An id without a result gives a text here, whereas the result getters throw std::out_of_range
    // for one.
    EXPECT_EQ(files.project().getOrigFileResult(1), "no result");
}

// The caches go with the file: after a move assignment the id names the
// result of the file moved in, not the object of the file the project held.
TEST(ResultCacheMoveTest, AMoveAssignedProjectHandsOutTheResultsOfItsNewFile) {
    ResultProject source;
    ResultProject target;
    const std::uint64_t id = storeDistinctResult(target.project());
    Project_Result_t record = distinctRecord();
    record.Sp = -1.25;
    // Both projects must give the same id, or the test would prove nothing: with different ids, a
    // stale cache entry of the target would never be asked for.
    ASSERT_EQ(storeDistinctResult(source.project(), record), id);
    // Stays held across the move, so the old cache entry has not simply expired and the new object
    // cannot reuse its address. The inequality below therefore really tells two objects apart.
    const std::shared_ptr<ProjectInjectionResult> held = target.project().getProjectResult(id);
    target.project() = std::move(source.project());
    const std::shared_ptr<ProjectInjectionResult> moved = target.project().getProjectResult(id);
    EXPECT_NE(moved, held);
    EXPECT_EQ(moved->getSpontaneousPotential(), -1.25);
    EXPECT_EQ(target.project().getProjectBareResult(id), moved->getBare());
}

TEST_F(ResultCacheTest, OrigFileOfAResultIsItsDataGroupsAttribute) {
    EXPECT_EQ(project().getOrigFileResult(m_ids[2]), "survey.bin");
    // One past the last stored id, so no result exists there.
    EXPECT_EQ(project().getOrigFileResult(m_ids[2] + 1), "no result");
}

} // namespace
