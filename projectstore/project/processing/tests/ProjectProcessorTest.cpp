#include "projectstore/project/processing/ProjectProcessor.h"

#include "projectstore/project/processing/ProjectProcessorOffsetCallbacks.h"
#include "projectstore/project/tests/FakeRecordingReader.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using importtests::countingStart;
using importtests::FakeRecordingReader;
using importtests::FakeStart;
using importtests::FakeUnit;
using Ids = std::set<std::uint64_t>;

// Base of the start times, in whole seconds. The cases give offsets from it, so that they can
// speak of second 0, 10 or 200.
constexpr std::int64_t s_epoch = 1'700'000'000;
// What the gap check passes as the previous start index when a device has no earlier start. Index
// 0 cannot serve for that, as it is a real start.
constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

// Units told apart by their user serials.
constexpr FakeUnit s_tx1{DeviceType_t::ITarkel, 501, 1};
constexpr FakeUnit s_tx2{DeviceType_t::ITarkel, 502, 2};
constexpr FakeUnit s_rx1{DeviceType_t::VTarkel, 601, 3};
constexpr FakeUnit s_rx2{DeviceType_t::VTarkel, 602, 4};

// A start of unit numbered `number`, recorded from s_epoch + `from` for
// `seconds` (100 samples of 10 ms a second), with I channel 0 or V channels
// 1 and 2.
FakeStart startOf(bool isV, std::uint64_t number, std::int64_t from, std::uint64_t seconds) {
    // The sample count follows from the duration: a span of 10 s gives 1000 samples, so the start
    // ends at `from` + 10 s.
    FakeStart start =
        countingStart(number, s_epoch + from, seconds * 100,
                      isV ? std::vector<std::uint64_t>{1, 2} : std::vector<std::uint64_t>{0});
    // The kind is not an argument of countingStart, so it is set on each channel here. It has to
    // agree with the channel numbers chosen above.
    for (auto& channel : start.channels)
        channel.isV = isV;
    return start;
}

// One recording of a unit: its starts as (number, from, seconds).
struct StartSpan {
    // The unit's own number for the start, which the project later finds it by. It is not the
    // status id that the project assigns.
    std::uint64_t number;
    std::int64_t from;
    std::uint64_t seconds;
};
struct Recording {
    FakeUnit unit;
    std::vector<StartSpan> starts;
};

// A start named by its unit's user serial and its start index.
struct StartRef {
    // Has to be unique among the units of a project, since deviceOf returns the first device that
    // carries it.
    std::uint16_t userSerial;
    std::uint64_t startIndex;
};

// A project in a temporary folder, filled from fake recordings, with lookups from the names used
// in the cases to the project's ids. The ids exist only once the recording is imported, so a
// lookup has to follow the matching record() call.
class ProcessorProject {
public:
    void record(const Recording& recording) {
        std::vector<FakeStart> starts;
        const bool isV = recording.unit.type == DeviceType_t::VTarkel;
        for (const StartSpan& span : recording.starts)
            starts.push_back(startOf(isV, span.number, span.from, span.seconds));
        const std::string name = std::to_string(recording.unit.userSerial) + ".bin";
        FakeRecordingReader reader((m_folder.path() / name).string(), recording.unit, starts);
        m_project->copy(reader);
    }
    void record(const std::vector<Recording>& recordings) {
        for (const Recording& recording : recordings)
            record(recording);
    }

    // Shares ownership, as a processor takes the project by shared pointer. Use project() to
    // change the project directly, for instance to erase a start.
    std::shared_ptr<ProjectFile> file() const { return m_project; }
    ProjectFile& project() { return *m_project; }

