/*
 * Checks the bare and full channels a project hands out against rows and time series written
 * beforehand, then how they fail to build and how they save. Tests of getters, flags, failures and
 * saves add rows to a SmallProject and rely on the ids it already uses. Tests of samples store a
 * generated survey, close it and open the file again with a new project, so what they compare has
 * been through the file. Ids count up from 1 in the order of the add calls, so reordering those
 * calls breaks the id constants. Several tests compare pointers, because channels and statuses are
 * shared through the project's caches.
 */
#include "platform/h5/File.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "signalcore/model/Device.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/recordings/Recordings.h"

#include <algorithm>
#include <array>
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

namespace {

using objecttests::ProjectProbe;
using objecttests::SmallProject;
using objecttests::StartSeries;

// The bare and the full view of one channel, which must answer alike.
struct ChannelViews {
    std::shared_ptr<ProjectBareIV_Channel> bare;
    std::shared_ptr<ProjectIV_Channel> full;

    // The pointers are borrowed and hold only as long as this struct does. Bare comes first, but
    // callers tell the two apart by comparing with bare.get().
    std::vector<const BareIV_Channel*> both() const { return {bare.get(), full.get()}; }
};

// The full view needs a time series for the channel's start with a column for its channel index,
// otherwise getProjectChannel throws. A fixture must therefore write the series before it asks for
// views.
ChannelViews views(ProjectProbe& project, std::uint64_t id) {
    return {project.getProjectBareChannel(id), project.getProjectChannel(id)};
}

// The electrode number of a quadrupole slot; SmallProject numbers its
// electrodes by their ids.
double electrodeNumber(const Quadrupole& quadrupole, ElectrodeName name) {
    // The slot must hold an electrode, since its pointer is dereferenced here.
    return quadrupole.get(name)->getNum();
}

// ----- Getter mapping -----

// A getter of a channel and the value its column holds in the test's row.
struct ChannelGetter {
    // Also the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits and underscores.
    std::string name;
    // Returns double so that flags, indexes and measured values fit one table: true becomes 1 and
    // index 7 becomes 7.0.
    std::function<double(const BareIV_Channel&)> read;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const ChannelGetter& value, std::ostream* out) {
    *out << value.name;
}

// Channel 3 of the table, on a second start (start index 7) whose time
// series holds its channel index 5. Its electrodes are A 3, B 1, M 4, N 2.
class ChannelGetterTest : public testing::TestWithParam<ChannelGetter> {
protected:
    // SmallProject already has two channels, so the one added in SetUp gets id 3. Adding another
    // channel before it would shift the id.
    static constexpr std::uint64_t s_channel = 3;

