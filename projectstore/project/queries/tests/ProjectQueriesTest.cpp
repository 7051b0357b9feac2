/*
 * Checks the project's queries against small projects whose ids are fixed by the order in which
 * rows are added. Most cases are table rows: a query is wrapped by asked, run on a fresh survey
 * project by SurveyQueryTest, turned into text by answerOf and compared with the expected string,
 * so that a thrown exception is just another answer. Some cases first break a link between tables
 * to see the strict lookups fail. The later fixtures build their own data for device names, front
 * detection, moved electrodes, the bare-result cache and the attributes of the file.
 */
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/tests/DistinctResult.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "projectstore/project/tests/ResultTestProject.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resulttests;

// --- Answers as text ------------------------------------------------------
//
// Every answer is compared as text, so that one table holds queries of
// every result type: sets and multimaps in braces, arrays and vectors in
// brackets, pairs in parentheses, "none" for the all-ones id, kinds and
// roles by name, and a failure as "<kind>: <message>".

std::string text(std::uint64_t value);
std::string text(std::uint16_t value);
std::string text(Channel_Data_t type);
std::string text(DeviceType_t type);
std::string text(ElectrodeName role);
// The templates are declared before anything that calls them, because containers nest. For a
// std::map of std::set, argument-dependent lookup searches namespace std and not this one, so an
// overload first declared further down would not be found.
template <class A, class B> std::string text(const std::pair<A, B>& pair);
template <class T, std::size_t N> std::string text(const std::array<T, N>& values);
template <class T> std::string text(const std::vector<T>& values);
template <class T> std::string text(const std::set<T>& values);
template <class K, class V> std::string text(const std::map<K, V>& entries);
template <class K, class V> std::string text(const std::multimap<K, V>& entries);

// Joins the elements with ", " between the two delimiters; `show` decides how one element reads.
// An empty range gives just the delimiters, such as "{}".
template <class Range, class Show>
std::string listed(const Range& range, const char* open, const char* close, Show show) {
    std::string listing = open;
    for (const auto& element : range) {
        // `open` is a single character, so a length of 1 means that no element has been written
        // yet and no separator is due.
        if (listing.size() > 1)
            listing += ", ";
        listing += show(element);
    }
    return listing + close;
}

// A generic lambda, since the overloaded name `text` can't itself be passed as a template
// argument; the overload is chosen for each element inside.
const auto s_element = [](const auto& element) { return text(element); };
// Map entries read "key: value". Through s_element they would take the pair overload and read
// "(key, value)".
const auto s_entry = [](const auto& entry) {
    return text(entry.first) + ": " + text(entry.second);
};

std::string text(std::uint64_t value) {
    return value == s_no_channel ? "none" : std::to_string(value);
}

std::string text(std::uint16_t value) {
    return std::to_string(value);
}

std::string text(Channel_Data_t type) {
    return type == Channel_Data_t::I ? "I" : "V";
}

// Shown by the enumerator's number, so the expected texts "type0" and "type2" depend on the values
// of DeviceType_t.
std::string text(DeviceType_t type) {
    return "type" + std::to_string(static_cast<int>(type));
}

std::string text(ElectrodeName role) {
    return toStringElectrode(role);
}

template <class A, class B> std::string text(const std::pair<A, B>& pair) {
    return "(" + text(pair.first) + ", " + text(pair.second) + ")";
}

template <class T, std::size_t N> std::string text(const std::array<T, N>& values) {
    return listed(values, "[", "]", s_element);
}

template <class T> std::string text(const std::vector<T>& values) {
    return listed(values, "[", "]", s_element);
}

template <class T> std::string text(const std::set<T>& values) {
    return listed(values, "{", "}", s_element);
}

template <class K, class V> std::string text(const std::map<K, V>& entries) {
    return listed(entries, "{", "}", s_entry);
}

template <class K, class V> std::string text(const std::multimap<K, V>& entries) {
    return listed(entries, "{", "}", s_entry);
}

// Runs the call and makes text of its value or of its exception, so both can be compared with one
// string. An exception not derived from std::exception or h5::Exception passes through to the
// test.
template <class Call> std::string answerOf(Call call) {
    try {
        // Inside the try block together with the call, so the conversion to text is covered by the
        // same handlers.
        return text(call());
    } catch (const h5::Exception&) {
        // Tells only the kind, so the cases don't depend on the wording of the file layer's
        // messages.
        return "h5::Exception";
    } catch (const std::out_of_range& failure) {
        // out_of_range, length_error and invalid_argument all derive from std::logic_error, so
        // their handlers have to stand before its own; after it they would never be reached and
        // the kinds would blur.
        return std::string("out_of_range: ") + failure.what();
    } catch (const std::length_error& failure) {
        return std::string("length_error: ") + failure.what();
    } catch (const std::invalid_argument& failure) {
        return std::string("invalid_argument: ") + failure.what();
    } catch (const std::logic_error& failure) {
        return std::string("logic_error: ") + failure.what();
    } catch (const std::exception& failure) {
        // The prefix keeps an exception of some other kind from passing for one of the expected
        // answers.
        return std::string("another exception: ") + failure.what();
    }
}

