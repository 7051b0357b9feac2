/*
 * Writes to a result's data group through its setters in a real HDF5 project file and checks the
 * outcome through the getters, the HDF5 layer and h5dump. The fixture creates result 7 from counts
 * and strings and opens it lazily, so a case starts with count attributes and no sub-datasets.
 * Three parameterized suites share it: edge cases of counts and lengths, empty writes, and failing
 * writes. The last two compare a dump from before the call with one from after it; taking a dump
 * closes the file, and the next access opens it again. Two single tests cover a retry after a
 * failed first write and a moved group.
 */
#include "projectstore/storage/ResultDataGroup.h"

#include "StorageTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The last component has to agree with the id 7 that SetUp and group() pass, or the dumps would
// look at another group.
const std::string s_group_path = "/results/vectorData/7";

// Sample i gets the value offset + i and the error -i/8. Both are exact in binary, so tests can
// compare with EXPECT_EQ: with offset 0, sample 99 is {99, -12.375}.
std::vector<Project_Stack_t> stackSamples(std::size_t count, double offset = 0) {
    std::vector<Project_Stack_t> samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back({offset + double(i), -double(i) / 8});
    return samples;
}

// Steps by one from the first value, so the last is first + count - 1: sequence(80, -80) ends at
// -1.
std::vector<double> sequence(std::size_t count, double first) {
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(first + double(i));
    return values;
}

// Stamp i starts at 100 * i + 1 and 80 * i + 2. The added 1 and 2 keep stored stamps apart from
// those a group without stamps derives, which are plain multiples: the third is {201, 162} here,
// {200, 160} there. Phase bytes are cast without a check.
std::vector<Project_stack_sample_t> stamps(const std::vector<std::uint8_t>& phases) {
    std::vector<Project_stack_sample_t> made;
    for (std::size_t i = 0; i < phases.size(); ++i)
        made.push_back({100 * i + 1, 80 * i + 2, static_cast<StackPhase>(phases[i])});
    return made;
}

// A fresh project whose result 7 was created with 100 samples per V stack,
// 80 per I stack, 3 positive and 2 negative stacks, and no sub-dataset.
// The group under test is opened from the file; snapshot() closes the file
// and takes everything the result's group holds, as h5dump prints it.
class ResultDataGroupTest : public testing::Test {
public:
    void SetUp() override {
        // Both handles are local to SetUp, so they are gone before group() opens the same path
        // again.
        h5::File file = storagetest::writeFreshProject(m_path);
        h5::Group vectorData = file.group("results/vectorData");
        createResultDataGroup(vectorData, 7, storagetest::stacksOnlyResultGroup());
    }

    // Opens the file on the first call and returns the same object until close(). A reference
    // obtained earlier dangles after close(), reopened() or snapshot(), so call this again after
    // any of them.
    ResultDataGroup& group() {
        if (!m_group) {
            m_file = h5::File::open(m_path, h5::File::Access::ReadWrite);
            m_group.emplace(openResultDataGroup(m_file->group("results/vectorData"), 7));
        }
        return *m_group;
    }

    // The group as stored, through the HDF5 layer.
    h5::Group stored() {
        // Called for its effect: it makes sure that m_file holds an open file before the next line
        // dereferences it.
        group();
        return m_file->group(s_group_path);
    }

    // Closes and opens the file again.
    ResultDataGroup& reopened() {
        // Dropping the open object first means that what is read next comes from the file and not
        // from state the old object kept.
        close();
        return group();
    }

    // The group goes before the file, because HDF5 by default keeps a file open as long as an
    // object in it is open. Calling this with nothing open does nothing.
    void close() {
        m_group.reset();
        m_file.reset();
    }

    std::string snapshot() {
        // h5dump is another process and reads the file by its path, so pending writes have to be
        // in the file and the handle released before it starts.
        close();
        const testsupport::ProgramOutput dump =
            testsupport::runProgram({"h5dump", "-g", s_group_path, m_path.string()});
        // EXPECT and not ASSERT, since a fatal gtest assertion can be used only in a function that
        // returns void.
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return dump.out;
    }