    void SetUp() override {
        ProjectProbe& project = m_files.project();
        const std::uint64_t start = project.addStatus({.deviceID = 1, .startIndex = 7});
        // Without a column for index 5 the bare channel could still be read, but the full one
        // could not be built.
        project.writeSeries(start, {.pps = {true, false}, .channels = {5}});
        // The numeric columns hold values that all differ, and the electrodes are out of order (3,
        // 1, 4, 2), so a getter that reads a neighbouring column gives a wrong number.
        project.addChannel({.statusID = start,
                            .channelIndex = 5,
                            .AID = 3,
                            .BID = 1,
                            .MID = 4,
                            .NID = 2,
                            .type = Channel_Data_t::V,
                            .rsCheck = 1.5,
                            .maxRx = 2.25,
                            .gain = 3.125,
                            .offset = -0.5,
                            .gainIndex = 9});
    }
    SmallProject m_files;
};

// The same function reads both views through their common base. The comparison is exact, which
// works because values such as 2.25 and 3.125 have exact binary forms.
TEST_P(ChannelGetterTest, BothViewsAnswerTheColumn) {
    const ChannelViews channel = views(m_files.project(), s_channel);
    EXPECT_EQ(GetParam().read(*channel.bare), GetParam().expected) << "bare channel";
    EXPECT_EQ(GetParam().read(*channel.full), GetParam().expected) << "full channel";
}

// One test per getter. A new column needs a value in SetUp that differs from its neighbours, and
// an entry here.
INSTANTIATE_TEST_SUITE_P(
    Columns, ChannelGetterTest,
    testing::Values(
        ChannelGetter{"getChannel", [](const auto& c) { return c.getChannel(); }, 5},
        ChannelGetter{"getRsCheck", [](const auto& c) { return c.getRsCheck(); }, 1.5},
        ChannelGetter{"getMaxRxV", [](const auto& c) { return c.getMaxRxV(); }, 2.25},
        ChannelGetter{"getGainIndex", [](const auto& c) { return c.getGainIndex(); }, 9},
        ChannelGetter{"getGain", [](const auto& c) { return c.getGain(); }, 3.125},
        ChannelGetter{"getOffset", [](const auto& c) { return c.getOffset(); }, -0.5},
        ChannelGetter{"getIsV", [](const auto& c) { return c.getIsV(); }, 1},
        ChannelGetter{"getBareDeviceStatus",
                      [](const auto& c) { return c.getBareDeviceStatus()->getStart(); }, 7},
        ChannelGetter{
            "electrodeA",
            [](const auto& c) { return electrodeNumber(c.getQuadrupole(), ElectrodeName::A); }, 3},
        ChannelGetter{
            "electrodeB",
            [](const auto& c) { return electrodeNumber(c.getQuadrupole(), ElectrodeName::B); }, 1},
        ChannelGetter{
            "electrodeM",
            [](const auto& c) { return electrodeNumber(c.getQuadrupole(), ElectrodeName::M); }, 4},
        ChannelGetter{
            "electrodeN",
            [](const auto& c) { return electrodeNumber(c.getQuadrupole(), ElectrodeName::N); }, 2}),
    [](const auto& info) { return info.param.name; });

// TEST_F reuses the parameterized fixture for a test that runs once; that works only as long as
// nothing in it calls GetParam.
TEST_F(ChannelGetterTest, IdsOfTheChannelAndItsStart) {
    const ChannelViews channel = views(m_files.project(), s_channel);
    EXPECT_EQ(channel.bare->getID(), s_channel);
    EXPECT_EQ(channel.full->getID(), s_channel);
    // SmallProject has one start, so the start added in SetUp has id 2.
    EXPECT_EQ(channel.full->getProjectBareDeviceStatus()->getID(), 2u);
    EXPECT_EQ(channel.full->getProjectDeviceStatus()->getID(), 2u);
    // Compares addresses: both getters must return the same status object, not two equal ones.
    EXPECT_EQ(channel.full->getDeviceStatus(), channel.full->getProjectDeviceStatus());
}

// A flag of a channel: the row that raises it and its getter.
struct ChannelFlag {
    std::string name;
    // Changes one field of a row whose flags are false and whose type is I.
    std::function<void(Project_Channel_t&)> raise;
    std::function<bool(const BareIV_Channel&)> read;
};

// A local static is built on the first call, so the list is ready whether the fixture, a test or
// the naming of the tests asks first. Its order decides which channel raises which flag.
const std::vector<ChannelFlag>& channelFlags() {
    static const std::vector<ChannelFlag> s_flags = {
        {"isABused", [](auto& row) { row.ABUsed = true; },
         [](const auto& c) { return c.isABused(); }},
        {"isMNused", [](auto& row) { row.MNUsed = true; },
         [](const auto& c) { return c.isMNused(); }},
        {"isGapFiller", [](auto& row) { row.gapFiller = true; },
         [](const auto& c) { return c.isGapFiller(); }},
        {"getIsV", [](auto& row) { row.type = Channel_Data_t::V; },
         [](const auto& c) { return c.getIsV(); }},
    };
    return s_flags;
}

// Channel k + 3 raises flag k alone (the others are false, the type I).
class ChannelFlagTest : public testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        // Every test adds the channels of all flags, in list order after SmallProject's two: flag
        // 0 gets id 3 and flag 3 gets id 6.
        for (const ChannelFlag& flag : channelFlags()) {
            Project_Channel_t row{.statusID = 1,
                                  .channelIndex = 3,
                                  .AID = 1,
                                  .BID = 2,
                                  .MID = 3,
                                  .NID = 4,
                                  .type = Channel_Data_t::I};
            flag.raise(row);
            m_files.project().addChannel(row);
        }
    }
    SmallProject m_files;
};