// Every case of the tables below is shown by its name.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// GoogleTest finds this through argument-dependent lookup and would otherwise dump a case as raw
// bytes. The constraint keeps the template away from types without a `name`.
void PrintTo(const Case& testCase, std::ostream* out) {
    *out << testCase.name;
}

using Answer = std::function<std::string(ResultProbe&)>;

// The answer of `query` (ResultProbe&) -> a value, as text.
template <class Query> Answer asked(Query query) {
    // Nothing runs here: the returned closure holds its own copy of the query and asks it when the
    // test calls it, after the survey is built and possibly damaged. Queries may take ProjectFile&
    // or ResultProbe&; the latter also reach the tables.
    return [query](ResultProbe& project) { return answerOf([&] { return query(project); }); };
}

// --- The survey -----------------------------------------------------------
//
// The result project (device 1 with electrodes 1 to 6; start 1 with I
// channel 1 and V channels 2 and 3, all three with samples) and, added
// here:
//   device 2: VTarkel, serial 18, user serial 7; electrodes 7, 8, 9, 10
//     with raw numbers 1, 2, 2, 3; electrode 10 is used by no channel.
//   start 2 (device 2, start index 0): a time series with column 1 only.
//     channel 4: V, index 1, A 7 B 8 M 9 N 5 (has samples)
//     channel 5: V, index 3, A 7 B 8 M 9 N 5 (no column)
//   start 3 (device 2, start index 1): no time series.
//     channel 6: V, index 0, A 7 B 5 M 8 N 9
//     channel 7: I, index 4, A 7 B 8 M 7 N 8
//   results (V channel, I channel), each grouped by its V channel's
//   electrodes except result 6, which takes A and B of its I channel:
//     1 (2, 1)    [5, 6, 3, 4]  with data
//     2 (4, 1)    [7, 8, 9, 5]  with data
//     3 (5, 1)    [7, 8, 9, 5]  V without samples
//     4 (4, none) [7, 8, 9, 5]  with data
//     5 (6, none) [7, 5, 8, 9]  V without samples
//     6 (3, 1)    [1, 2, 3, 4]  with data
//     7 (2, 7)    [5, 6, 3, 4]  I without samples

namespace survey {
// These ids hold only as long as addSurvey adds its rows in the present order.
constexpr std::uint64_t vDevice = 2;
constexpr std::uint64_t unusedElectrode = 10;
constexpr std::uint64_t partialStart = 2, unrecordedStart = 3;
} // namespace survey

// The electrodes are given in the order A, B, M, N, the same order in which the expected texts
// list them.
std::uint64_t addChannel(ResultProbe& project, std::uint64_t start, std::uint64_t index,
                         const std::array<std::uint64_t, 4>& electrodes, Channel_Data_t type) {
    return project.addChannel({.statusID = start,
                               .channelIndex = index,
                               .AID = electrodes[0],
                               .BID = electrodes[1],
                               .MID = electrodes[2],
                               .NID = electrodes[3],
                               .type = type});
}

std::uint64_t addResult(ResultProbe& project, std::uint64_t vChannel, std::uint64_t iChannel,
                        bool useIPosition = false) {
    Project_Result_t record{.VchanID = vChannel, .IchanID = iChannel};
    record.useIpos = useIPosition;
    return storeDistinctResult(project, record);
}

// The order of the calls fixes the ids that the expected texts name: electrodes 7 to 10, starts 2
// and 3, channels 4 to 7 and results 1 to 7. A row put in between shifts the later ones, so new
// rows belong at the end of their kind.
void addSurvey(ResultProbe& project) {
    project.m_devices->appendDevice(
        {.type = DeviceType_t::VTarkel, .serial = 18, .user_serial = 7});
    // The number 2 comes twice, which shows that electrodes 8 and 9 are both kept under one
    // number.
    for (const std::uint64_t number : {1, 2, 2, 3})
        project.addElectrode({.deviceID = survey::vDevice, .raw_num = number});
    project.addStatus({.deviceID = survey::vDevice, .startIndex = 0, .n_sample = s_samples});
    project.addStatus({.deviceID = survey::vDevice, .startIndex = 1, .n_sample = s_samples});
    addChannel(project, survey::partialStart, 1, {7, 8, 9, 5}, Channel_Data_t::V);
    addChannel(project, survey::partialStart, 3, {7, 8, 9, 5}, Channel_Data_t::V);
    // Electrode 5 belongs to device 1, so channels here use electrodes of another device than
    // their own. The order 7, 5 also makes this quadrupole sort before [7, 8, 9, 5].
    addChannel(project, survey::unrecordedStart, 0, {7, 5, 8, 9}, Channel_Data_t::V);
    // Electrodes 7 and 8 each fill two roles, so each must be listed twice for this channel.
    addChannel(project, survey::unrecordedStart, 4, {7, 8, 7, 8}, Channel_Data_t::I);
    // Writes column 1 but not column 3. That separates channel 4, which has samples, from channel
    // 5 of the same start, which has none.
    project.writeSeries(survey::partialStart, {.pps = {true, false, true, false}, .channels = {1}});
    addResult(project, 2, 1);
    addResult(project, 4, 1);
    addResult(project, 5, 1);
    addResult(project, 4, s_no_channel);
    addResult(project, 6, s_no_channel);
    addResult(project, 3, 1, true);
    addResult(project, 2, 7);
}