    std::uint64_t deviceOf(std::uint16_t userSerial) const {
        for (std::uint64_t device : m_project->listDevices())
            if (m_project->getDeviceUserSerial(device) == userSerial)
                return device;
        // The same exception type that some tests expect from the processor. Look ids up outside
        // EXPECT_THROW, or a mistyped serial would make such a test pass.
        throw std::out_of_range("no such unit");
    }
    std::uint64_t statusOf(StartRef start) const {
        return m_project->getStatusId(deviceOf(start.userSerial), start.startIndex);
    }
    std::uint64_t channelOf(StartRef start, std::uint64_t index) const {
        return m_project->getChannelId(statusOf(start), index);
    }
    Ids channelsOf(StartRef start) const {
        return m_project->listChannelsByStatus(statusOf(start));
    }
    // The channel map entry of a start.
    void add(ProjectProcessor::ChannelMap& map, StartRef start) const {
        // Missing device entries are created on the way, so starts of one device added one after
        // the other end up side by side under it.
        map[deviceOf(start.userSerial)][statusOf(start)] = channelsOf(start);
    }

private:
    // Declared before the project, whose initializer needs the path. Members are destroyed in
    // reverse order, so the project's pointer is released before the folder goes.
    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<objecttests::ProjectProbe> m_project =
        std::make_shared<objecttests::ProjectProbe>((m_folder.path() / "processor.h5").string(),
                                                    false);
};

// Both ends are offsets in whole seconds from s_epoch: span(5, 10) runs from s_epoch + 5 to
// s_epoch + 10.
AssociatiedIV::Interval span(std::int64_t from, std::int64_t to) {
    return {HighPrecisionTime(s_epoch + from, 0), HighPrecisionTime(s_epoch + to, 0)};
}

// What the overlap check reports, in call order.
class OverlapSpy : public ProjectProcessorOverlapCallback {
public:
    void noOverlap(bool isV, std::uint64_t statusId) override {
        noOverlaps.emplace_back(isV, statusId);
    }
    void multiTx(const AssociatiedIV::IGroup& group,
                 const AssociatiedIV::Interval& interval) override {
        multiTxs.emplace_back(group, interval);
    }

    // Vectors keep the call order, so comparing them with the expected ones also checks the order
    // of the reports.
    std::vector<std::pair<bool, std::uint64_t>> noOverlaps;
    std::vector<ProjectProcessor::GroupSpan> multiTxs;
};

// --- The overlap check on imported recordings --------------------------------