TEST_P(ChannelFlagTest, OnlyItsOwnColumnRaisesIt) {
    const ChannelViews channel = views(m_files.project(), GetParam() + 3);
    for (const BareIV_Channel* view : channel.both()) {
        // Reads every flag and not just the raised one. For parameter 2 the channel is 5, where
        // isGapFiller must be true and the other three false, so two getters on one column are
        // caught.
        for (std::size_t other = 0; other < channelFlags().size(); ++other)
            EXPECT_EQ(channelFlags()[other].read(*view), other == GetParam())
                << (view == channel.bare.get() ? "bare, " : "full, ") << channelFlags()[other].name;
    }
}

// The end of the range must equal the length of channelFlags(): a flag added there is raised in
// SetUp but gets no test of its own until the 4 grows with it.
INSTANTIATE_TEST_SUITE_P(Flags, ChannelFlagTest, testing::Range<std::size_t>(0, 4),
                         [](const auto& info) { return channelFlags()[info.param].name; });

// ----- Samples -----

// A generated survey: a current recorder with channel 0 and a voltage
// recorder with channels 3 and 1, stored in a project as the import would.
class RecordedSurveyTest : public testing::Test {
public:
    // These follow the order of the add calls in store(). They are public because the parameter
    // lists outside the class use them.
    static constexpr std::uint64_t s_i_start = 1, s_v_start = 2;
    // Table ids, not channel indexes: store() adds index 3 before index 1, so index 3 has id 2 and
    // index 1 has id 3.
    static constexpr std::uint64_t s_i_channel = 1, s_v_channel3 = 2, s_v_channel1 = 3;

protected:

    void SetUp() override {
        m_setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
        m_setup.injection.period = 2.0;
        m_setup.injection.sequences = {{0.5037, 3}};
        m_setup.currentRecorder.start = m_setup.injection.origin;
        m_setup.currentRecorder.sampleCount = 800;
        // Copied after the start is set, so both recorders begin at the injection's origin; the
        // sample time and count are then replaced.
        m_setup.voltageRecorder = m_setup.currentRecorder;
        m_setup.voltageRecorder.sampleTime = HighPrecisionTime::s_millisecond * 5;
        // At 5 ms a sample this is 8 seconds. It must stay above 1000, since UndecodableStartTest
        // damages the chunk that begins at sample 1000.
        m_setup.voltageRecorder.sampleCount = 1600;
        recordings::VoltageChannel near;
        near.number = 3;
        // Must be narrow enough for this channel to have overloads, which the test of the recorded
        // samples asserts before it compares them.
        near.disturbances.range = 1500.0;
        near.disturbances.noiseSigma = 20.0;
        // Copied once the disturbances are set, so both channels share range and noise; only the
        // number and the earth's resistance differ.
        recordings::VoltageChannel far = near;
        far.number = 1;
        far.earth.resistance = 0.5;
        // The order fixes the index into m_survey.voltages: 0 is channel 3 and 1 is channel 1, as
        // store() and the tests assume.
        m_setup.channels = {near, far};
        m_survey = recordings::generate(m_setup);
        store();
    }

    std::string path() const { return (m_folder.path() / "survey.h5").string(); }