    // Every sub-dataset written: 2 filters, 1 post-filter, both stacks, 3
    // polarization windows, 40 curve samples and 6 stamps.
    void writeEverySubDataSet() {
        // The stacks match the created counts of 100 and 80 samples. Six stamps exceed the 3 + 2 =
        // 5 created stacks, which a first write of stamps accepts. The failing calls that start
        // from a written group rely on these lengths, so changing one here means changing the
        // cases there.
        ResultDataGroup& g = group();
        g.setFilters({{"lowpass", 3}, {"notch", 50}});
        g.setPostFilters({{"median", 5}});
        g.setStack(true, stackSamples(100));
        g.setStack(false, stackSamples(80, 0.5));
        g.setPolarization({{10, 1, 2, 3, 4, 5, 6, 7, 8}, {20}, {30}});
        g.setCurves(std::vector<Project_Curve_t>(40, {1, 2, 3, 4, 5, 6, 7, 8}));
        g.setStackSamples(stamps({1, 2, 1, 2, 1, 2}));
    }

protected:
    // The order of the members matters: m_path is initialized from m_folder, and destruction runs
    // backwards, so the group and the file are closed before the folder object goes.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
    std::optional<h5::File> m_file;
    // Holds a value only while m_file does, as group() fills the two together and close() empties
    // them together.
    std::optional<ResultDataGroup> m_group;
};