// One row of a table: the query, the text it has to give and, optionally, a change to the survey
// made before asking.
struct QueryCase {
    std::string name;
    Answer answer;
    std::string expected;
    // What is broken in the survey first, if anything.
    std::function<void(ResultProbe&)> damage{};
};

// GoogleTest builds a new fixture for each case, so damage done in one case can't reach another.
class SurveyQueryTest : public testing::TestWithParam<QueryCase> {
protected:
    SurveyQueryTest() { addSurvey(m_files.project()); }
    ResultProject m_files;
};

TEST_P(SurveyQueryTest, Answers) {
    const QueryCase& query = GetParam();
    // An empty std::function throws when called, so cases without damage have to be passed over.
    // The damage has to come before the query, which runs only at the comparison below.
    if (query.damage)
        query.damage(m_files.project());
    EXPECT_EQ(query.answer(m_files.project()), query.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, hence case names written as one word.
std::string nameOf(const testing::TestParamInfo<QueryCase>& info) {
    return info.param.name;
}

// The failure of the strict lookup as answerOf writes it: kind, colon, message. A change of the
// message would fail these cases as well.
const std::string s_invalid_key = "out_of_range: invalid map<K, T> key";

// Sets the two kinds of miss side by side: an unknown start or device throws, while an unknown
// channel index, even of an unknown status, answers 0. The form with three arguments fails at its
// first step for start index 5, before it asks for a channel.
INSTANTIATE_TEST_SUITE_P(
    IdLookups, SurveyQueryTest,
    testing::Values(
        QueryCase{"StatusOfDeviceAndStartIndex",
                  asked([](ProjectFile& p) { return p.getStatusId(2, 1); }), "3"},
        QueryCase{"StatusOfAStartIndexTheDeviceLacks",
                  asked([](ProjectFile& p) { return p.getStatusId(1, 1); }), s_invalid_key},
        QueryCase{"StatusOfAnUnknownDevice",
                  asked([](ProjectFile& p) { return p.getStatusId(99, 0); }), s_invalid_key},
        QueryCase{"ChannelOfStatusAndIndex",
                  asked([](ProjectFile& p) { return p.getChannelId(2, 3); }), "5"},
        QueryCase{"ChannelOfAnIndexTheStatusLacks",
                  asked([](ProjectFile& p) { return p.getChannelId(2, 2); }), "0"},
        QueryCase{"ChannelOfAnUnknownStatus",
                  asked([](ProjectFile& p) { return p.getChannelId(99, 0); }), "0"},
        QueryCase{"ChannelOfDeviceStartIndexAndIndex",
                  asked([](ProjectFile& p) { return p.getChannelId(2, 1, 4); }), "7"},
        QueryCase{"ChannelOfAStartIndexTheDeviceLacks",
                  asked([](ProjectFile& p) { return p.getChannelId(2, 5, 0); }), s_invalid_key},
        QueryCase{"DeviceOfStatus", asked([](ProjectFile& p) { return p.getDeviceId(3); }), "2"},
        QueryCase{"StartIndexOfStatus", asked([](ProjectFile& p) { return p.getStartIndex(3); }),
                  "1"},
        QueryCase{"UserSerialOfDevice",
                  asked([](ProjectFile& p) { return p.getDeviceUserSerial(2); }), "7"}),
    nameOf);

// Channels 5, 6 and 7 have no samples, so the listings with and without the sample condition must
// differ: start 3 vanishes from the former, and start 2 keeps only channel 4.
INSTANTIATE_TEST_SUITE_P(
    Listers, SurveyQueryTest,
    testing::Values(
        QueryCase{"Devices", asked([](ProjectFile& p) { return p.listDevices(); }), "{1, 2}"},
        QueryCase{"Electrodes", asked([](ProjectFile& p) { return p.listElectrodes(); }),
                  "{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}"},
        QueryCase{"Statuses", asked([](ProjectFile& p) { return p.listStatus(); }), "{1, 2, 3}"},
        QueryCase{"Results", asked([](ProjectFile& p) { return p.listResults(); }),
                  "{1, 2, 3, 4, 5, 6, 7}"},
        QueryCase{"EveryChannel", asked([](ProjectFile& p) { return p.listChannels(false); }),
                  "{1, 2, 3, 4, 5, 6, 7}"},
        QueryCase{"ChannelsWithSamples", asked([](ProjectFile& p) { return p.listChannels(true); }),
                  "{1, 2, 3, 4}"},
        QueryCase{"ChannelsOfAStatus",
                  asked([](ProjectFile& p) { return p.listChannelsByStatus(3); }), "{6, 7}"},
        QueryCase{"ChannelsOfAnUnknownStatus",
                  asked([](ProjectFile& p) { return p.listChannelsByStatus(99); }), "{}"},
        QueryCase{"StatusesOfADevice",
                  asked([](ProjectFile& p) { return p.listStatusByDevice(2); }), "{2, 3}"},
        QueryCase{"DevicesByTypeAndSerials",
                  asked([](ProjectFile& p) { return p.listDeviceByTypeBySerial(); }),
                  "{type0: {(17, 0): 1}, type2: {(18, 7): 2}}"},
        QueryCase{"ElectrodesByDeviceAndNumber",
                  asked([](ProjectFile& p) { return p.listElectrodesByNumByDevice(); }),
                  "{1: {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6}, 2: {1: 7, 2: 8, 2: 9, 3: 10}}"},
        QueryCase{"ElectrodesOfChannels",
                  asked([](ProjectFile& p) { return p.listChannelElectrodes(); }),
                  "{1: [1, 2, 1, 2], 2: [5, 6, 3, 4], 3: [5, 6, 3, 4], 4: [7, 8, 9, 5], "
                  "5: [7, 8, 9, 5], 6: [7, 5, 8, 9], 7: [7, 8, 7, 8]}"},
        QueryCase{"StatusAndIndexOfChannels",
                  asked([](ProjectFile& p) { return p.listChannelStatusNum(); }),
                  "{1: (1, 0), 2: (1, 1), 3: (1, 2), 4: (2, 1), 5: (2, 3), 6: (3, 0), 7: (3, 4)}"},
        QueryCase{"KindsOfChannels", asked([](ProjectFile& p) { return p.channelTypes(); }),
                  "{1: I, 2: V, 3: V, 4: V, 5: V, 6: V, 7: I}"},
        // Electrode 10 is used by no channel; channels 1 and 7 use one
        // electrode twice.
        QueryCase{"ChannelsOfElectrodes",
                  asked([](ProjectFile& p) { return p.listChansByElectrode(); }),
                  "{1: {1: A, 1: M}, 2: {1: B, 1: N}, 3: {2: M, 3: M}, 4: {2: N, 3: N}, "
                  "5: {2: A, 3: A, 4: N, 5: N, 6: B}, 6: {2: B, 3: B}, "
                  "7: {4: A, 5: A, 6: A, 7: A, 7: M}, 8: {4: B, 5: B, 6: M, 7: B, 7: N}, "
                  "9: {4: M, 5: M, 6: N}, 10: {}}"},
        QueryCase{"ChannelsWithSamplesByStatus",
                  asked([](ProjectFile& p) { return p.listSignalCoreChannelByStatus(); }),
                  "{1: {1, 2, 3}, 2: {4}}"},
        QueryCase{"EveryChannelByKindAndStatus",
                  asked([](ProjectFile& p) { return p.listChansByStatus(false); }),
                  "{I: {1: {1}, 3: {7}}, V: {1: {2, 3}, 2: {4, 5}, 3: {6}}}"},
        QueryCase{"ChannelsWithSamplesByKindAndStatus",
                  asked([](ProjectFile& p) { return p.listChansByStatus(true); }),
                  "{I: {1: {1}}, V: {1: {2, 3}, 2: {4}}}"},
        QueryCase{"VChannelsWithSamplesByStatus", asked([](ProjectFile& p) {
                      // Channel 5 shares start 2 with channel 4 but its index 3 has no column, so
                      // it is missing here.
                      return p.listChansByStatus(Channel_Data_t::V, true);
                  }),
                  "{1: {2, 3}, 2: {4}}"},
        QueryCase{"EveryIChannelByStatus", asked([](ProjectFile& p) {
                      return p.listChansByStatus(Channel_Data_t::I, false);
                  }),
                  "{1: {1}, 3: {7}}"},
        QueryCase{"EveryChannelByKindDeviceAndStatus",
                  asked([](ProjectFile& p) { return p.listChansByStatusByDevice(false); }),
                  "{I: {1: {1: {1}}, 2: {3: {7}}}, V: {1: {1: {2, 3}}, 2: {2: {4, 5}, 3: {6}}}}"},
        QueryCase{"ChannelsWithSamplesByKindDeviceAndStatus",
                  asked([](ProjectFile& p) { return p.listChansByStatusByDevice(true); }),
                  "{I: {1: {1: {1}}}, V: {1: {1: {2, 3}}, 2: {2: {4}}}}"},
        QueryCase{"IChannelsWithSamplesByDeviceAndStatus", asked([](ProjectFile& p) {
                      return p.listChansByStatusByDevice(Channel_Data_t::I, true);
                  }),
                  "{1: {1: {1}}}"},
        QueryCase{"EveryVChannelByDeviceAndStatus", asked([](ProjectFile& p) {
                      // Channels 5 and 6 are included, as samples are not asked for.
                      return p.listChansByStatusByDevice(Channel_Data_t::V, false);
                  }),
                  "{1: {1: {2, 3}}, 2: {2: {4, 5}, 3: {6}}}"}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Results, SurveyQueryTest,
    testing::Values(
        QueryCase{"ResultsOfAnIChannel",
                  asked([](ProjectFile& p) { return p.listResultByChan(1); }), "{1, 2, 3, 6}"},
        QueryCase{"ResultsOfAVChannel", asked([](ProjectFile& p) { return p.listResultByChan(4); }),
                  "{2, 4}"},
        QueryCase{"ResultsOfAPair",
                  asked([](ProjectFile& p) { return p.listResultByIVChan(4, 1); }), "{2}"},
        QueryCase{"ResultsOfAPairTheOtherWayRound",
                  asked([](ProjectFile& p) { return p.listResultByIVChan(1, 4); }), "{}"},
        QueryCase{"ResultsOfAVChannelAlone",
                  asked([](ProjectFile& p) { return p.listResultByIVChan(4, s_no_channel); }),
                  "{4}"},
        QueryCase{"ResultsByIAndVChannel",
                  asked([](ProjectFile& p) { return p.getChansIdToResultId(); }),
                  "{1: {2: {1}, 3: {6}, 4: {2}, 5: {3}}, 7: {2: {7}}, "
                  "none: {4: {4}, 6: {5}}}"},
        QueryCase{"ChannelsOfResults",
                  asked([](ProjectFile& p) { return p.getResultIdToChansId(); }),
                  "{1: (2, 1), 2: (4, 1), 3: (5, 1), 4: (4, none), 5: (6, none), 6: (3, 1), "
                  "7: (2, 7)}"},
        // Result 4 has no I channel and a V channel with samples.
        QueryCase{"ResultsWithoutData",
                  asked([](ProjectFile& p) { return p.listResultsWithoutData(); }), "{3, 5, 7}"},
        // Ordered by A, then B: [7, 5, ...] before [7, 8, ...], whose N is the
        // smaller.
        QueryCase{"ResultsByQuadrupole",
                  asked([](ProjectFile& p) { return p.listResultByQuadrupole(); }),
                  "[([1, 2, 3, 4], [6]), ([5, 6, 3, 4], [1, 7]), ([7, 5, 8, 9], [5]), "
                  "([7, 8, 9, 5], [2, 3, 4])]"},
        QueryCase{"AHeldResultByTheQuadrupoleOfItsObject", asked([](ResultProbe& p) {
                      // `held` has to live until the listing is done: the shared object is what
                      // makes the listing use the changed electrode instead of the stored row.
                      const auto held = p.getProjectBareResult(1);
                      // The row of result 1 still has A 5, so [10, 6, 3, 4] in the answer can only
                      // come from the object.
                      held->getQuadrupole().setA(p.getProjectElectrode(survey::unusedElectrode));
                      return p.listResultByQuadrupole();
                  }),
                  "[([1, 2, 3, 4], [6]), ([5, 6, 3, 4], [7]), ([7, 5, 8, 9], [5]), "
                  "([7, 8, 9, 5], [2, 3, 4]), ([10, 6, 3, 4], [1])]"},
        QueryCase{"AHeldResultWhoseRowWasErased", asked([](ResultProbe& p) {
                      const auto held = p.getProjectBareResult(1);
                      // The listing goes through the stored rows, so a result whose row is gone is
                      // not listed even though its object is still held. Result 7 is left alone on
                      // [5, 6, 3, 4].
                      p.m_results->deleteResult(1);
                      return p.listResultByQuadrupole();
                  }),
                  "[([1, 2, 3, 4], [6]), ([5, 6, 3, 4], [7]), ([7, 5, 8, 9], [5]), "
                  "([7, 8, 9, 5], [2, 3, 4])]"},
        QueryCase{"AHeldResultWithAnElectrodeOfNoProject", asked([](ResultProbe& p) {
                      const auto held = p.getProjectBareResult(1);
                      // A plain Electrode has no row in the project's table, so there is no id to
                      // group by. Its number 3 doesn't make it electrode 3 of the project.
                      held->getQuadrupole().setM(std::make_shared<Electrode>(3, 0, 0, 0, 0));
                      return p.listResultByQuadrupole();
                  }),
                  "invalid_argument: result electrode not of this project"},
        QueryCase{"AHeldResultWithoutElectrodeN", asked([](ResultProbe& p) {
                      const auto held = p.getProjectBareResult(1);
                      // N is the last role to be looked at, so A, B and M pass before the unset
                      // slot is met.
                      held->getQuadrupole().setN(nullptr);
                      return p.listResultByQuadrupole();
                  }),
                  "invalid_argument: result electrode N is not set"}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(Cleanup, SurveyQueryTest,
                         testing::Values(QueryCase{"ElectrodesThatNoChannelUsesGo",
                                                   asked([](ProjectFile& p) {
                                                       // Only electrode 10 has no channel. Electrodes 1 to
                                                       // 9 stay, as each fills at least one role in
                                                       // channels 1 to 7.
                                                       p.cleanupElectrodes();
                                                       return p.listElectrodes();
                                                   }),
                                                   "{1, 2, 3, 4, 5, 6, 7, 8, 9}"}),
                         nameOf);

// Broken links between the tables, which opening a project refuses, make
// the strict lookups fail rather than answer without them.
INSTANTIATE_TEST_SUITE_P(
    BrokenLinks, SurveyQueryTest,
    testing::Values(
        QueryCase{"AColumnWithoutItsChannel",
                  asked([](ProjectFile& p) { return p.listChannels(true); }), s_invalid_key,
                  [](ResultProbe& p) {
                      // Start 3 has channels at the indices 0 and 4. Column 0 is found as channel
                      // 6, so it is column 9 that makes the lookup throw.
                      p.writeSeries(survey::unrecordedStart,
                                    {.pps = {true, false, true, false}, .channels = {0, 9}});
                  }},
        QueryCase{"ATimeSeriesOfAStartWithoutChannels",
                  asked([](ProjectFile& p) { return p.listSignalCoreChannelByStatus(); }),
                  s_invalid_key,
                  [](ResultProbe& p) {
                      // The new start has no channel row, so the lookup of the start itself fails,
                      // before any column is looked at.
                      const std::uint64_t start = p.addStatus({.deviceID = survey::vDevice});
                      p.writeSeries(start, {.pps = {true}, .channels = {0}});
                  }},
        QueryCase{"AChannelOfAnUnknownStatus",
                  asked([](ProjectFile& p) { return p.listChansByStatusByDevice(false); }),
                  s_invalid_key,
                  [](ResultProbe& p) {
                      // Electrodes 1 to 4 exist and the channel has a type, which leaves the
                      // missing device of status 99 as the cause of the failure.
                      addChannel(p, 99, 0, {1, 2, 3, 4}, Channel_Data_t::V);
                  }},
        QueryCase{"AChannelOnAnUnknownElectrode",
                  asked([](ProjectFile& p) { return p.listChansByElectrode(); }), s_invalid_key,
                  [](ResultProbe& p) {
                      // A, B and M are stored electrodes; only N 99 is unknown, and one such role
                      // is enough to make the whole listing throw.
                      addChannel(p, survey::unrecordedStart, 5, {1, 2, 3, 99}, Channel_Data_t::V);
                  }}),
    nameOf);

// --- Devices by name --------------------------------------------------------

struct NameCase {
    std::string name;
    // Five digits of user serial, a dash, then five digits of serial, padded with zeros.
    std::string deviceName;
    std::string expected;
};

// Besides device 1 (serial 17, user serial 0), devices of user serial and
// serial 2: (12, 345) VTarkel, 3: (12, 345) samrel quosh, 4: (345, 12),
// 5: (13, 345) and 6: (12, 346).
class DeviceNameTest : public testing::TestWithParam<NameCase> {
protected:
    // Each device differs from the pair (12, 345) in one way: by type, by the two numbers swapped,
    // by user serial or by serial. A search that ignored one number or mixed up the two would find
    // a different set.
    DeviceNameTest() {
        add(DeviceType_t::VTarkel, 12, 345);
        add(DeviceType_t::SamrelQuosh, 12, 345);
        add(DeviceType_t::VTarkel, 345, 12);
        add(DeviceType_t::VTarkel, 13, 345);
        add(DeviceType_t::VTarkel, 12, 346);
    }

    // Takes the user serial first, as the device names do, whereas the record has the serial
    // first. Both are std::uint16_t, so the compiler would not notice a swap.
    void add(DeviceType_t type, std::uint16_t userSerial, std::uint16_t serial) {
        m_files.project().m_devices->appendDevice(
            {.type = type, .serial = serial, .user_serial = userSerial});
    }

    ResultProject m_files;
};

TEST_P(DeviceNameTest, FindsTheDevicesOfBothNumbers) {
    ProjectFile& project = m_files.project();
    EXPECT_EQ(answerOf([&] { return project.getDeviceId(GetParam().deviceName); }),
              GetParam().expected);
}

// A well-formed name without a device gives an empty set; a malformed one throws. "12-345" fails
// for its length, while "00012_00345" has the right length and fails for its separator.
INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNameTest,
    testing::Values(NameCase{"OfEveryType", "00012-00345", "{2, 3}"},
                    NameCase{"UserSerialFirst", "00345-00012", "{4}"},
                    NameCase{"AnotherUserSerial", "00013-00345", "{5}"},
                    NameCase{"AnotherSerial", "00012-00346", "{6}"},
                    NameCase{"NoSuchDevice", "00099-00099", "{}"},
                    NameCase{"TooShort", "12-345", "length_error: invalid name length"},
                    NameCase{"WithoutTheDash", "00012_00345", "logic_error: invalid name"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// --- Front detection --------------------------------------------------------

struct StartVersion {
    // Signed, so that a case can hold -1. Taken as unsigned, that would be a huge version and pass
    // the threshold.
    std::int32_t rxVersion;
    bool txUsed;
};

// The devices and starts that make up a project and the answer expected for it; either list may be
// empty.
struct FrontDetectionCase {
    std::string name;
    std::vector<DeviceType_t> devices;
    std::vector<StartVersion> starts;
    bool canSkip;
};

// Uses a project of its own instead of ResultProject, which already has a device, so that a case
// decides the complete list of device types.
class FrontDetectionTest : public testing::TestWithParam<FrontDetectionCase> {
protected:
    // Declared before the project because members are destroyed in reverse order: the project is
    // closed before its folder is removed.
    testsupport::TemporaryDirectory m_folder;
    ResultProbe m_project{(m_folder.path() / "fronts.h5").string(), false};
};

TEST_P(FrontDetectionTest, SkippedOnlyForQuoshStartsOfANewFirmware) {
    const FrontDetectionCase& fronts = GetParam();
    for (const DeviceType_t type : fronts.devices)
        m_project.m_devices->appendDevice({.type = type});
    for (const StartVersion& start : fronts.starts) {
        // All starts belong to device 1, the first one added, so the devices have to be added
        // before them. In the case with a second type, the start is still one of the quosh.
        Project_Status_t status{.deviceID = 1};
        status.RXVersion = start.rxVersion;
        status.TXused = start.txUsed;
        m_project.addStatus(status);
    }
    EXPECT_EQ(m_project.canSkipFrontDetection(), fronts.canSkip);
}

constexpr DeviceType_t s_quosh = DeviceType_t::SamrelQuosh;

// The versions 10299, 10300 and 10301 lie around the threshold, which itself is enough. No starts
// gives true as long as there is a quosh, but no devices gives false. In the cases with two starts
// that expect false, one is good, so a single bad one has to decide.
INSTANTIATE_TEST_SUITE_P(
    Projects, FrontDetectionTest,
    testing::Values(
        FrontDetectionCase{"QuoshAtTheFirstFirmware", {s_quosh}, {{10300, true}}, true},
        FrontDetectionCase{
            "TwoQuoshesAboveIt", {s_quosh, s_quosh}, {{10301, true}, {20000, true}}, true},
        FrontDetectionCase{"QuoshWithoutStarts", {s_quosh}, {}, true},
        FrontDetectionCase{
            "OneStartOneVersionBelow", {s_quosh}, {{10300, true}, {10299, true}}, false},
        FrontDetectionCase{"NegativeVersion", {s_quosh}, {{-1, true}}, false},
        FrontDetectionCase{"TransmitterUnused", {s_quosh}, {{10300, true}, {10300, false}}, false},
        FrontDetectionCase{
            "QuoshAndAnotherType", {s_quosh, DeviceType_t::VTarkel}, {{10300, true}}, false},
        FrontDetectionCase{"AnotherQuoshType", {DeviceType_t::VelstQuosh}, {{10300, true}}, false},
        FrontDetectionCase{"NoDevices", {}, {}, false}),
    [](const testing::TestParamInfo<FrontDetectionCase>& info) { return info.param.name; });

// --- Electrodes that never moved ---------------------------------------------

// Raw x, y, z and depth of A, B, M and N.
using Placement = std::array<std::array<double, 4>, 4>;

// The electrodes stand 10 apart in x, so a shift by 1 never puts one on the place of another.
constexpr Placement s_placed{{{0, 0, 0, 0}, {10, 0, 0, 0}, {20, 0, 0, 0}, {30, 0, 0, 0}}};

// s_placed with one coordinate of one electrode changed.
Placement movedFrom(ElectrodeName role, std::size_t coordinate, double value) {
    // Works on a copy, as s_placed is also the reference that the changed placement is compared
    // with.
    Placement placement = s_placed;
    placement[electrodeIndex(role)][coordinate] = value;
    return placement;
}

// The expected flags are in the order A, B, M, N, true for an electrode that stayed in place.
struct RemoteCase {
    std::string name;
    // One result each, in id order, on electrodes of its own.
    std::vector<Placement> results;
    std::array<bool, 4> unmoved;
};

class RemoteTest : public testing::TestWithParam<RemoteCase> {
protected:
    // A V channel of start 1 with four new electrodes, and a result of it.
    void addResultAt(const Placement& placement) {
        ResultProbe& project = m_files.project();
        // New electrodes are made for each result, so equal places never mean equal ids and the
        // comparison has to go by position.
        std::array<std::uint64_t, 4> electrodes{};
        for (std::size_t k = 0; k < electrodes.size(); ++k) {
            const auto& [x, y, z, depth] = placement[k];
            electrodes[k] = project.addElectrode(
                {.deviceID = ids::device, .raw_x = x, .raw_y = y, .raw_z = z, .raw_depth = depth});
        }
        // Start 1 already has channels at the indices 0 to 2. Counting on from 10 keeps clear of
        // them and gives each result a channel index of its own.
        const std::uint64_t channel =
            addChannel(project, ids::start, 10 + m_next_index++, electrodes, Channel_Data_t::V);
        addResult(project, channel, s_no_channel);
    }

    ResultProject m_files;
    std::uint64_t m_next_index = 0;
};

TEST_P(RemoteTest, TellsWhichElectrodesStayedInPlace) {
    for (const Placement& placement : GetParam().results)
        addResultAt(placement);
    // Starts with true so that the cases expecting false prove that getRemote writes its
    // arguments, even for a project without results.
    std::array<bool, 4> unmoved{true, true, true, true};
    m_files.project().getRemote(unmoved[0], unmoved[1], unmoved[2], unmoved[3]);
    EXPECT_EQ(unmoved, GetParam().unmoved);
}

// Positions of the coordinates within one electrode's entry of a Placement.
constexpr std::size_t s_x = 0, s_y = 1, s_z = 2, s_depth = 3;

// All results are compared with the first one, and a difference sticks: A at x 0, 1 and 0 again
// counts as moved. Moves found in different results add up, as with N in the second and A in the
// third. Fewer than two results give false for all four.
INSTANTIATE_TEST_SUITE_P(
    Results, RemoteTest,
    testing::Values(RemoteCase{"NoResult", {}, {false, false, false, false}},
                    RemoteCase{"OneResult", {s_placed}, {false, false, false, false}},
                    RemoteCase{"TwoResultsOnOtherElectrodesAtTheSamePlaces",
                               {s_placed, s_placed},
                               {true, true, true, true}},
                    RemoteCase{"BMoved",
                               {s_placed, movedFrom(ElectrodeName::B, s_x, 11)},
                               {true, false, true, true}},
                    RemoteCase{"MMovedInTheThirdResult",
                               {s_placed, s_placed, movedFrom(ElectrodeName::M, s_x, 21)},
                               {true, true, false, true}},
                    RemoteCase{"AMovedAndBack",
                               {s_placed, movedFrom(ElectrodeName::A, s_x, 1), s_placed},
                               {false, true, true, true}},
                    RemoteCase{"YAndZCount",
                               {s_placed, movedFrom(ElectrodeName::N, s_y, 1),
                                movedFrom(ElectrodeName::A, s_z, -1)},
                               {false, true, true, false}},
                    RemoteCase{"DepthDoesNotCount",
                               {s_placed, movedFrom(ElectrodeName::M, s_depth, 5)},
                               {true, true, true, true}}),
    [](const testing::TestParamInfo<RemoteCase>& info) { return info.param.name; });

// --- The bare-result cache ---------------------------------------------------

TEST(ResultsByQuadrupoleTest, PrunesTheBareResultCacheFromItsThreshold) {
    // Fills the cache exactly to the threshold, holds a single object and expects the listing to
    // leave only that one behind.
    ResultProject files;
    ResultProbe& project = files.project();
    // All results share one channel pair and so one quadrupole, which is why a single group is
    // expected below.
    for (std::size_t k = 0; k < ResultProbe::s_cache_prune_size; ++k)
        addResult(project, ids::vChannel, ids::iChannel);
    const auto held = project.getProjectBareResult(1);
    // The returned pointers are dropped at once, yet the entries stay in the cache until something
    // prunes it. Starting at 2 leaves out the result already held.
    for (std::uint64_t id = 2; id <= ResultProbe::s_cache_prune_size; ++id)
        project.getProjectBareResult(id);
    // Confirms the starting point: had fetching the results already pruned the cache, the final
    // count would say nothing about the listing.
    ASSERT_EQ(project.m_bare_result_cache.size(), ResultProbe::s_cache_prune_size);

    const auto groups = project.listResultByQuadrupole();

    // An assertion rather than an expectation, since the next line reads groups[0].
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].second.size(), ResultProbe::s_cache_prune_size);
    // The entry left is that of `held`, which is still in scope here.
    EXPECT_EQ(project.m_bare_result_cache.size(), 1u);
}

// --- The file ------------------------------------------------------------------

class ProjectFileGettersTest : public testing::Test {
protected:
    // The project's file opened a second time, as other code of this
    // process would: with the project code's access properties, since HDF5
    // refuses a second opening of a file with another locking setting.
    h5::Group global() const {
        // Opened for writing, as the tests below create, change and delete attributes through this
        // group.
        return h5::File::open(m_files.path(), h5::File::Access::ReadWrite,
                              projectFileAccessProperties())
            .group("global");
    }

    ResultProject m_files;
};

TEST_F(ProjectFileGettersTest, NameIsThePathOfTheFile) {
    EXPECT_EQ(m_files.project().getName(), m_files.path().string());
}

// Without a stored grid the orientation reads 0.0, which is also a possible orientation, so
// hasGlobal is what tells the two apart.
TEST_F(ProjectFileGettersTest, ANewProjectHasNoGlobalGrid) {
    const ProjectFile& project = m_files.project();
    EXPECT_FALSE(project.hasGlobal());
    EXPECT_EQ(project.getGlobalOrientation(), 0.0);
}

TEST_F(ProjectFileGettersTest, TheGlobalGridIsTheOneStored) {
    // The grid is kept in members of the project, unlike the error unit, so the attributes are
    // written while the project is closed and take effect when it is opened again.
    m_files.release();
    {
        // The inner scope closes this second access to the file before the project is reopened.
        h5::Group stored = global();
        // The order is latitude, longitude, altitude. Three different values make a mix-up
        // visible, and all of them are exact in binary, so they can be compared with ==.
        stored.createAttribute("origin", std::array<double, 3>{44.5, 3.25, 120.0});
        stored.createAttribute("orientation", 12.5);
    }
    m_files.reopen();
    // Taken only after reopen, because release gave up the project that an earlier reference would
    // have named.
    const ProjectFile& project = m_files.project();
    EXPECT_TRUE(project.hasGlobal());
    EXPECT_EQ(project.getGlobalOrientation(), 12.5);
    EXPECT_EQ(project.getGlobalOrigin().latitude(), 44.5);
    EXPECT_EQ(project.getGlobalOrigin().longitude(), 3.25);
    EXPECT_EQ(project.getGlobalOrigin().altitude(), 120.0);
}

TEST_F(ProjectFileGettersTest, TheErrorUnitIsReadOnEveryCall) {
    const ProjectFile& project = m_files.project();
    EXPECT_EQ(project.getMErrorUnit(), MErrorUnit::Absolute);
    // Changes the stored byte from outside while the project stays open. The next call has to give
    // Percent without a reopen, which a value remembered from the first call would not.
    global().attribute("MErrorUnit").write<std::uint8_t>(1);
    EXPECT_EQ(project.getMErrorUnit(), MErrorUnit::Percent);
}

TEST_F(ProjectFileGettersTest, AMissingErrorUnitIsTheFileLayersFailure) {
    // The project is open when the attribute goes, so the failure comes from the getter's own read
    // and not from opening the file.
    global().deleteAttribute("MErrorUnit");
    EXPECT_THROW(m_files.project().getMErrorUnit(), h5::Exception);
}

} // namespace