    recordings::SurveySetup m_setup;
    recordings::Survey m_survey;

private:
    void store() {
        // A local, so this project is gone before a test or a derived fixture opens the same file.
        ProjectProbe project(path(), false);
        project.addDevice(7);
        project.addDevice(8);
        // Electrodes 1 and 2 go to device 1, and 3 and 4 to device 2. The channels below name them
        // by these ids.
        for (std::uint64_t device = 1; device <= 2; ++device)
            for (int electrode = 0; electrode < 2; ++electrode)
                project.addElectrode({.deviceID = device});
        // The sample counts must equal the lengths of the series written below; a test compares
        // the two.
        project.addStatus({.deviceID = 1, .n_sample = m_setup.currentRecorder.sampleCount});
        project.addStatus({.deviceID = 2, .n_sample = m_setup.voltageRecorder.sampleCount});
        project.addChannel({.statusID = s_i_start,
                            .channelIndex = 0,
                            .AID = 1,
                            .BID = 2,
                            .MID = 1,
                            .NID = 2,
                            .type = Channel_Data_t::I});
        for (const std::uint64_t index : {3, 1})
            project.addChannel({.statusID = s_v_start,
                                .channelIndex = index,
                                .AID = 1,
                                .BID = 2,
                                .MID = 3,
                                .NID = 4,
                                .type = Channel_Data_t::V});
        project.writeSeries(s_i_start, {.pps = m_survey.currentPps,
                                        .channels = {0},
                                        .samples = {{0, m_survey.current.samples}},
                                        .overloads = {{0, m_survey.current.overloads}}});
        // The keys are channel indexes, not table ids: the samples under 3 are read back through
        // channel id 2.
        project.writeSeries(s_v_start, {.pps = m_survey.voltagePps,
                                        .channels = {3, 1},
                                        .samples = {{3, m_survey.voltages[0].samples},
                                                    {1, m_survey.voltages[1].samples}},
                                        .overloads = {{3, m_survey.voltages[0].overloads},
                                                      {1, m_survey.voltages[1].overloads}}});
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(RecordedSurveyTest, ChannelsOfTheReopenedProjectGiveTheRecordedSamples) {
    // Without a raised flag the comparison of the overloads could pass on flags that were never
    // stored.
    ASSERT_TRUE(std::count(m_survey.voltages[0].overloads.begin(),
                           m_survey.voltages[0].overloads.end(), true) > 0);
    // A new project starts with no channels of its own in memory, so the samples below come from
    // the file.
    ProjectProbe project(path(), false);
    const auto current = project.getProjectChannel(s_i_channel);
    EXPECT_EQ(current->getData(), m_survey.current.samples);
    EXPECT_EQ(current->getOverloads(), m_survey.current.overloads);
    EXPECT_EQ(current->getDeviceStatus()->getPPS(), m_survey.currentPps);
    for (const auto& [id, trace] : {std::pair{s_v_channel3, &m_survey.voltages[0]},
                                    std::pair{s_v_channel1, &m_survey.voltages[1]}}) {
        SCOPED_TRACE("channel id " + std::to_string(id));
        const auto voltage = project.getProjectChannel(id);
        EXPECT_EQ(voltage->getData(), trace->samples);
        EXPECT_EQ(voltage->getOverloads(), trace->overloads);
        EXPECT_EQ(voltage->getDeviceStatus()->getPPS(), m_survey.voltagePps);
        EXPECT_EQ(voltage->getData().size(), voltage->getDeviceStatus()->getNsample());
    }
}

TEST_F(RecordedSurveyTest, ChannelsOfOneStartShareItsStatus) {
    ProjectProbe project(path(), false);
    const auto channel3 = project.getProjectChannel(s_v_channel3);
    const auto channel1 = project.getProjectChannel(s_v_channel1);
    // Address comparison: the channels of one start hold one status object between them, while the
    // other start has its own.
    EXPECT_EQ(channel3->getDeviceStatus(), channel1->getDeviceStatus());
    EXPECT_NE(channel3->getDeviceStatus(),
              project.getProjectChannel(s_i_channel)->getDeviceStatus());
}

TEST_F(RecordedSurveyTest, ChannelsReadTogetherAreTheRecordedOnesAndTheCachedObjects) {
    ProjectProbe project(path(), false);
    // Kept alive over the joint read, which must then return this very object for its id and build
    // only the others.
    const auto held = project.getProjectChannel(s_v_channel1);
    const auto together = project.getProjectChannels({s_i_channel, s_v_channel3, s_v_channel1});
    ASSERT_EQ(together.size(), 3u);
    EXPECT_EQ(together.at(s_v_channel1), held);
    EXPECT_EQ(together.at(s_i_channel)->getData(), m_survey.current.samples);
    EXPECT_EQ(together.at(s_i_channel)->getOverloads(), m_survey.current.overloads);
    EXPECT_EQ(together.at(s_v_channel3)->getData(), m_survey.voltages[0].samples);
    EXPECT_EQ(together.at(s_v_channel3)->getOverloads(), m_survey.voltages[0].overloads);
    // The newly built channel takes the status that the held channel already has, instead of
    // making a second one for the start.
    EXPECT_EQ(together.at(s_v_channel3)->getDeviceStatus(), held->getDeviceStatus());
    // The reverse direction: a channel built by the joint read is the one a later single read
    // finds.
    EXPECT_EQ(project.getProjectChannel(s_v_channel3), together.at(s_v_channel3));
    EXPECT_TRUE(project.getProjectChannels({}).empty());
}

// The V start's second chunk of samples cut to half its bytes.
class UndecodableStartTest : public RecordedSurveyTest {
protected:
    void SetUp() override {
        // Must come first: it writes and closes the file that is damaged below.
        RecordedSurveyTest::SetUp();
        // With 1000 samples or fewer there would be no chunk beginning at sample 1000 to cut.
        ASSERT_GT(m_setup.voltageRecorder.sampleCount, 1000u);
        const h5::File file = h5::File::open(path(), h5::File::Access::ReadWrite);
        h5::DataSet data = file.group("timeseries/" + std::to_string(s_v_start)).dataSet("data");
        std::vector<std::uint8_t> bytes = h5::readRawChunk(data, 1000).bytes;
        // The compressed bytes now break off midway, so this chunk cannot be inflated, while the
        // first one, samples 0 to 999, is left as written.
        bytes.resize(bytes.size() / 2);
        h5::writeRawChunk(data, 1000, bytes);
    }

    // Whether `use` throws the decoding's failure.
    static bool throwsTheDecodingFailure(const std::function<void()>& use) {
        // No exception, or a runtime_error with another message, gives false. An exception of
        // another type passes through and fails the test by itself.
        try {
            use();
        } catch (const std::runtime_error& error) {
            return std::string(error.what()).find("does not inflate") != std::string::npos;
        }
        return false;
    }
};

// Decoded at once, the channels read together throw where they are read, and
// nothing is built of them; the other start reads as recorded.
TEST_F(UndecodableStartTest, ChannelsDecodedAtOnceThrowWhereTheyAreRead) {
    ProjectProbe project(path(), false);
    EXPECT_TRUE(throwsTheDecodingFailure([&] {
        project.getProjectChannels({s_v_channel3, s_v_channel1});
    }));
    // The failed read must leave neither a channel nor a status in the caches, or a later read
    // could find an object without samples.
    EXPECT_EQ(project.m_channel_cache.alive(s_v_channel3), nullptr);
    EXPECT_EQ(project.m_status_cache.alive(s_v_start), nullptr);
    // The same project still reads the other start, so the failure is confined to the damaged one.
    EXPECT_EQ(project.getProjectChannels({s_i_channel}).at(s_i_channel)->getData(),
              m_survey.current.samples);
}

// Decoded on first use, the channels are built, and every use of what the
// start's samples give throws the decoding's failure, the first and every
// later one, never the rows decoded before the failure.
TEST_F(UndecodableStartTest, ChannelsDecodedOnFirstUseThrowOnEveryUse) {
    ProjectProbe project(path(), false);
    const auto channels = project.getProjectChannels({s_v_channel3, s_v_channel1},
                                                     ProjectFile::SampleDecoding::OnFirstUse);
    ASSERT_EQ(channels.size(), 2u);
    // The uses are spread over both channels because they share the decoding of their start: a
    // failure met through one must also show through the other.
    const std::vector<std::pair<std::string, std::function<void()>>> uses{
        {"samples", [&] { channels.at(s_v_channel3)->getData(); }},
        {"overloads", [&] { channels.at(s_v_channel1)->getOverloads(); }},
        {"PPS flags", [&] { channels.at(s_v_channel1)->getDeviceStatus()->getPPS(); }},
        {"decoding", [&] { channels.at(s_v_channel3)->decodeSamples(); }},
    };
    // Only the very first use meets the failure fresh. The second round shows that no use turns a
    // failed decoding into an empty or partial result later on.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [what, use] : uses)
            EXPECT_TRUE(throwsTheDecodingFailure(use)) << what << " in round " << round;
    }
}

// A start whose channels are read together, and the recorded PPS flags of
// its recorder.
struct StartOfChannels {
    std::string name;
    std::uint64_t start;
    std::set<std::uint64_t> channels;
    // A pointer to member, because the parameters are made before any survey exists; the test
    // applies it to its own m_survey.
    std::vector<bool> recordings::Survey::*pps;
};

void PrintTo(const StartOfChannels& value, std::ostream* out) {
    *out << value.name;
}

// The base is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StartOfChannelsTest : public RecordedSurveyTest,
                            public testing::WithParamInterface<StartOfChannels> {};

// The status that reading the channels gives their start is the one read
// alone, PPS flags included.
TEST_P(StartOfChannelsTest, ChannelsReadTogetherGiveTheStatusReadAlone) {
    const StartOfChannels& start = GetParam();
    const std::vector<bool>& recorded = m_survey.*start.pps;
    // Both values must occur, since flags that are all alike would match even if their order or
    // origin were wrong.
    ASSERT_NE(std::count(recorded.begin(), recorded.end(), true), 0);
    ASSERT_NE(std::count(recorded.begin(), recorded.end(), false), 0);
    std::shared_ptr<ProjectDeviceStatus> alone;
    {
        // The inner scope ends this project before the next one opens, so the two statuses cannot
        // be one cached object. The status read here outlives its project.
        ProjectProbe project(path(), false);
        alone = project.getProjectStatus(start.start);
    }
    ProjectProbe project(path(), false);
    const auto channels = project.getProjectChannels(start.channels);
    ASSERT_EQ(channels.size(), start.channels.size());
    const std::shared_ptr<DeviceStatus> status = channels.begin()->second->getDeviceStatus();
    EXPECT_EQ(status->getPPS(), recorded);
    EXPECT_EQ(status->getPPS(), alone->getPPS());
    EXPECT_EQ(status->getNsample(), alone->getNsample());
    EXPECT_EQ(status->getDevice()->getSerialNumber(), alone->getDevice()->getSerialNumber());
    // Asked for alone after the channels, the start gives the object they already hold, with no
    // second status built.
    EXPECT_EQ(project.getProjectStatus(start.start), status);
    for (const auto& [id, channel] : channels)
        EXPECT_EQ(channel->getDeviceStatus(), status) << "channel id " << id;
}

// The voltage start is read with both channels and with one, since its PPS flags must not depend
// on which columns are asked for.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartOfChannelsTest,
    testing::Values(StartOfChannels{"Current", RecordedSurveyTest::s_i_start,
                                    {RecordedSurveyTest::s_i_channel},
                                    &recordings::Survey::currentPps},
                    StartOfChannels{"VoltageBothChannels", RecordedSurveyTest::s_v_start,
                                    {RecordedSurveyTest::s_v_channel3,
                                     RecordedSurveyTest::s_v_channel1},
                                    &recordings::Survey::voltagePps},
                    StartOfChannels{"VoltageOneChannel", RecordedSurveyTest::s_v_start,
                                    {RecordedSurveyTest::s_v_channel1},
                                    &recordings::Survey::voltagePps}),
    [](const auto& info) { return info.param.name; });