// Checks the type and the exact text. An exception that is not a std::length_error passes through,
// and gtest reports it as a failure of the test.
template <class Call> void expectLengthError(Call call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

// The checks are lambdas outside the fixture, so they can use only its public helpers. The name
// becomes part of the gtest name and must therefore be unique and made of letters, digits and
// underscores.
struct EdgeCase {
    const char* name;
    std::function<void(ResultDataGroupTest&)> check;
};

class ResultDataGroupEdgeCaseTest : public ResultDataGroupTest,
                                    public testing::WithParamInterface<EdgeCase> {};

TEST_P(ResultDataGroupEdgeCaseTest, Holds) {
    // A failed ASSERT inside a check returns from the lambda only, which is enough because nothing
    // follows it here.
    GetParam().check(*this);
}

using Stamp = Project_stack_sample_t;
constexpr StackPhase s_pos = StackPhase::Positive;
constexpr StackPhase s_neg = StackPhase::Negative;

INSTANTIATE_TEST_SUITE_P(
    CountsAndLengths, ResultDataGroupEdgeCaseTest,
    testing::Values(
        EdgeCase{"AbsentStampsAreContiguousAndAlternateFromPositive",
                 [](ResultDataGroupTest& t) {
                     ResultDataGroup& g = t.group();
                     // The stale entry shows that the getter replaces what the vector held instead
                     // of appending to it.
                     std::vector<Stamp> made{{9, 9, StackPhase::None}};
                     g.getStackSamples(made);
                     // Without stored stamps, stamp k is placed at k times the samples per stack,
                     // 100 for V and 80 for I, so stamp 4 lies at 400 and 320. Three positive and
                     // two negative stacks alternate from positive and so also end on positive.
                     EXPECT_EQ(made, (std::vector<Stamp>{{0, 0, s_pos},
                                                         {100, 80, s_neg},
                                                         {200, 160, s_pos},
                                                         {300, 240, s_neg},
                                                         {400, 320, s_pos}}));
                     EXPECT_EQ(g.getNStack(), 5u);
                 }},
        EdgeCase{"PhaseCountsComeFromTheCountAttributes",
                 [](ResultDataGroupTest& t) {
                     const ResultDataGroup& g = t.group();
                     EXPECT_EQ(g.getNStackPhase(1), 3u);
                     EXPECT_EQ(g.getNStackPhase(2), 2u);
                     // Phases other than 1 and 2 have no count attribute to draw on and give 0.
                     EXPECT_EQ(g.getNStackPhase(3), 0u);
                     EXPECT_EQ(g.getNStackPhase(0), 0u);
                 }},
        EdgeCase{"AbsentStacksReadAsZeroSamples",
                 [](ResultDataGroupTest& t) {
                     const ResultDataGroup& g = t.group();
                     // One vector starts with a stale row and the other empty; both have to end up
                     // with the recorded count of samples.
                     std::vector<Project_Stack_t> v{{5, 5}}, i;
                     g.getStack(true, v);
                     g.getStack(false, i);
                     ASSERT_EQ(v.size(), 100u);
                     ASSERT_EQ(i.size(), 80u);
                     for (const Project_Stack_t& sample : v) {
                         EXPECT_EQ(sample.value, 0.0);
                         EXPECT_EQ(sample.error, 0.0);
                     }
                     // The single-column getters follow the same rule: a leftover 1 must give way
                     // to 100 or 80 zeros.
                     std::vector<double> values{1}, errors{1};
                     g.getStackValue(true, values);
                     g.getStackError(false, errors);
                     EXPECT_EQ(values, std::vector<double>(100, 0.0));
                     EXPECT_EQ(errors, std::vector<double>(80, 0.0));
                     EXPECT_EQ(g.getStackNsample(true), 100u);
                     EXPECT_EQ(g.getStackNsample(false), 80u);
                 }},
        EdgeCase{"AVStackOf99SamplesFails",
                 [](ResultDataGroupTest& t) {
                     expectLengthError([&] { t.group().setStack(true, stackSamples(99)); },
                                       "incorrect stack data length");
                     // The refusal has to come before anything is made: a dataset left behind, or
                     // a missing attribute, would change the length that later calls see.
                     EXPECT_FALSE(t.stored().exists("Vstack"));
                     EXPECT_EQ(t.stored().attribute("StackNSampleV").read<std::uint64_t>(), 100u);
                 }},
        EdgeCase{"AVStackOf100SamplesReplacesItsCount",
                 [](ResultDataGroupTest& t) {
                     t.group().setStack(true, stackSamples(100));
                     EXPECT_FALSE(t.stored().hasAttribute("StackNSampleV"));
                     EXPECT_TRUE(t.stored().hasAttribute("StackNSampleI"));
                     EXPECT_EQ(t.stored().dataSet("Vstack").rows(), 100u);
                     const ResultDataGroup& g = t.reopened();
                     EXPECT_EQ(g.getStackNsample(true), 100u);
                     std::vector<Project_Stack_t> read;
                     g.getStack(true, read);
                     ASSERT_EQ(read.size(), 100u);
                     EXPECT_EQ(read[99].value, 99.0);
                     EXPECT_EQ(read[99].error, -99.0 / 8);
                 }},
        EdgeCase{"IStackValuesThenErrorsFillBothColumns",
                 [](ResultDataGroupTest& t) {
                     // Writing one column is enough to create the dataset with 80 rows and to drop
                     // the count attribute.
                     t.group().setStackValue(false, sequence(80, 1));
                     EXPECT_FALSE(t.stored().hasAttribute("StackNSampleI"));
                     // The attribute is gone by now, so the 79 errors are measured against the 80
                     // stored rows.
                     expectLengthError([&] { t.group().setStackError(false, sequence(79, 0)); },
                                       "incorrect stack data length");
                     // The errors run from -80 to -1 and must leave the values 1 to 80 in the
                     // other column as they were.
                     t.group().setStackError(false, sequence(80, -80));
                     std::vector<Project_Stack_t> read;
                     t.reopened().getStack(false, read);
                     ASSERT_EQ(read.size(), 80u);
                     EXPECT_EQ(read[0].value, 1.0);
                     EXPECT_EQ(read[79].value, 80.0);
                     EXPECT_EQ(read[79].error, -1.0);
                     EXPECT_EQ(t.group().getStackNsample(true), 100u);
                 }},
        EdgeCase{"SixStampsReplaceTheStackCounts",
                 [](ResultDataGroupTest& t) {
                     // Two stamps of phase 1, three of phase 2 and one of phase 0 make six. The
                     // counts differ from the created 3 and 2, so an answer taken from the old
                     // attributes would show.
                     const std::vector<Stamp> six = stamps({1, 2, 2, 0, 2, 1});
                     t.group().setStackSamples(six);
                     EXPECT_FALSE(t.stored().hasAttribute("NStackPos"));
                     EXPECT_FALSE(t.stored().hasAttribute("NStackNeg"));
                     const ResultDataGroup& g = t.reopened();
                     EXPECT_EQ(g.getNStackPhase(1), 2u);
                     EXPECT_EQ(g.getNStackPhase(2), 3u);
                     // With stamps stored, phase 0 is counted like the others, whereas the group
                     // without stamps gave 0 for it.
                     EXPECT_EQ(g.getNStackPhase(0), 1u);
                     EXPECT_EQ(g.getNStackPhase(3), 0u);
                     EXPECT_EQ(g.getNStack(), 6u);
                     std::vector<Stamp> read;
                     g.getStackSamples(read);
                     EXPECT_EQ(read, six);
                 }},
        EdgeCase{"FourStampsFail",
                 [](ResultDataGroupTest& t) {
                     // Four stamps are fewer than the 3 + 2 = 5 stacks on record, and a first
                     // write needs at least that many.
                     expectLengthError(
                         [&] {
                             t.group().setStackSamples(stamps({1, 2, 1, 2}));
                         },
                         "incorrect stack data length");
                     EXPECT_FALSE(t.stored().exists("stackStamples"));
                     // The count attributes survive the refusal and still add up to 5.
                     EXPECT_EQ(t.group().getNStack(), 5u);
                 }},
        EdgeCase{"FiveStampsSufficeAndFixTheCount",
                 [](ResultDataGroupTest& t) {
                     // Five is the smallest length accepted. Writing it fixes the length, so the
                     // six stamps that would have passed as a first write are refused next.
                     t.group().setStackSamples(stamps({1, 2, 1, 2, 1}));
                     expectLengthError(
                         [&] {
                             t.group().setStackSamples(stamps({1, 2, 1, 2, 1, 2}));
                         },
                         "incorrect stack data length");
                     // A rewrite of equal length may change the phases freely: all five become
                     // negative although the group was created with three positive stacks.
                     t.group().setStackSamples(stamps({2, 2, 2, 2, 2}));
                     EXPECT_EQ(t.reopened().getNStackPhase(2), 5u);
                 }},
        EdgeCase{"ACurveValueColumnFixesTheCurveLength",
                 [](ResultDataGroupTest& t) {
                     // The flags select the column, here pos_desc: the first stands for positive,
                     // the second for ascending. This first column creates the dataset with 40
                     // rows.
                     t.group().setCurveValue(true, false, sequence(40, 0.25));
                     EXPECT_EQ(t.stored().dataSet("curves").rows(), 40u);
                     expectLengthError(
                         [&] { t.group().setCurveError(true, false, sequence(41, 0)); },
                         "incorrect curve error length");
                     std::vector<Project_Curve_t> curves;
                     t.reopened().getCurves(curves);
                     ASSERT_EQ(curves.size(), 40u);
                     // 0.25 + 39 = 39.25 in the column that was written; columns not yet written
                     // read as zero.
                     EXPECT_EQ(curves[39].pos_desc, 39.25);
                     EXPECT_EQ(curves[39].stderr_pos_desc, 0.0);
                     EXPECT_EQ(curves[39].pos_asc, 0.0);
                     EXPECT_EQ(t.group().getCurvesNsample(), 40u);
                 }},
        EdgeCase{"PolarizationTimesOfAnotherLengthFail",
                 [](ResultDataGroupTest& t) {
                     // The times come first and fix the length at three windows; the errors that
                     // follow have to match it.
                     t.group().setPolarizationTime({10, 20, 30});
                     // The flags false and true select stderr_neg_asc, which is read back below.
                     t.group().setPolarizationError(false, true, {0.5, 0.25, 0.125});
                     expectLengthError(
                         [&] {
                             t.group().setPolarizationTime({1, 2});
                         },
                         "incorrect curve data length");
                     std::vector<Project_Polarization_t> windows;
                     t.reopened().getPolarization(windows);
                     ASSERT_EQ(windows.size(), 3u);
                     EXPECT_EQ(windows[2].time, 30u);
                     EXPECT_EQ(windows[2].stderr_neg_asc, 0.125);
                     EXPECT_EQ(t.group().getPolarizationNsample(), 3u);
                 }},
        EdgeCase{"FiltersAreMadeByTheirFirstWrite",
                 [](ResultDataGroupTest& t) {
                     // The first name ends in a two-byte UTF-8 character, which has to come back
                     // byte for byte.
                     const FilterList chain{{"Passe-bas \xc3\xa9", 3}, {"notch", 50}};
                     t.group().setPostFilters(chain);
                     const ResultDataGroup& g = t.reopened();
                     // The filters were not written, so reading them must empty this list and not
                     // leave the stale entry in it.
                     FilterList read{{"stale", 1}};
                     g.getFilters(read);
                     EXPECT_TRUE(read.empty());
                     EXPECT_EQ(g.getNfilter(), 0u);
                     g.getPostFilters(read);
                     EXPECT_EQ(read, chain);
                     EXPECT_EQ(g.getNpostFilter(), 2u);
                 }},
        EdgeCase{"AbsentCurvesAndPolarizationReadAsNone",
                 [](ResultDataGroupTest& t) {
                     const ResultDataGroup& g = t.group();
                     // Both vectors start with rows in them. Unlike the stacks, which read as zero
                     // samples up to their recorded counts, curves and polarization windows come
                     // back empty.
                     std::vector<Project_Curve_t> curves(3);
                     std::vector<Project_Polarization_t> windows(2);
                     g.getCurves(curves);
                     g.getPolarization(windows);
                     EXPECT_TRUE(curves.empty());
                     EXPECT_TRUE(windows.empty());
                     EXPECT_EQ(g.getCurvesNsample(), 0u);
                     EXPECT_EQ(g.getPolarizationNsample(), 0u);
                 }},
        EdgeCase{"StringAttributesAreReadAndOverwritten",
                 [](ResultDataGroupTest& t) {
                     // The hex escape ends at the letter t, which is not a hex digit, so the
                     // literal holds the two UTF-8 bytes followed by plain text.
                     t.group().setFrontDetector("D\xc3\xa9tecteur");
                     t.group().setPSExtractor("");
                     const ResultDataGroup& g = t.reopened();
                     EXPECT_EQ(g.getFrontDetector(), "D\xc3\xa9tecteur");
                     EXPECT_EQ(g.getPSExtractor(), "");
                     // The two strings that were not set keep what the group was created with.
                     EXPECT_EQ(g.getOrigFile(), "line 4.binx");
                     EXPECT_EQ(g.getSeqFile(), "dipole.seq");
                 }}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// A call on the group as created (no sub-dataset) or with every sub-dataset
// written.
enum class Start { Created, Written };

// Gives the second half of a test name, as in FiltersOnACreatedGroup.
std::string startName(Start start) {
    return start == Start::Created ? "OnACreatedGroup" : "OnAWrittenGroup";
}

// A setter bound to empty input. The name is the first half of the test name, and startName
// supplies the rest.
struct Setter {
    const char* name;
    std::function<void(ResultDataGroup&)> call;
};

class ResultGroupEmptyWriteTest : public ResultDataGroupTest,
                                  public testing::WithParamInterface<std::tuple<Setter, Start>> {};

// Sixteen setters with two starting states make 32 tests. A dataset created, an attribute removed
// or a value changed would each alter the dump.
TEST_P(ResultGroupEmptyWriteTest, LeavesTheGroupUnchanged) {
    if (std::get<1>(GetParam()) == Start::Written)
        writeEverySubDataSet();
    // Taking the snapshot also closes the file, so the call below works on a freshly opened group.
    const std::string before = snapshot();
    EXPECT_NO_THROW(std::get<0>(GetParam()).call(group()));
    EXPECT_EQ(snapshot(), before);
}

// Empty input is a no-op and not a length error, even where a length is already set:
// setStack(true, {}) must neither throw nor touch the 100 recorded samples.
INSTANTIATE_TEST_SUITE_P(
    EverySetter, ResultGroupEmptyWriteTest,
    testing::Combine(
        testing::Values(
            Setter{"Filters", [](ResultDataGroup& g) { g.setFilters({}); }},
            Setter{"PostFilters", [](ResultDataGroup& g) { g.setPostFilters({}); }},
            Setter{"Curves", [](ResultDataGroup& g) { g.setCurves({}); }},
            Setter{"CurveValue", [](ResultDataGroup& g) { g.setCurveValue(true, true, {}); }},
            Setter{"CurveError", [](ResultDataGroup& g) { g.setCurveError(false, true, {}); }},
            Setter{"Polarization", [](ResultDataGroup& g) { g.setPolarization({}); }},
            Setter{"PolarizationTime", [](ResultDataGroup& g) { g.setPolarizationTime({}); }},
            Setter{"PolarizationValue",
                   [](ResultDataGroup& g) { g.setPolarizationValue(true, false, {}); }},
            Setter{"PolarizationError",
                   [](ResultDataGroup& g) { g.setPolarizationError(false, false, {}); }},
            Setter{"VStack", [](ResultDataGroup& g) { g.setStack(true, {}); }},
            Setter{"IStack", [](ResultDataGroup& g) { g.setStack(false, {}); }},
            Setter{"VStackValue", [](ResultDataGroup& g) { g.setStackValue(true, {}); }},
            Setter{"IStackValue", [](ResultDataGroup& g) { g.setStackValue(false, {}); }},
            Setter{"VStackError", [](ResultDataGroup& g) { g.setStackError(true, {}); }},
            Setter{"IStackError", [](ResultDataGroup& g) { g.setStackError(false, {}); }},
            Setter{"StackSamples", [](ResultDataGroup& g) { g.setStackSamples({}); }}),
        testing::Values(Start::Created, Start::Written)),
    [](const testing::TestParamInfo<std::tuple<Setter, Start>>& info) {
        return std::get<0>(info.param).name + startName(std::get<1>(info.param));
    });

// The start decides what a length is measured against: the recorded counts in a created group, the
// stored rows in a written one. isExpected receives whatever std::exception the call threw.
struct FailingCall {
    const char* name;
    Start start;
    std::function<void(ResultDataGroup&)> call;
    std::function<bool(const std::exception&)> isExpected;
};

// The message is captured by value because the predicate outlives this call. The type is tested
// first, so another kind of exception with the same text does not pass.
std::function<bool(const std::exception&)> lengthError(std::string message) {
    return [message](const std::exception& error) {
        return dynamic_cast<const std::length_error*>(&error) != nullptr && error.what() == message;
    };
}

// Tests the type alone, for errors whose text the storage tests do not fix.
template <class Kind> std::function<bool(const std::exception&)> kind() {
    return [](const std::exception& error) { return dynamic_cast<const Kind*>(&error) != nullptr; };
}

// The length 7 is needed: built from the literal alone, the string would stop at the NUL and
// become a plain "cut". The bad name comes second, so the failure follows an entry that can be
// stored.
const FilterList s_nul_names{{"lowpass", 1}, {std::string("cut\0off", 7), 2}};

class ResultGroupFailingCallTest : public ResultDataGroupTest,
                                   public testing::WithParamInterface<FailingCall> {};

// The exception is caught and judged first, and the dumps are compared afterwards in either case,
// so a wrong exception and a changed group are both reported.
TEST_P(ResultGroupFailingCallTest, LeavesTheGroupAsItWas) {
    if (GetParam().start == Start::Written)
        writeEverySubDataSet();
    const std::string before = snapshot();
    try {
        GetParam().call(group());
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_TRUE(GetParam().isExpected(error)) << error.what();
    }
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ResultGroupFailingCallTest,
    testing::Values(
        FailingCall{"AVStackOf99Samples", Start::Created,
                    [](ResultDataGroup& g) { g.setStack(true, stackSamples(99)); },
                    lengthError("incorrect stack data length")},
        FailingCall{"IStackValuesOf81", Start::Created,
                    [](ResultDataGroup& g) { g.setStackValue(false, sequence(81, 0)); },
                    lengthError("incorrect stack data length")},
        FailingCall{"StackErrorsOfAnotherLength", Start::Written,
                    [](ResultDataGroup& g) { g.setStackError(true, sequence(99, 0)); },
                    lengthError("incorrect stack data length")},
        FailingCall{"FourStamps", Start::Created,
                    [](ResultDataGroup& g) {
                        g.setStackSamples(stamps({1, 2, 1, 2}));
                    },
                    lengthError("incorrect stack data length")},
        FailingCall{"SevenStampsOverSix", Start::Written,
                    [](ResultDataGroup& g) {
                        // Seven would satisfy the minimum of five stacks, but six stamps are
                        // stored and the stored length decides.
                        g.setStackSamples(stamps({1, 2, 1, 2, 1, 2, 1}));
                    },
                    lengthError("incorrect stack data length")},
        FailingCall{"CurveErrorsOf41Over40", Start::Written,
                    [](ResultDataGroup& g) { g.setCurveError(true, false, sequence(41, 0)); },
                    lengthError("incorrect curve error length")},
        FailingCall{"CurvesOfAnotherLength", Start::Written,
                    [](ResultDataGroup& g) { g.setCurves(std::vector<Project_Curve_t>(39)); },
                    lengthError("incorrect curve data length")},
        FailingCall{"PolarizationTimesOfAnotherLength", Start::Written,
                    [](ResultDataGroup& g) {
                        g.setPolarizationTime({1, 2, 3, 4});
                    },
                    lengthError("incorrect curve data length")},
        FailingCall{"PolarizationErrorsOfAnotherLength", Start::Written,
                    [](ResultDataGroup& g) { g.setPolarizationError(true, true, {1}); },
                    lengthError("incorrect curve error length")},
        FailingCall{"FiltersOfAnotherLength", Start::Written,
                    [](ResultDataGroup& g) {
                        // Two filters are stored, so three are refused although each name on its
                        // own could be stored.
                        g.setFilters({{"a", 1}, {"b", 2}, {"c", 3}});
                    },
                    lengthError("incorrect filters length")},
        FailingCall{"FirstFiltersWithANameThatCannotBeStored", Start::Created,
                    [](ResultDataGroup& g) { g.setFilters(s_nul_names); },
                    kind<h5::DataTypeException>()},
        FailingCall{"StoredPostFiltersWithANameThatCannotBeStored", Start::Written,
                    [](ResultDataGroup& g) {
                        // One entry, like the one post-filter already stored, so the length
                        // matches and the name itself, a single NUL character, is what fails.
                        g.setPostFilters({{std::string(1, '\0'), 1}});
                    },
                    kind<h5::DataTypeException>()}),
    [](const testing::TestParamInfo<FailingCall>& info) { return info.param.name; });

TEST_F(ResultDataGroupTest, AFirstWriteThatFailedLeavesTheSubDataSetToTheNextOne) {
    EXPECT_THROW(group().setFilters(s_nul_names), h5::DataTypeException);
    const FilterList chain{{"lowpass", 1}, {"highpass", 2}};
    // The same open object is used again without reopening, so the failed call must have left
    // neither a partial dataset in the file nor a belief in the object that one exists.
    group().setFilters(chain);
    FilterList read;
    reopened().getFilters(read);
    EXPECT_EQ(read, chain);
}

TEST_F(ResultDataGroupTest, AMovedGroupKeepsTheSubDataSetsItCreated) {
    group().setStack(true, stackSamples(100));
    // m_file stays open in the fixture, and the local group is destroyed before it at the end of
    // the test.
    ResultDataGroup moved = std::move(group());
    // The V stack was created through the old object. The moved one has to know of it to write the
    // error column into the existing rows instead of creating the dataset again.
    moved.setStackError(true, sequence(100, 1));
    std::vector<double> errors;
    moved.getStackError(true, errors);
    EXPECT_EQ(errors, sequence(100, 1));
    EXPECT_EQ(moved.getStackNsample(true), 100u);
}

} // namespace
