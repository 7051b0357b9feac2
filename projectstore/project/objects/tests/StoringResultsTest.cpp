/*
 * Stores computed results in a project file and checks what reads back, what is refused, and that
 * a refusal leaves nothing behind. Results are built by smallResult or generatedResult, put over
 * the project's channels by moveToChannels, and stored singly with addResult or together through a
 * ResultDataWriter with addResults or storeResults. Most round trips reopen the file first and
 * then compare getter by getter with expectSameResult. The refusal tables hold functions that
 * spoil a good result, and their tests check the kind of exception, its text and the emptiness of
 * the file. New electrodes are tested on the side.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/tests/DistinctResult.h"
#include "projectstore/project/tests/ResultTestProject.h"
#include "projectstore/storage/ResultDataWriter.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultWiring.h"
#include "signalcore/processing/tests/GeneratedStart.h"
#include "testsupport/ExpectMessage.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace resulttests {
// Serves only as a template argument that picks the specialization below, so a declaration without
// a definition is enough.
struct StoringTag;
} // namespace resulttests

// The members of computed results that the tests set directly.
template <> struct ResultMemberAccess<resulttests::StoringTag> : ResultWiring {
    // Writes straight into the members, as do the other functions here, so a test can bring a
    // result into a state that no processing has to produce first.
    static void setFilters(ComputedInjectionResult& result, BareInjectionResult::FilterList data,
                           BareInjectionResult::FilterList post) {
        result.m_data_filters = std::move(data);
        result.m_post_processing_filters = std::move(post);
    }
    static void setTM(ComputedInjectionResult& result, std::vector<std::uint64_t> tm) {
        result.m_tm = std::move(tm);
    }
    // Hands out the member itself, not a copy, so that a test can lengthen this one curve and
    // leave its three counterparts as they are. The reference lives as long as the result.
    static std::vector<double>& negativeAscendingCurve(ComputedInjectionResult& result) {
        return result.m_neg_result.m_asc.m_curve;
    }
    static std::vector<double>& positiveDescendingWindows(ComputedInjectionResult& result) {
        return result.m_pos_result.m_desc.m_m_ip;
    }
    static std::vector<double>& vStackError(ComputedInjectionResult& result) {
        return result.m_v_stack_error;
    }
};

namespace {

using namespace resulttests;
using Access = ResultMemberAccess<StoringTag>;

// The result keeps the quadrupole that the processing gives it: A and B
// of the I channel, M and N of the V channel.
void moveToChannels(ComputedInjectionResult& result, const std::shared_ptr<BareIV_Channel>& v,
                    const std::shared_ptr<BareIV_Channel>& i) {
    Access::setChannels(result, v, i);
    result.getQuadrupole() =
        i ? Quadrupole(std::as_const(*i).getQuadrupole(), std::as_const(*v).getQuadrupole())
          : std::as_const(*v).getQuadrupole();
}

// A small result of two stacks over the project's channels: IP windows
// 2, 4, 6, curves of 4 samples, stacks of 8 samples.
ComputedInjectionResult smallResult(ResultProbe& project, bool withI = true) {
    // The boundaries 2, 4, 6 make two windows, and the curves span 6 - 2 = 4 samples.
    ComputedInjectionResult result({2, 4, 6}, 8, 8);
    moveToChannels(result, project.getProjectBareChannel(ids::vChannel),
                   withI ? project.getProjectBareChannel(ids::iChannel) : nullptr);
    Access::setStacks(result, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                      {{1, StackPhase::Positive}, {5, StackPhase::Negative}});
    return result;
}

std::shared_ptr<const InjectionResult> shared(const ComputedInjectionResult& result) {
    // Copies the result, so changes that a test makes afterwards do not reach the one being
    // stored.
    return std::make_shared<const ComputedInjectionResult>(result);
}

std::vector<Project_stack_sample_t> storedStamps(ResultProbe& project, std::uint64_t id) {
    std::vector<Project_stack_sample_t> stamps;
    openResultDataGroup(*project.m_vector_data, id).getStackSamples(stamps);
    return stamps;
}

// Equal, or both NaN.
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void expectSameParts(const IPResult& expected, const IPResult& actual, bool positive) {
    // Walks the ascending part and then the descending one; `positive` only goes into the label of
    // a failure.
    for (const bool ascending : {true, false}) {
        const IPPartialResult& e = ascending ? expected.getAsc() : expected.getDesc();
        const IPPartialResult& a = ascending ? actual.getAsc() : actual.getDesc();
        const std::string what = phaseName(positive, ascending);
        // Compared with == and without tolerance, since storing must not change a value. Unlike
        // the getters checked through same(), a NaN in one of these lists would not match itself.
        EXPECT_EQ(a.getMIp(), e.getMIp()) << what;
        EXPECT_EQ(a.getMIpError(), e.getMIpError()) << what;
        EXPECT_EQ(a.getCurve(), e.getCurve()) << what;
        EXPECT_EQ(a.getCurveError(), e.getCurveError()) << what;
    }
}

// Every getter of the interfaces answers the same for both results.
void expectSameResult(const InjectionResult& expected, const InjectionResult& actual) {
    // Covers the plain numbers, for which NaN on both sides counts as equal because a value that
    // was not computed has to survive storing as well. Names, lists and vectors follow one by one;
    // a new one has to be added here by hand to be compared.
    for (const Getter& getter : resultGetters())
        EXPECT_PRED2(same, getter.get(actual), getter.get(expected)) << getter.name;
    EXPECT_EQ(actual.getOrigFile(), expected.getOrigFile());
    EXPECT_EQ(actual.getSeqFile(), expected.getSeqFile());
    EXPECT_EQ(actual.getFrontDetectorName(), expected.getFrontDetectorName());
    EXPECT_EQ(actual.getPSExtractor(), expected.getPSExtractor());
    EXPECT_EQ(actual.getDataFilters(), expected.getDataFilters());
    EXPECT_EQ(actual.getPostProcessingFilters(), expected.getPostProcessingFilters());
    EXPECT_EQ(actual.getTM(), expected.getTM());
    EXPECT_EQ(actual.getStackSamplesV(), expected.getStackSamplesV());
    EXPECT_EQ(actual.getStackSamplesI(), expected.getStackSamplesI());
    EXPECT_EQ(actual.getVStackData(), expected.getVStackData());
    EXPECT_EQ(actual.getVStackError(), expected.getVStackError());
    EXPECT_EQ(actual.getIStackData(), expected.getIStackData());
    EXPECT_EQ(actual.getIStackError(), expected.getIStackError());
    expectSameParts(expected.getPosResult(), actual.getPosResult(), true);
    expectSameParts(expected.getNegResult(), actual.getNegResult(), false);
}

std::array<std::uint64_t, 4> electrodeIds(const Quadrupole& q) {
    // The order A, B, M, N is the one that callers rely on when they compare with a list of ids.
    return {electrodeId(q.getA()), electrodeId(q.getB()), electrodeId(q.getM()),
            electrodeId(q.getN())};
}

// The near channel's result of a generated survey, processed by the stack
// processing and moved to the project's channels.
ComputedInjectionResult generatedResult(ResultProbe& project) {
    const generated::Generated survey(generated::standardSetup());
    ProcessSquareOptions options;
    // Switches the Cole-Cole fit on, so that the results of the fit take part in the round trip
    // too.
    options.fitColeCole = true;
    // at() throws if the processing returned no result at the near channel's place, so a broken
    // set-up fails here and not in a later comparison.
    ComputedInjectionResult result =
        generated::startOf(survey).processSquare(options, {}).at(generated::s_near);
    // The processed result still refers to the generated recording's channels, and storing it like
    // that is refused, as the case VChannelOfARecording shows.
    moveToChannels(result, project.getProjectBareChannel(ids::vChannel),
                   project.getProjectBareChannel(ids::iChannel));
    // One data filter against two post-processing filters, all of different names and numbers, so
    // that a swap or a lost entry would be noticed.
    Access::setFilters(result, {{"moving average", 5}}, {{"decimation", 2}, {"despike", 9}});
    return result;
}

TEST(StoringResultsTest, AComputedResultReadsBackAfterReopening) {
    ResultProject files;
    const ComputedInjectionResult computed = generatedResult(files.project());
    // Guards the test itself: with hardly any stacks or an empty curve the comparison below would
    // pass without showing much.
    ASSERT_GT(computed.getNStack(), 4u);
    ASSERT_FALSE(computed.getPosResult().getAsc().getCurve().empty());
    // Keeps the id and drops the returned object, so that the result compared below comes from the
    // reopened project.
    const std::uint64_t id = files.project().addResult(shared(computed))->getId();
    files.reopen();

    const std::shared_ptr<ProjectInjectionResult> stored = files.project().getProjectResult(id);
    expectSameResult(computed, *stored);
    EXPECT_EQ(stored->getProjectVChan()->getID(), ids::vChannel);
    EXPECT_EQ(stored->getProjectIChan()->getID(), ids::iChannel);
    EXPECT_EQ(electrodeIds(std::as_const(*stored).getQuadrupole()),
              (std::array{ids::iA, ids::iB, ids::m, ids::n}));
}

// The stored result of distinct values stored again: the row and the data
// of the new id read as the original's, field by field.
TEST(StoringResultsTest, AStoredResultStoredAgainKeepsEveryField) {
    ResultProject files;
    ResultProbe& project = files.project();
    const std::uint64_t original = storeDistinctResult(project);
    // The source is itself a stored result, so addResult has to work through the common interface
    // and not only for freshly computed results.
    const std::uint64_t copy = project.addResult(project.getProjectResult(original))->getId();
    EXPECT_NE(copy, original);
    // From here on the project is asked for again through files.project(), not through the
    // reference taken before reopening.
    files.reopen();

    const Project_Result_t row = files.project().m_results->getResult(copy);
    EXPECT_EQ(row.VchanID, ids::vChannel);
    EXPECT_EQ(row.IchanID, ids::iChannel);
    EXPECT_EQ(row.Mdelay, 25u);
    EXPECT_TRUE(row.useIpos);
    const std::shared_ptr<ProjectInjectionResult> stored = files.project().getProjectResult(copy);
    // The table of expected values comes first: since the values are distinct, a field read from
    // its neighbour's place shows up here even if original and copy had gone wrong in the same
    // way.
    for (const Getter& getter : resultGetters())
        EXPECT_EQ(getter.get(*stored), getter.expected) << getter.name;
    expectSameResult(*files.project().getProjectResult(original), *stored);
}

TEST(StoringResultsTest, TheReturnedResultIsTheCachedOne) {
    ResultProject files;
    ResultProbe& project = files.project();
    const std::shared_ptr<ProjectInjectionResult> stored =
        project.addResult(shared(smallResult(project)));
    // Compares pointers, not contents: looking up the id has to give the very object that
    // addResult returned, and the bare result and channel below are shared in the same manner.
    EXPECT_EQ(project.getProjectResult(stored->getId()), stored);
    EXPECT_EQ(project.getProjectBareResult(stored->getId()), stored->getBare());
    EXPECT_EQ(stored->getVChan(), project.getProjectBareChannel(ids::vChannel));
}

TEST(StoringResultsTest, TheSameResultTwiceIsStoredTwice) {
    ResultProject files;
    ResultProbe& project = files.project();
    const auto result = shared(smallResult(project));
    // The same pointer goes in both times, so storing must not recognise a result by its address
    // or contents; each call takes a new id.
    const std::uint64_t first = project.addResult(result)->getId();
    const std::uint64_t second = project.addResult(result)->getId();
    EXPECT_NE(first, second);
    EXPECT_EQ(project.m_results->getKnownIds(), (std::set{first, second}));
}

// Without I channel: no I channel id, no I position, every I stack start 0;
// the I stacks, of another count and phase, are not looked at.
TEST(StoringResultsTest, AResultWithoutIChannel) {
    ResultProject files;
    ResultProbe& project = files.project();
    ComputedInjectionResult result = smallResult(project, false);
    Access::setStacks(result, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                      {{7, StackPhase::Negative}});
    const std::uint64_t id = project.addResult(shared(result))->getId();
    const Project_Result_t row = project.m_results->getResult(id);
    EXPECT_EQ(row.IchanID, s_no_channel);
    EXPECT_FALSE(row.useIpos);
    EXPECT_TRUE(row.RXOnly);
    const std::vector<Project_stack_sample_t> expected{{0, 0, StackPhase::Positive},
                                                       {4, 0, StackPhase::Negative}};
    EXPECT_EQ(storedStamps(project, id), expected);
    EXPECT_EQ(project.getProjectResult(id)->getIChan(), nullptr);
}

// A stack of no polarity, or of a value that names none, is stored and
// counted in neither polarity.
TEST(StoringResultsTest, StacksOfOtherPhasesAreStoredButNotCounted) {
    ResultProject files;
    ResultProbe& project = files.project();
    ComputedInjectionResult result = smallResult(project);
    // The conversion gives a value that none of the enumerators has, which is how an unexpected
    // number in a file would look.
    const StackPhase unnamed = static_cast<StackPhase>(3);
    Access::setStacks(
        result,
        {{0, StackPhase::Positive}, {2, StackPhase::None}, {4, StackPhase::Negative}, {6, unnamed}},
        {{1, StackPhase::Positive},
         {3, StackPhase::None},
         {5, StackPhase::Negative},
         {7, unnamed}});
    const std::shared_ptr<ProjectInjectionResult> stored = project.addResult(shared(result));
    const std::vector<Project_stack_sample_t> expected{{0, 1, StackPhase::Positive},
                                                       {2, 3, StackPhase::None},
                                                       {4, 5, StackPhase::Negative},
                                                       {6, 7, unnamed}};
    EXPECT_EQ(storedStamps(project, stored->getId()), expected);
    EXPECT_EQ(stored->getNStack(StackPhase::Positive), 1u);
    EXPECT_EQ(stored->getNStack(StackPhase::Negative), 1u);
    // Four stamps are stored, but the total is 1 + 1 = 2: it adds up the two polarities and not
    // the length of the list.
    EXPECT_EQ(stored->getNStack(), 2u);
}

TEST(StoringResultsTest, WithoutWindowsTheMDelayIsZero) {
    ResultProject files;
    ResultProbe& project = files.project();
    ComputedInjectionResult result(0, 0, 8, 8);
    moveToChannels(result, project.getProjectBareChannel(ids::vChannel), nullptr);
    // Empties the boundaries, so there is no first one from which an M delay could be taken.
    Access::setTM(result, {});
    const std::shared_ptr<ProjectInjectionResult> stored = project.addResult(shared(result));
    EXPECT_EQ(project.m_results->getResult(stored->getId()).Mdelay, 0u);
    EXPECT_FALSE(project.dataGroup(stored->getId()).exists(ResultDataGroup::s_polarization_name));
    // The empty list does not come back as such. The stored delay of 0 is read as a single
    // boundary, which still makes no window.
    EXPECT_EQ(stored->getTM(), (std::vector<std::uint64_t>{0}));
}

TEST(StoringResultsTest, AResultOverFullChannelsIsAccepted) {
    ResultProject files;
    ResultProbe& project = files.project();
    ComputedInjectionResult result = smallResult(project);
    // Puts full project channels where smallResult had put bare ones; the ids in the row have to
    // come out the same for both kinds.
    moveToChannels(result, project.getProjectChannel(ids::vChannel),
                   project.getProjectChannel(ids::iChannel));
    const std::shared_ptr<ProjectInjectionResult> stored = project.addResult(shared(result));
    const Project_Result_t row = project.m_results->getResult(stored->getId());
    EXPECT_EQ(row.VchanID, ids::vChannel);
    EXPECT_EQ(row.IchanID, ids::iChannel);
    EXPECT_TRUE(row.useIpos);
}

// The kind of failure, told apart from the most derived class up.
enum class Failure { None, Length, Logic, Runtime, Other };

// Turns an exception into a value that can be compared in one go. The handlers must stay in this
// order: std::length_error derives from std::logic_error, so with the two swapped a length error
// would be reported as Logic. Something thrown that is not a std::exception passes through and
// fails the test.
std::pair<Failure, std::string> failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::length_error& error) {
        return {Failure::Length, error.what()};
    } catch (const std::logic_error& error) {
        return {Failure::Logic, error.what()};
    } catch (const std::runtime_error& error) {
        return {Failure::Runtime, error.what()};
    } catch (const std::exception& error) {
        return {Failure::Other, error.what()};
    }
    return {Failure::None, ""};
}

// What a result is refused for; `change` spoils a small result. A result
// refused before its row is appended leaves the ids as they were; one
// refused by its data group has taken the next id, which is not given
// again.
struct Refusal {
    std::string name;
    // Gets the result to spoil, the project it is meant for and a second project with a file of
    // its own, from which foreign channels can be taken.
    std::function<void(ComputedInjectionResult&, ResultProbe& project, ResultProbe& other)> change;
    Failure failure;
    std::string message;
    // The id that the next good result must get. The default 1 means that the refusal used up no
    // id, and 2 that it came after the row had been appended.
    std::uint64_t nextId = 1;
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.name;
}

// Compared in full with what() of the exception, so rewording a message in the code means changing
// it here too.
const char* const s_not_stored = "cannot store a result not associated with stored channel";
const char* const s_other_file =
    "cannot store a result associated with a channel stored in another file";

// A channel of a recording, not of any project.
std::shared_ptr<BareIV_Channel> recordingChannel(bool v) {
    // Generated on the first call and kept, so the cases that need a recording's channel share one
    // survey.
    static const generated::Generated survey(generated::standardSetup());
    // Both arms are converted to the same pointer type, which the conditional expression needs.
    return v ? std::shared_ptr<BareIV_Channel>(survey.model.voltageChannels.at(generated::s_near))
             : std::shared_ptr<BareIV_Channel>(survey.model.currentChannel);
}

// The functions run inside the test, when the two projects are open, not when this table is built;
// hence they take the projects as parameters.
const std::vector<Refusal> s_refusals{
    {"NoVChannel",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe&) {
         // Uses setChannels because moveToChannels would dereference the null V channel. The
         // quadrupole keeps its value from smallResult.
         Access::setChannels(r, nullptr, p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_not_stored},
    {"VChannelOfARecording",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe&) {
         Access::setChannels(r, recordingChannel(true), p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_not_stored},
    {"VChannelOfAnotherProject",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe& other) {
         // Both projects have a channel with this id, so looking up the id alone would find a
         // match. The refusal has to rest on the file that the channel belongs to.
         Access::setChannels(r, other.getProjectBareChannel(ids::vChannel),
                             p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_other_file},
    {"FullVChannelOfAnotherProject",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe& other) {
         Access::setChannels(r, other.getProjectChannel(ids::vChannel),
                             p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_other_file},
    // An id that this project does not hold.
    {"VChannelOfAnotherProjectsNewRow",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe& other) {
         // Adds a row to the other project, so the new id has no counterpart here. The message
         // must still be the one about another file and not one about an unknown id.
         const std::uint64_t id = other.addChannel({.statusID = ids::start,
                                                    .channelIndex = 1,
                                                    .AID = ids::vA,
                                                    .BID = ids::vB,
                                                    .MID = ids::m,
                                                    .NID = ids::n,
                                                    .type = Channel_Data_t::V});
         Access::setChannels(r, other.getProjectBareChannel(id),
                             p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_other_file},
    {"IChannelOfARecording",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe&) {
         Access::setChannels(r, p.getProjectBareChannel(ids::vChannel), recordingChannel(false));
     },
     Failure::Runtime, s_not_stored},
    {"IChannelOfAnotherProject",
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe& other) {
         Access::setChannels(r, p.getProjectBareChannel(ids::vChannel),
                             other.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_other_file},
    {"FewerIStacks",
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         Access::setStacks(r, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                           {{1, StackPhase::Positive}});
     },
     Failure::Logic, "need to have same number of stacks for I and V"},
    {"IStackOfAnotherPhase",
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         // The counts agree here; only the second pair differs, negative for V and positive for I.
         Access::setStacks(r, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                           {{1, StackPhase::Positive}, {5, StackPhase::Positive}});
     },
     Failure::Logic, "need to have same phase for I and V"},
    // Refused by the data group once the row is appended: the row goes again.
    {"CurvesOfTwoLengths",
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         // This curve now has 5 samples against 4 in the others.
         Access::negativeAscendingCurve(r).push_back(1.0);
     },
     Failure::Length, "incorrect curve data length", 2},
    {"WindowsOfTwoCounts",
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         // Leaves this part with one window of the two that the boundaries 2, 4, 6 make. Windows
         // are reported with the same text as curves.
         Access::positiveDescendingWindows(r).pop_back();
     },
     Failure::Length, "incorrect curve data length", 2},
    {"StackErrorOfAnotherLength",
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         // The errors now number 9 for 8 samples of stack data.
         Access::vStackError(r).push_back(1.0);
     },
     Failure::Length, "incorrect stack data length", 2},
};

// Neither the open project nor the file reopened holds a result.
void expectNothingStored(ResultProject& files) {
    // The ids are rows of the table, the member names are data groups; both have to be looked at,
    // since a refusal could clean up one and leave the other.
    EXPECT_EQ(files.project().m_results->getKnownIdsN(), 0u);
    EXPECT_TRUE(files.project().m_vector_data->memberNames().empty());
    // Repeats the check on the file, because the open project could show nothing while something
    // had been written. A reference to the project taken by the caller must be fetched again
    // afterwards.
    files.reopen();
    EXPECT_EQ(files.project().m_results->getKnownIdsN(), 0u);
    EXPECT_TRUE(files.project().m_vector_data->memberNames().empty());
}

class RefusedResultTest : public testing::TestWithParam<Refusal> {
protected:
    ResultProject m_files;
    // A separate project that merely lends channels; nothing is stored in it.
    ResultProject m_other;
};

TEST_P(RefusedResultTest, IsRefusedAndLeavesNothingBehind) {
    ResultProbe& project = m_files.project();
    ComputedInjectionResult result = smallResult(project);
    GetParam().change(result, project, m_other.project());
    // Compares kind and text together, so that the right exception with the wrong reason fails as
    // well.
    EXPECT_EQ(failureOf([&] { project.addResult(shared(result)); }),
              std::pair(GetParam().failure, GetParam().message));
    expectNothingStored(m_files);
    // Storing a good result afterwards shows that the project still works, and its id tells how
    // far the refused one got: 1 if no row had been appended, 2 if one had been and was taken
    // away.
    EXPECT_EQ(m_files.project().addResult(shared(smallResult(m_files.project())))->getId(),
              GetParam().nextId);
}

INSTANTIATE_TEST_SUITE_P(Results, RefusedResultTest, testing::ValuesIn(s_refusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return info.param.name;
                         });

TEST(StoringResultsTest, AnEmptyResultIsRefused) {
    ResultProject files;
    // A null pointer is an error of the caller and gets std::invalid_argument, unlike the unusable
    // results above.
    expectMessage<std::invalid_argument>([&] { files.project().addResult(nullptr); },
                                         "cannot store an empty result");
}

TEST(AddElectrodeTest, NumbersTheNewElectrodeAfterTheDevicesLast) {
    ResultProject files;
    ResultProbe& project = files.project();
    const std::shared_ptr<ProjectElectrode> electrode = project.addElectrode(ids::device);
    // The new electrode is already known to the project under its id, as the same object and not
    // as an equal one.
    EXPECT_EQ(project.getProjectElectrode(electrode->getID()), electrode);
    const Project_Electrode_t row = project.m_electrodes->getElectrode(electrode->getID());
    EXPECT_EQ(row.deviceID, ids::device);
    // The device's electrodes are numbered up to 6, so the new one gets 7.
    EXPECT_EQ(row.raw_num, 7u);
    // A position is not known at this point, so the electrode starts with zeros throughout and is
    // not marked as lying at infinity.
    EXPECT_FALSE(row.infinity);
    for (const double position : {row.latitude, row.longitude, row.altitude, row.depth, row.raw_x,
                                  row.raw_y, row.raw_z, row.raw_depth})
        EXPECT_EQ(position, 0.0);
}

TEST(AddElectrodeTest, AnUnknownDeviceIsRefused) {
    ResultProject files;
    ResultProbe& project = files.project();
    expectMessage<std::runtime_error>([&] { project.addElectrode(ids::device + 1); },
                                      "cannot add electrode to unknown device");
    // The count is still the six electrodes that the project starts with: the device is checked
    // before a row is added.
    EXPECT_EQ(project.m_electrodes->getKnownIds().size(), 6u);
}

} // namespace

namespace {

// A start's results stored in one call: a generated one, a small one, and
// a small one without I channel (whose I stacks start at 0, as stored).
std::vector<std::shared_ptr<const InjectionResult>> startResults(ResultProbe& project) {
    ComputedInjectionResult withoutI = smallResult(project, false);
    Access::setStacks(withoutI, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                      {{0, StackPhase::Positive}, {0, StackPhase::Negative}});
    return {shared(generatedResult(project)), shared(smallResult(project)), shared(withoutI)};
}

TEST(StoringResultsTogetherTest, EveryResultReadsBackAfterReopening) {
    ResultProject files;
    const std::vector<std::shared_ptr<const InjectionResult>> results =
        startResults(files.project());
    std::vector<std::uint64_t> ids;
    {
        // Declared in a block of its own, so that the writer is gone before the file is reopened
        // below.
        ResultDataWriter writer = files.project().openResultDataWriter();
        for (const auto& stored : files.project().addResults(results, writer)) {
            ids.push_back(stored->getId());
            // Results stored together are cached like those stored singly: the lookup gives the
            // same object.
            EXPECT_EQ(files.project().getProjectResult(stored->getId()), stored);
        }
    }
    // The ids follow the order of the results handed in, which lets the loop below pair them by
    // index.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2, 3}));
    files.reopen();
    for (std::size_t k = 0; k < results.size(); ++k) {
        SCOPED_TRACE("result " + std::to_string(k));
        expectSameResult(*results[k], *files.project().getProjectResult(ids[k]));
    }
    EXPECT_EQ(files.project().getProjectResult(ids[2])->getIChan(), nullptr);
}

TEST(StoringResultsTogetherTest, ResultsStoredWithoutTheirObjectsReadBackAfterReopening) {
    ResultProject files;
    const std::vector<std::shared_ptr<const InjectionResult>> results =
        startResults(files.project());
    {
        ResultDataWriter writer = files.project().openResultDataWriter();
        // Returns just the ids, without creating result objects. The second call hands in the same
        // results and has to give them new ids.
        EXPECT_EQ(files.project().storeResults(results, writer),
                  (std::vector<std::uint64_t>{1, 2, 3}));
        EXPECT_EQ(files.project().storeResults(results, writer),
                  (std::vector<std::uint64_t>{4, 5, 6}));
    }
    files.reopen();
    // Runs through the results twice and relies on ids that count up from 1: k = 4 is results[4 %
    // 3 = 1] again, stored under id 5.
    for (std::size_t k = 0; k < 2 * results.size(); ++k) {
        SCOPED_TRACE("result " + std::to_string(k));
        expectSameResult(*results[k % results.size()],
                         *files.project().getProjectResult(k + 1));
    }
}

TEST(StoringResultsTogetherTest, OneWriterServesManyCalls) {
    ResultProject files;
    ResultProbe& project = files.project();
    // Stays open across all the calls below, so the writer must not depend on serving a single
    // list of results.
    ResultDataWriter writer = project.openResultDataWriter();
    const auto first = project.addResults(startResults(project), writer);
    const auto second = project.addResults(startResults(project), writer);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.front()->getId(), 4u);
    expectSameResult(*first.back(), *second.back());
    // An empty list is not an error: nothing is returned, and the count below stays at 3 + 3 = 6.
    EXPECT_TRUE(project.addResults({}, writer).empty());
    EXPECT_EQ(project.m_results->getKnownIdsN(), 6u);
}

// A start's results of which one is refused: none is stored.
struct RefusedAmongOthers {
    std::string name;
    // Index of the one result to spoil among the three of the call; the other two stay good.
    std::size_t spoilt;
    std::function<void(ComputedInjectionResult&, ResultProbe& project, ResultProbe& other)> change;
    Failure failure;
    std::string message;
};

void PrintTo(const RefusedAmongOthers& refusal, std::ostream* os) {
    *os << refusal.name;
}

// The place of the spoilt result matters. When the last one is refused, two good ones come before
// it, and they must not be stored either, whether the refusal concerns channels and stacks or
// comes from the lengths of the data.
const std::vector<RefusedAmongOthers> s_refused_among_others{
    {"FirstOfAnotherProject", 0,
     [](ComputedInjectionResult& r, ResultProbe& p, ResultProbe& other) {
         Access::setChannels(r, other.getProjectBareChannel(ids::vChannel),
                             p.getProjectBareChannel(ids::iChannel));
     },
     Failure::Runtime, s_other_file},
    {"LastWithFewerIStacks", 2,
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         Access::setStacks(r, {{0, StackPhase::Positive}, {4, StackPhase::Negative}},
                           {{1, StackPhase::Positive}});
     },
     Failure::Logic, "need to have same number of stacks for I and V"},
    {"MiddleWithCurvesOfTwoLengths", 1,
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         // The same change as in CurvesOfTwoLengths, where it is refused only after a row has been
         // appended; here good results stand on both sides of it.
         Access::negativeAscendingCurve(r).push_back(1.0);
     },
     Failure::Length, "incorrect curve data length"},
    {"LastWithAStackErrorOfAnotherLength", 2,
     [](ComputedInjectionResult& r, ResultProbe&, ResultProbe&) {
         Access::vStackError(r).push_back(1.0);
     },
     Failure::Length, "incorrect stack data length"},
};

class RefusedAmongOthersTest : public testing::TestWithParam<RefusedAmongOthers> {
protected:
    // Receives the results, while m_other only lends the foreign channel.
    ResultProject m_files;
    ResultProject m_other;
};

TEST_P(RefusedAmongOthersTest, NoResultOfTheCallIsStored) {
    ResultProbe& project = m_files.project();
    std::vector<std::shared_ptr<const InjectionResult>> results;
    for (std::size_t k = 0; k < 3; ++k) {
        ComputedInjectionResult result = smallResult(project);
        // Spoils the result before it is copied by shared(), since the copy is const and could not
        // be changed any more.
        if (k == GetParam().spoilt)
            GetParam().change(result, project, m_other.project());
        results.push_back(shared(result));
    }
    {
        // The writer ends with this block, before expectNothingStored reopens the file.
        ResultDataWriter writer = project.openResultDataWriter();
        EXPECT_EQ(failureOf([&] { project.addResults(results, writer); }),
                  std::pair(GetParam().failure, GetParam().message));
    }
    // Covers the two good results as well as the spoilt one: the call stores all or nothing. Which
    // id comes next is not checked here, unlike for single results.
    expectNothingStored(m_files);
}

INSTANTIATE_TEST_SUITE_P(Results, RefusedAmongOthersTest,
                         testing::ValuesIn(s_refused_among_others),
                         [](const testing::TestParamInfo<RefusedAmongOthers>& info) {
                             return info.param.name;
                         });

} // namespace