// ----- Failures while building -----

TEST(ProjectChannelTest, StartWithoutTimeSeriesHasOnlyABareChannel) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // The start gets a row but no writeSeries call, which is what makes the full channel fail.
    const std::uint64_t start = project.addStatus({.deviceID = 1});
    const std::uint64_t id = project.addChannel(
        {.statusID = start, .channelIndex = 3, .AID = 1, .BID = 2, .MID = 3, .NID = 4});
    expectMessage<std::range_error>([&] { project.getProjectChannel(id); },
                                    "unknown data table id");
    // A build that throws must not leave an entry behind for the id.
    EXPECT_EQ(project.m_channel_cache.size(), 0u);
    EXPECT_EQ(project.getProjectBareChannel(id)->getID(), id);
}

TEST(ProjectChannelTest, IndexWithoutColumnHasOnlyABareChannel) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // The start has a time series, but none of its columns is for index 7.
    const std::uint64_t id = project.addChannel({.statusID = SmallProject::s_start,
                                                 .channelIndex = 7,
                                                 .AID = 1,
                                                 .BID = 2,
                                                 .MID = 3,
                                                 .NID = 4});
    expectMessage<std::out_of_range>([&] { project.getProjectChannel(id); },
                                     "out of range channel");
    // Read together with a channel that has its column, neither is built.
    expectMessage<std::out_of_range>(
        [&] {
            project.getProjectChannels({SmallProject::s_channel3, id});
        },
        "out of range channel");
    // The valid channel is not cached either: a joint read builds all of its channels or none.
    EXPECT_EQ(project.m_channel_cache.size(), 0u);
    EXPECT_EQ(project.getProjectBareChannel(id)->getChannel(), 7u);
}