struct OverlapCase {
    // Also becomes the last part of the test's name, so it has to be unique in the suite and made
    // of letters, digits and underscores.
    std::string name;
    std::vector<Recording> recordings;
    // The starts reported without partner, I ones first.
    std::vector<std::pair<bool, StartRef>> noOverlaps;
    // The starts of the one group of several I channels, and its span.
    std::vector<StartRef> multiTx;
    // In seconds from s_epoch, and read only when multiTx is not empty. The other cases leave it
    // as {}.
    std::pair<std::int64_t, std::int64_t> multiTxSpan;
    std::uint32_t matches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OverlapCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapCheckTest : public testing::TestWithParam<OverlapCase> {
protected:
    ProcessorProject m_project;
};

// Builds the expected reports after the import, when the ids of the named starts are known, and
// compares them with what the spy collected.
TEST_P(OverlapCheckTest, ReportsTheStartsWithoutPartnerAndTheMultipleTransmitters) {
    m_project.record(GetParam().recordings);
    ProjectProcessor processor(m_project.file());
    OverlapSpy spy;
    processor.checkOverlap(spy);

    std::vector<std::pair<bool, std::uint64_t>> expected;
    for (const auto& [isV, start] : GetParam().noOverlaps)
        expected.emplace_back(isV, m_project.statusOf(start));
    EXPECT_EQ(spy.noOverlaps, expected);
    std::vector<ProjectProcessor::GroupSpan> expectedMultiTx;
    // An empty list means that no multiple-transmitter report may come at all, as expectedMultiTx
    // then stays empty.
    if (!GetParam().multiTx.empty()) {
        ProjectProcessor::ChannelMap group;
        for (const StartRef& start : GetParam().multiTx)
            m_project.add(group, start);
        const auto [from, to] = GetParam().multiTxSpan;
        expectedMultiTx.emplace_back(group, span(from, to));
    }
    EXPECT_EQ(spy.multiTxs, expectedMultiTx);
    EXPECT_EQ(processor.getIVOverlap().getNmatch(), GetParam().matches);
}

// Times are half open for the pairing: a transmitter on from 0 to 10 and a receiver from 10 to 15
// only touch, so both are reported without partner. With transmitters from 0 to 10 and from 5 to
// 15 and a receiver from 0 to 20, the reported span is the time both transmit, 5 to 10, and there
// are two matches.
INSTANTIATE_TEST_SUITE_P(
    Recordings, OverlapCheckTest,
    testing::Values(OverlapCase{"VOnly",
                                {{s_rx1, {{0, 0, 10}, {1, 20, 10}}}},
                                {{true, {3, 0}}, {true, {3, 1}}},
                                {},
                                {},
                                0},
                    OverlapCase{"OneTransmitterOneReceiver",
                                {{s_tx1, {{0, 0, 10}}}, {s_rx1, {{0, 2, 5}}}},
                                {},
                                {},
                                {},
                                1},
                    OverlapCase{"ReceiverStartingWhereTheTransmitterStops",
                                {{s_tx1, {{0, 0, 10}}}, {s_rx1, {{0, 10, 5}}}},
                                {{false, {1, 0}}, {true, {3, 0}}},
                                {},
                                {},
                                0},
                    OverlapCase{"StartsWithoutPartnerOfEachKind",
                                {{s_tx1, {{0, 0, 10}, {1, 100, 10}}},
                                 {s_rx1, {{0, 0, 10}, {1, 200, 10}}},
                                 {s_rx2, {{0, 300, 10}}}},
                                {{false, {1, 1}}, {true, {3, 1}}, {true, {4, 0}}},
                                {},
                                {},
                                1},
                    OverlapCase{
                        "TwoTransmittersAtOnce",
                        {{s_tx1, {{0, 0, 10}}}, {s_tx2, {{0, 5, 10}}}, {s_rx1, {{0, 0, 20}}}},
                        {},
                        {{1, 0}, {2, 0}},
                        {5, 10},
                        2}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

class ProcessorOverlapTest : public testing::Test {
protected:
    ProcessorOverlapTest() {
        m_project.record({{s_tx1, {{0, 0, 10}, {1, 100, 10}}},
                          {s_tx2, {{0, 5, 10}}},
                          {s_rx1, {{0, 0, 20}, {1, 200, 10}}}});
    }
    ProcessorProject m_project;
};

TEST_F(ProcessorOverlapTest, DefaultCallbackAppendsToItsContainers) {
    ProjectProcessor processor(m_project.file());
    ProjectProcessor::NoOverlaps noOverlaps;
    std::vector<ProjectProcessor::GroupSpan> multiTxs;
    processor.checkOverlap(noOverlaps, multiTxs);
    // The second run shows that the containers are added to and not cleared: each late start is
    // then listed twice, and the group too.
    processor.checkOverlap(noOverlaps, multiTxs);

    const std::uint64_t lateI = m_project.statusOf({1, 1});
    const std::uint64_t lateV = m_project.statusOf({3, 1});
    const ProjectProcessor::NoOverlaps expected{{false, {lateI, lateI}}, {true, {lateV, lateV}}};
    EXPECT_EQ(noOverlaps, expected);
    ASSERT_EQ(multiTxs.size(), 2u);
    EXPECT_EQ(multiTxs[0], multiTxs[1]);
    EXPECT_EQ(multiTxs[0].second, span(5, 10));
}

TEST_F(ProcessorOverlapTest, FailedCheckKeepsThePreviousAssociation) {
    ProjectProcessor processor(m_project.file());
    processor.checkOverlap();
    const std::uint32_t matches = processor.getIVOverlap().getNmatch();
    // The processor still names the erased start in its own channel maps, so the next check fails
    // on it. The association of the first check, with its two matches, has to survive that.
    m_project.project().eraseByStart(m_project.statusOf({3, 0}));
    EXPECT_THROW(processor.checkOverlap(), std::out_of_range);
    EXPECT_EQ(processor.getIVOverlap().getNmatch(), matches);
    EXPECT_EQ(matches, 2u);
}

// The project also holds s_tx2 and the late starts, but only starts in the two maps count: no
// second transmitter is reported, no late start lacks a partner, and one match remains.
TEST_F(ProcessorOverlapTest, StaticCheckBuildsTheAssociationOfTheMapsGiven) {
    ProjectProcessor::ChannelMap i;
    ProjectProcessor::ChannelMap v;
    m_project.add(i, {1, 0});
    m_project.add(v, {3, 0});
    OverlapSpy spy;
    const AssociatiedIV association = ProjectProcessor::checkOverlap(m_project.file(), i, v, spy);
    EXPECT_EQ(association.getNmatch(), 1u);
    EXPECT_TRUE(spy.noOverlaps.empty());
    EXPECT_TRUE(spy.multiTxs.empty());
}

TEST_F(ProcessorOverlapTest, StaticCheckPassesOnAnUnknownStart) {
    // The device is real and only the start id is made up. The map is built before EXPECT_THROW,
    // so an exception from deviceOf cannot be taken for the one under test.
    ProjectProcessor::ChannelMap i{{m_project.deviceOf(1), {{987654, {1}}}}};
    EXPECT_THROW(ProjectProcessor::checkOverlap(m_project.file(), i, {}), std::out_of_range);
}

TEST_F(ProcessorOverlapTest, NoIVOverlapGivesTheChannelsOutsideEveryGroup) {
    const Ids expected{m_project.channelOf({1, 1}, 0), m_project.channelOf({3, 1}, 1),
                       m_project.channelOf({3, 1}, 2)};
    EXPECT_EQ(ProjectProcessor::noIVOverlap(m_project.file()), expected);
}

TEST(NoIVOverlapTest, GivesEveryChannelWhenNothingOverlaps) {
    ProcessorProject project;
    project.record({{s_tx1, {{0, 0, 10}}}, {s_rx1, {{0, 50, 10}}}});
    const Ids expected{project.channelOf({1, 0}, 0), project.channelOf({3, 0}, 1),
                       project.channelOf({3, 0}, 2)};
    EXPECT_EQ(ProjectProcessor::noIVOverlap(project.file()), expected);
}

// Differs from checkOverlap, which accepts a project with V starts alone and reports each of them
// without partner, as the VOnly case shows.
TEST(NoIVOverlapTest, RefusesAProjectWithoutIChannels) {
    ProcessorProject project;
    project.record({s_rx1, {{0, 0, 10}}});
    EXPECT_THROW(ProjectProcessor::noIVOverlap(project.file()), std::out_of_range);
}

// --- Which channels a processor works on -------------------------------------

class ProcessorChannelsTest : public testing::Test {
protected:
    ProcessorChannelsTest() {
        m_project.record({{s_tx1, {{0, 0, 10}}}, {s_rx1, {{0, 0, 10}, {1, 20, 10}}}});
    }
    ProcessorProject m_project;
};

// The processor has its channels as soon as it is built, but its association stays empty until
// checkOverlap is called.
TEST_F(ProcessorChannelsTest, TakesEveryChannelWithSamplesByKind) {
    const ProjectProcessor processor(m_project.file());
    ProjectProcessor::ChannelMap i;
    ProjectProcessor::ChannelMap v;
    m_project.add(i, {1, 0});
    m_project.add(v, {3, 0});
    m_project.add(v, {3, 1});
    EXPECT_EQ(processor.getI(), i);
    EXPECT_EQ(processor.getV(), v);
    EXPECT_TRUE(processor.getIVOverlap().begin() == processor.getIVOverlap().end());
}

TEST_F(ProcessorChannelsTest, KeepsTheIdsOfEachKindFromItsOwnSet) {
    const std::uint64_t iChannel = m_project.channelOf({1, 0}, 0);
    const std::uint64_t vChannel = m_project.channelOf({3, 1}, 2);
    // Each id given in the other kind's set is not taken.
    const ProjectProcessor processor(m_project.file(), {iChannel, vChannel}, {iChannel});
    const ProjectProcessor::ChannelMap i{
        {m_project.deviceOf(1), {{m_project.statusOf({1, 0}), {iChannel}}}}};
    EXPECT_EQ(processor.getI(), i);
    EXPECT_TRUE(processor.getV().empty());
}

// A start whose channels are all left out loses its entry too: start 0 of the receiver is not in
// the V map, and start 1 keeps channel 2 alone.
TEST_F(ProcessorChannelsTest, KeepsTheIdsOfOneSetOfBothKinds) {
    const std::uint64_t iChannel = m_project.channelOf({1, 0}, 0);
    const std::uint64_t vChannel = m_project.channelOf({3, 1}, 2);
    const ProjectProcessor processor(m_project.file(), {iChannel, vChannel});
    const ProjectProcessor::ChannelMap i{
        {m_project.deviceOf(1), {{m_project.statusOf({1, 0}), {iChannel}}}}};
    const ProjectProcessor::ChannelMap v{
        {m_project.deviceOf(3), {{m_project.statusOf({3, 1}), {vChannel}}}}};
    EXPECT_EQ(processor.getI(), i);
    EXPECT_EQ(processor.getV(), v);
}

// --- Gaps in the numbering of starts and devices ------------------------------

// What the gap check reports, in call order, devices named by user serial.
class MissingSpy : public ProjectProcessorMissingCallback {
public:
    // Keeps a reference to look up user serials during the reports, so the project has to outlive
    // the spy.
    explicit MissingSpy(const ProjectFile& project) : m_project(project) {}

    void missingStart(bool isV, std::uint64_t deviceId, std::uint64_t previous,
                      std::uint64_t startIndex) override {
        const std::string before = previous == s_all_ones ? "none" : std::to_string(previous);
        reports.push_back(std::string(isV ? "V" : "I") + " unit " +
                          std::to_string(m_project.getDeviceUserSerial(deviceId)) + " start " +
                          before + " -> " + std::to_string(startIndex));
    }
    // Goes into the same list as the start gaps, so that a test can check the order between the
    // two kinds of report.
    void missingUserSerial(bool isV, std::uint16_t previous, std::uint16_t userSerial) override {
        reports.push_back(std::string(isV ? "V" : "I") + " serial " + std::to_string(previous) +
                          " -> " + std::to_string(userSerial));
    }

    std::vector<std::string> reports;

private:
    const ProjectFile& m_project;
};

// A unit of the kind and user serial with starts of these indexes.
Recording unitWithStarts(bool isV, std::uint16_t userSerial, std::vector<std::uint64_t> indexes) {
    // The second number only has to differ between units, hence 700 + user serial: user serial 4
    // gives 704.
    Recording recording{{isV ? DeviceType_t::VTarkel : DeviceType_t::ITarkel,
                         static_cast<std::uint16_t>(700 + userSerial), userSerial},
                        {}};
    // Starts lie 100 s apart and last 1 s, so those of a unit never overlap: index 3 runs from 300
    // to 301.
    for (std::uint64_t index : indexes)
        recording.starts.push_back({index, static_cast<std::int64_t>(index) * 100, 1});
    return recording;
}

struct MissingCase {
    std::string name;
    std::vector<Recording> recordings;
    // The exact texts MissingSpy is to write, in order. Empty when the numbering has no gap.
    std::vector<std::string> reports;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.name;
}

class MissingCheckTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingCheckTest, ReportsEachGap) {
    ProcessorProject project;
    project.record(GetParam().recordings);
    ProjectProcessor processor(project.file());
    MissingSpy spy(project.project());
    processor.checkMissing(spy);
    EXPECT_EQ(spy.reports, GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(
    Numbering, MissingCheckTest,
    testing::Values(
        MissingCase{"NoGap", {unitWithStarts(true, 1, {0, 1, 2})}, {}},
        MissingCase{
            "StartMissingInside", {unitWithStarts(true, 1, {0, 1, 3})}, {"V unit 1 start 1 -> 3"}},
        MissingCase{
            "FirstStartsMissing", {unitWithStarts(true, 1, {2, 3})}, {"V unit 1 start none -> 2"}},
        MissingCase{"EachDeviceOnItsOwn",
                    {unitWithStarts(true, 1, {0, 1}), unitWithStarts(true, 2, {0, 2})},
                    {"V unit 2 start 0 -> 2"}},
        MissingCase{"UserSerialMissingInside",
                    {unitWithStarts(true, 1, {0}), unitWithStarts(true, 2, {0}),
                     unitWithStarts(true, 4, {0})},
                    {"V serial 2 -> 4"}},
        MissingCase{"FirstUserSerialsMissing", {unitWithStarts(true, 3, {0})}, {"V serial 0 -> 3"}},
        MissingCase{"UserSerialZeroIsNoGap",
                    {unitWithStarts(true, 0, {0}), unitWithStarts(true, 1, {0})},
                    {}},
        MissingCase{"IBeforeVAndStartsBeforeSerials",
                    {unitWithStarts(true, 5, {1}), unitWithStarts(false, 3, {0, 2})},
                    {"I unit 3 start 0 -> 2", "I serial 0 -> 3", "V unit 5 start none -> 1",
                     "V serial 0 -> 5"}}),
    [](const testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST(MissingCheckDefaultTest, AddsTheGapsToTheMaps) {
    ProcessorProject project;
    project.record({unitWithStarts(true, 2, {0, 1, 3}), unitWithStarts(true, 4, {0})});
    ProjectProcessor processor(project.file());
    // An entry put in beforehand, to show that the check adds to the maps: {9, 10} has to be there
    // afterwards beside {0, 2} and {2, 4}.
    ProjectProcessor::MissingUserSerials userSerials{{true, {{9, 10}}}};
    ProjectProcessor::MissingStarts starts;
    processor.checkMissing(userSerials, starts);
    const ProjectProcessor::MissingUserSerials expectedSerials{{true, {{0, 2}, {2, 4}, {9, 10}}}};
    // Only unit 2 has an entry, for its step from start 1 to 3. Unit 4 has no start gap and gets
    // no key.
    const ProjectProcessor::MissingStarts expectedStarts{{true, {{project.deviceOf(2), {{1, 3}}}}}};
    EXPECT_EQ(userSerials, expectedSerials);
    EXPECT_EQ(starts, expectedStarts);
}

// --- Options and callbacks ----------------------------------------------------

TEST(ProjectProcessorOptionsTest, DefaultSkipsComputedPairsWithBothFlagsOff) {
    const ProjectProcessorOptions options;
    EXPECT_EQ(options.existing, ProjectProcessorOptions::SkipComputed);
    // Pins the number behind the enumerator as well as its name.
    EXPECT_EQ(static_cast<std::uint32_t>(options.existing), 0u);
    EXPECT_FALSE(options.saveStartTimeOffsets);
    EXPECT_FALSE(options.keepBestResultOnly);
}

TEST(ProjectProcessorOffsetCallbackTest, PointerKeepsTheSecondsOfTheLastMove) {
    int seconds = 7;
    ProjectProcessorOffsetCallbackPointer callback(&seconds);
    // The copy holds the same address, so a move reported to either one is written to `seconds`,
    // which has to outlive both.
    ProjectProcessorOffsetCallbackPointer copy = callback;
    callback.offsettingStartTime(nullptr, true, -3);
    EXPECT_EQ(seconds, -3);
    // This call takes nanoseconds and keeps whole seconds: 2'500'000'000 is 2.5 s and is stored as
    // 2. It replaces the earlier -3 and is not added to it.
    copy.offsettingStartTimeBy(nullptr, false, 2'500'000'000);
    EXPECT_EQ(seconds, 2);
}

TEST(ProjectProcessorTextIdsTest, CheckingComesJustBeforeProcessing) {
    // The two ids have to stay neighbours in this order, so a new text id must not be put between
    // them.
    EXPECT_EQ(ProjectProcessor::s_processing_data_text_id,
              ProjectProcessor::s_checking_overlap_text_id + 1);
    EXPECT_EQ(ProjectProcessor::default_MTlevel, 10u);
}

} // namespace