// A bare channel of one project completed by another, which has its own
// objects for the same ids.
TEST(ProjectChannelTest, BareChannelOfAnotherProjectIsIncoherent) {
    SmallProject first;
    SmallProject second;
    // The ids agree in both projects, but the status this channel holds belongs to the first, so
    // it is not the object the second project has for that id.
    const auto bare = first.project().getProjectBareChannel(SmallProject::s_channel3);
    expectMessage<std::runtime_error>([&] { ProjectIV_Channel(bare, second.project()); },
                                      "incoherent device status");
}

// ----- Saving -----

TEST(ProjectChannelSaveTest, SaveWritesTheQuadrupoleIdsAndKeepsTheOtherColumns) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // The measured columns and MNUsed are set to telling values, so that a save which rebuilt the
    // row from the ids alone would lose them visibly.
    const std::uint64_t id = project.addChannel({.statusID = SmallProject::s_start,
                                                 .channelIndex = 3,
                                                 .AID = 1,
                                                 .BID = 2,
                                                 .MID = 3,
                                                 .NID = 4,
                                                 .type = Channel_Data_t::V,
                                                 .rsCheck = 1.5,
                                                 .maxRx = 2.25,
                                                 .gain = 3.125,
                                                 .offset = -0.5,
                                                 .gainIndex = 9,
                                                 .MNUsed = true});
    const auto channel = project.getProjectChannel(id);
    // Only M changes, from 3 to 1. Electrode 1 then fills both A and M, which the save accepts.
    channel->getQuadrupole().setM(project.getProjectElectrode(1));
    channel->save();

    // Read from the table and not through the channel, so that it shows what was stored.
    const Project_Channel_t row = project.m_channels->getChannel(id);
    EXPECT_EQ(row.AID, 1u);
    EXPECT_EQ(row.BID, 2u);
    EXPECT_EQ(row.MID, 1u);
    EXPECT_EQ(row.NID, 4u);
    EXPECT_EQ(row.statusID, SmallProject::s_start);
    EXPECT_EQ(row.channelIndex, 3u);
    EXPECT_EQ(row.type, Channel_Data_t::V);
    EXPECT_EQ(row.rsCheck, 1.5);
    EXPECT_EQ(row.maxRx, 2.25);
    EXPECT_EQ(row.gain, 3.125);
    EXPECT_EQ(row.offset, -0.5);
    EXPECT_EQ(row.gainIndex, 9);
    EXPECT_FALSE(row.ABUsed);
    EXPECT_TRUE(row.MNUsed);
    EXPECT_FALSE(row.gapFiller);
    // The row held in memory must follow the stored one, or a later save would start from the old
    // id.
    EXPECT_EQ(channel->getBare()->MID, 1u);
}

// A quadrupole slot that holds no electrode of this project: its id cannot
// be stored, so the save is refused before anything changes.
struct ForeignElectrode {
    std::string name;
    // Takes the second project so that an electrode can come from it; the other makers ignore it.
    std::function<std::shared_ptr<Electrode>(SmallProject& other)> make;
};

void PrintTo(const ForeignElectrode& value, std::ostream* out) {
    *out << value.name;
}

class ForeignElectrodeTest : public testing::TestWithParam<ForeignElectrode> {
protected:
    SmallProject m_files;
    SmallProject m_other;
};

TEST_P(ForeignElectrodeTest, SaveIsRefusedAndChangesNothing) {
    ProjectProbe& project = m_files.project();
    const auto channel = project.getProjectBareChannel(SmallProject::s_channel1);
    // A valid change in the first slot, before the bad one in M. A save that took over the ids
    // slot by slot would have set AID to 4 by the time it refused M, so the checks below expect 1.
    channel->getQuadrupole().setA(project.getProjectElectrode(4));
    channel->getQuadrupole().setM(GetParam().make(m_other));
    EXPECT_THROW(channel->save(), std::invalid_argument);
    EXPECT_EQ(channel->AID, 1u);
    EXPECT_EQ(channel->MID, 3u);
    const Project_Channel_t row = project.m_channels->getChannel(SmallProject::s_channel1);
    EXPECT_EQ(row.AID, 1u);
    EXPECT_EQ(row.MID, 3u);
}

// Electrode 1 of the other project has an id that exists here too, so checking the id alone would
// let it through. The second belongs to no project, and the third is a null pointer.
INSTANTIATE_TEST_SUITE_P(
    Slots, ForeignElectrodeTest,
    testing::Values(ForeignElectrode{"OfAnotherProject",
                                     [](SmallProject& other) {
                                         return other.project().getProjectElectrode(1);
                                     }},
                    ForeignElectrode{"BuiltInMemory",
                                     [](SmallProject&) {
                                         return std::make_shared<Electrode>(
                                             1, std::array<double, 4>{});
                                     }},
                    ForeignElectrode{"Empty",
                                     [](SmallProject&) { return std::shared_ptr<Electrode>(); }}),
    [](const auto& info) { return info.param.name; });

TEST(ProjectChannelSaveTest, OrphanSaveKeepsTheNewIdsInMemory) {
    SmallProject files;
    const auto channel = files.project().getProjectBareChannel(SmallProject::s_channel1);
    channel->getQuadrupole().setN(files.project().getProjectElectrode(1));
    // The project goes away while the channel lives on, so the save has no file to write to.
    files.release();
    expectMessage<std::runtime_error>([&] { channel->save(); },
                                      "could not overwrite channel in file");
    // Unlike a refused electrode, a failed write comes after the ids are taken over in memory, so
    // the channel keeps the new N.
    EXPECT_EQ(channel->NID, 1u);
}

} // namespace
