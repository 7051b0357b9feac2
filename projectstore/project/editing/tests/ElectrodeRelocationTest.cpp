/*
 * Checks the relocation of the electrodes of a towed survey, from project files built row by row.
 * Each test adds starts, electrodes and channels through RelocationFile, runs
 * ContinuousSurveyElectrodeRelocation and reads the electrode rows back. An electrode belongs to a
 * start through a channel, and is expected its raw x back along the track from that start's
 * position. The tests fall into three groups: right placement, oddities that are only logged, and
 * failures after which no row may have changed. Expected messages contain row ids, so the order in
 * which rows are added matters throughout.
 */
#include "commonkit/tests/JournalCapture.h"
#include "journal/Journal.h"
#include "projectstore/project/editing/tests/MeridianPoints.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using objecttests::ProjectProbe;
using Ids = std::array<std::uint64_t, 4>;

// 2023-11-14 22:13:20 UTC: times of this era resolve to about 2.4e-7 s.
constexpr std::int64_t s_first_start = 1'700'000'000;
using tracktests::latitudeNorthOf;
using tracktests::s_altitude;
using tracktests::s_longitude;

// A towing recorder (device 1) whose starts are placed by the test.
class RelocationFile : public testing::Test {
public:
    // The starts and electrodes added below all name device 1, so it is added first. The helpers
    // are public because the lambdas of the parameterised cases call them from outside the class.
    RelocationFile() { m_project->addDevice(1); }

    // A start `seconds` after the first one, with its GPS position at
    // `latitude` on the meridian of 5 degrees east.
    std::uint64_t addStartAt(std::int64_t seconds, double latitude, bool continuous = true) {
        // Starts can only be placed on whole seconds. The index grows with each call, whatever the
        // time, so no two starts of a file share one.
        return m_project->addStatus(
            {.deviceID = 1,
             .startIndex = m_next_start_index++,
             .gps_lat = latitude,
             .gps_long = s_longitude,
             .gps_alt = s_altitude,
             .start_time_s = s_first_start + seconds,
             .continuousSurvey = continuous ? std::uint8_t{1} : std::uint8_t{0}});
    }
    std::uint64_t addStart(std::int64_t seconds, double metresNorth) {
        return addStartAt(seconds, latitudeNorthOf(metresNorth));
    }
    // Only the raw offsets are set. Latitude and longitude are left alone, which is what
    // expectUnmoved relies on.
    std::uint64_t addElectrode(double rawX, double rawY = 0.0, double rawZ = 0.0,
                               double rawDepth = 0.0) {
        return m_project->addElectrode(
            {.deviceID = 1, .raw_x = rawX, .raw_y = rawY, .raw_z = rawZ, .raw_depth = rawDepth});
    }
    // The electrodes go in the order A, B, M, N. The channel index runs on over the whole file and
    // does not begin again with each start.
    std::uint64_t addChannel(std::uint64_t status, const Ids& electrodes) {
        return m_project->addChannel({.statusID = status,
                                      .channelIndex = m_next_channel_index++,
                                      .AID = electrodes[0],
                                      .BID = electrodes[1],
                                      .MID = electrodes[2],
                                      .NID = electrodes[3]});
    }
    // A start with one channel of four new electrodes at raw x 0, 5, 10, 15.
    Ids addTowingStart(std::int64_t seconds, double metresNorth) {
        // The start takes the next status id and the electrodes the next four ids, in the order of
        // their raw x: the first call in a new file gives status 1 and electrodes 1 to 4.
        const std::uint64_t status = addStart(seconds, metresNorth);
        const Ids electrodes{addElectrode(0.0), addElectrode(5.0), addElectrode(10.0),
                             addElectrode(15.0)};
        addChannel(status, electrodes);
        return electrodes;
    }

    // Reads the stored row anew at each call, so a check after the relocation sees what was
    // written.
    Project_Electrode_t row(std::uint64_t electrode) const {
        return m_project->m_electrodes->getElectrode(electrode);
    }
    // Within 1e-9 degree (0.1 mm) of the point `metres` north of (45, 5).
    void expectNorthOf(std::uint64_t electrode, double metres) const {
        // The trace names the electrode, since a failure below is reported at a line shared by all
        // callers.
        SCOPED_TRACE("electrode " + std::to_string(electrode));
        const Project_Electrode_t r = row(electrode);
        EXPECT_NEAR(r.latitude, latitudeNorthOf(metres), 1e-9);
        EXPECT_NEAR(r.longitude, s_longitude, 1e-12);
        EXPECT_NEAR(r.altitude, s_altitude, 1e-6);
        EXPECT_EQ(r.depth, 0.0);
    }
    // The comparison with 0 is exact: a relocated electrode would have a latitude near 45 and a
    // longitude near 5.
    void expectUnmoved(std::uint64_t electrode) const {
        SCOPED_TRACE("electrode " + std::to_string(electrode));
        EXPECT_EQ(row(electrode).latitude, 0.0);
        EXPECT_EQ(row(electrode).longitude, 0.0);
    }

protected:
    // The folder must be declared before the project: the project's initialiser uses its path, and
    // as members are destroyed in reverse order the project goes before the folder that holds its
    // file.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ProjectProbe> m_project =
        std::make_unique<ProjectProbe>((m_folder.path() / "survey.h5").string(), false);
    std::uint64_t m_next_start_index = 0;
    std::uint64_t m_next_channel_index = 0;
};

// --- Placement along a straight track ---------------------------------------

struct FormCase {
    std::string name;
    // The set is passed by reference because the relocation may take ids out of it.
    std::function<void(ProjectFile&, std::set<std::uint64_t>&)> relocate;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class StraightTrack : public RelocationFile, public testing::WithParamInterface<FormCase> {};

// Starts every 10 s at 10 m steps northwards: 1 m/s. The electrodes of a
// start lie their raw x back along the track from the start's position.
TEST_P(StraightTrack, PutsEachElectrodeItsOffsetBackFromTheStart) {
    // The key is the start's position in metres north, which at 1 m/s equals its time in seconds.
    std::map<double, Ids> starts;
    for (const std::int64_t k : {0, 1, 2})
        starts.emplace(10.0 * k, addTowingStart(10 * k, 10.0 * k));
    // Status ids count from 1 in the order the starts were added.
    std::set<std::uint64_t> statusIds{1, 2, 3};

    GetParam().relocate(*m_project, statusIds);

    // Starts that belong to the survey stay in the set. The form for every start never receives
    // it, so for that form this holds in any case.
    EXPECT_EQ(statusIds, (std::set<std::uint64_t>{1, 2, 3}));
    for (const auto& [north, electrodes] : starts) {
        // For the start at 10 m the electrodes belong at 10, 5, 0 and -5 m. Those south of 0 m lie
        // before the first start, on the continuation of the track.
        for (std::size_t k = 0; k < electrodes.size(); ++k)
            expectNorthOf(electrodes[k], north - 5.0 * static_cast<double>(k));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StraightTrack,
    testing::Values(FormCase{"OfTheGivenStarts",
                             [](ProjectFile& project, std::set<std::uint64_t>& ids) {
                                 project.ContinuousSurveyElectrodeRelocation(ids);
                             }},
                    FormCase{"OfEveryStart",
                             [](ProjectFile& project, std::set<std::uint64_t>&) {
                                 project.ContinuousSurveyElectrodeRelocation();
                             }}),
    [](const auto& info) { return info.param.name; });

// The shared electrode has raw x 5. Counted from the earlier start it lies at 0 - 5 = -5 m;
// counted from the later one it would lie at 10 - 5 = 5 m.
TEST_F(RelocationFile, ElectrodeOfTwoStartsGoesWithTheEarlier) {
    const Ids first = addTowingStart(0, 0.0);
    const std::uint64_t later = addStart(10, 10.0);
    addChannel(later, {first[1], addElectrode(0.0), addElectrode(10.0), addElectrode(15.0)});

    m_project->ContinuousSurveyElectrodeRelocation();

    expectNorthOf(first[1], -5.0);
}

// --- Warnings ---------------------------------------------------------------

struct WarningCase {
    std::string name;
    // Adds a channel to the second of two starts (0 and 10 m north, 10 s
    // apart) and gives the warnings that its electrodes bring.
    std::function<std::vector<std::string>(RelocationFile&, std::uint64_t second)> build;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class RelocationWarning : public RelocationFile, public testing::WithParamInterface<WarningCase> {};

// The oddities must neither stop the relocation nor disturb the electrodes around them. The last
// plain electrode, raw x 15 in the start at 10 m, must still arrive at 10 - 15 = -5 m.
TEST_P(RelocationWarning, IsLoggedAndTheWorkGoesOn) {
    addTowingStart(0, 0.0);
    const std::uint64_t second = addStart(10, 10.0);
    const Ids plain{addElectrode(0.0), addElectrode(5.0), addElectrode(10.0), addElectrode(15.0)};
    addChannel(second, plain);
    const std::vector<std::string> expected = GetParam().build(*this, second);
    // Empties the journal after the survey is built, so that the check below sees the relocation's
    // warnings alone.
    drainJournal(Journal::Severity::warning);

    m_project->ContinuousSurveyElectrodeRelocation();

    EXPECT_EQ(drainJournal(Journal::Severity::warning), expected);
    expectNorthOf(plain[3], -5.0);
}

// The first start's electrodes are 1 to 4, the second's 5 to 8; those of a
// case follow from 9 on.
INSTANTIATE_TEST_SUITE_P(
    Electrodes, RelocationWarning,
    testing::Values(
        WarningCase{"NegativeOffset",
                    [](RelocationFile& file, std::uint64_t second) {
                        // The elements of a braced list are evaluated from left to right, so the
                        // new electrodes get ids 9, 10 and 11 and so on in the order written. The
                        // ids in the expected messages depend on it.
                        file.addChannel(second, {file.addElectrode(-5.0), file.addElectrode(1.0),
                                                 file.addElectrode(2.0), file.addElectrode(3.0)});
                        return std::vector<std::string>{"electrode id 9has negative offset\n"};
                    }},
        WarningCase{"OffsetsAcrossTheTrack",
                    [](RelocationFile& file, std::uint64_t second) {
                        // Electrode 10 has raw y 1, z 0 and depth -2. Each of y, z and depth that
                        // is not zero brings its own warning, hence the same text twice.
                        file.addChannel(second, {file.addElectrode(1.0),
                                                 file.addElectrode(20.0, 1.0, 0.0, -2.0),
                                                 file.addElectrode(2.0), file.addElectrode(3.0)});
                        return std::vector<std::string>{
                            "electrode id 10has non zero non x coordinate\n",
                            "electrode id 10has non zero non x coordinate\n"};
                    }},
        // Within the double epsilon a coordinate is zero.
        WarningCase{"OffsetsWithinTheEpsilon",
                    [](RelocationFile& file, std::uint64_t second) {
                        // The double epsilon is about 2.2e-16, so 2e-16 counts as zero with either
                        // sign.
                        file.addChannel(second, {file.addElectrode(1.0),
                                                 file.addElectrode(20.0, 2e-16, -2e-16, 2e-16),
                                                 file.addElectrode(2.0), file.addElectrode(3.0)});
                        return std::vector<std::string>{};
                    }},
        WarningCase{"SharedByTwoStarts",
                    [](RelocationFile& file, std::uint64_t second) {
                        // Electrode 1 already belongs to the first start's channel.
                        file.addChannel(second, {1, file.addElectrode(1.0), file.addElectrode(2.0),
                                                 file.addElectrode(3.0)});
                        return std::vector<std::string>{
                            "electrode id 1is associated with multiple status\n"};
                    }},
        WarningCase{"SharedByTwoChannelsOfOneStart",
                    [](RelocationFile& file, std::uint64_t second) {
                        // Electrode 5 is in the second start's plain channel already. A second
                        // channel is enough for the warning, even though both belong to one start.
                        file.addChannel(second, {5, file.addElectrode(1.0), file.addElectrode(2.0),
                                                 file.addElectrode(3.0)});
                        return std::vector<std::string>{
                            "electrode id 5is associated with multiple status\n"};
                    }}),
    [](const auto& info) { return info.param.name; });

// Six other starts come first so that the tested one gets id 7, the id in the expected message.
// None of the starts is continuous, so the only id given is taken out of the set and the call
// returns normally, without the division by zero that a survey without speed brings.
TEST_F(RelocationFile, StartOutsideTheSurveyLeavesTheSetAndNothingMoves) {
    for (std::int64_t k = 0; k < 6; ++k)
        addStartAt(k, 45.0, false);
    const std::uint64_t standing = addStartAt(10, 45.0, false);
    ASSERT_EQ(standing, 7u);
    const Ids electrodes{addElectrode(0.0), addElectrode(5.0), addElectrode(10.0),
                         addElectrode(15.0)};
    addChannel(standing, electrodes);
    std::set<std::uint64_t> statusIds{standing};
    drainJournal(Journal::Severity::warning);

    m_project->ContinuousSurveyElectrodeRelocation(statusIds);

    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              std::vector<std::string>{"status id 7 is not part of a continuous survey\n"});
    EXPECT_TRUE(statusIds.empty());
    for (const std::uint64_t electrode : electrodes)
        expectUnmoved(electrode);
}

// --- Failures: nothing moves ------------------------------------------------

struct FailureCase {
    std::string name;
    // Builds the survey and gives the electrodes that must stay where they are.
    std::function<std::vector<std::uint64_t>(RelocationFile&)> build;
    // Receives the relocation as a callable and checks what it throws, so that each case can
    // expect another exception type.
    std::function<void(const std::function<void()>&)> expectFailure;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class RelocationFailure : public RelocationFile, public testing::WithParamInterface<FailureCase> {};

// The positions of all electrodes must be found before the first row is written: a failure on one
// electrode then leaves even those already found as they were.
TEST_P(RelocationFailure, EndsTheRelocationBeforeAnyElectrodeMoves) {
    const std::vector<std::uint64_t> electrodes = GetParam().build(*this);

    GetParam().expectFailure([&] { m_project->ContinuousSurveyElectrodeRelocation(); });

    for (const std::uint64_t electrode : electrodes)
        expectUnmoved(electrode);
}

// Hides the exception type behind a plain callable, which a FailureCase can store. The message is
// captured by value because the lambda outlives this call.
template <class Exception> auto failsWith(std::string message) {
    return
        [message](const std::function<void()>& call) { expectMessage<Exception>(call, message); };
}

INSTANTIATE_TEST_SUITE_P(
    Surveys, RelocationFailure,
    testing::Values(
        // Every speed is 0.
        FailureCase{"StartsAtOnePlaceDivideByZero",
                    [](RelocationFile& file) {
                        // Two starts 10 s apart at the same place give the single speed 0.
                        const Ids first = file.addTowingStart(0, 0.0);
                        const Ids second = file.addTowingStart(10, 0.0);
                        return std::vector<std::uint64_t>{first[0], second[3]};
                    },
                    failsWith<std::logic_error>("Divided by 0")},
        // One start: no speed at all.
        FailureCase{"SingleStartDividesByZero",
                    [](RelocationFile& file) {
                        const Ids only = file.addTowingStart(0, 0.0);
                        return std::vector<std::uint64_t>(only.begin(), only.end());
                    },
                    failsWith<std::logic_error>("Divided by 0")},
        // Latitudes 45, 45 + a and 45 + 6a one second apart: the natural
        // spline leaves the first point with slope 0, so before the first
        // start the track stands still and never gets 5 m away. The electrode
        // at raw x 0 of that start was found before the failure.
        FailureCase{"TrackThatNeverGetsFarEnough",
                    [](RelocationFile& file) {
                        // All three starts use the same four electrodes, which go with the
                        // earliest start, at latitude 45. The later starts need channels as well,
                        // since a continuous start without any fails in another way. Electrode 1
                        // has offset 0 and is found at the start itself; electrode 2, 5 m back, is
                        // the first that cannot be reached, so the message names it.
                        const std::uint64_t first = file.addStartAt(0, 45.0);
                        const Ids electrodes{file.addElectrode(0.0), file.addElectrode(5.0),
                                             file.addElectrode(10.0), file.addElectrode(15.0)};
                        file.addChannel(first, electrodes);
                        file.addChannel(file.addStartAt(1, 45.00001), electrodes);
                        file.addChannel(file.addStartAt(2, 45.00006), electrodes);
                        return std::vector<std::uint64_t>(electrodes.begin(), electrodes.end());
                    },
                    failsWith<std::runtime_error>(
                        "the position of electrode id 2 could not be reached along the track")},
        FailureCase{"OffsetNotANumber",
                    [](RelocationFile& file) {
                        // The two starts take electrodes 1 to 8, so the one with the NaN offset is
                        // number 9. The literal 2 is the second start's status id. Electrodes 5 to
                        // 7 are now in two channels, which only brings warnings.
                        const Ids first = file.addTowingStart(0, 0.0);
                        const Ids second = file.addTowingStart(10, 10.0);
                        file.addChannel(
                            2, {second[0], file.addElectrode(std::nan("")), second[1], second[2]});
                        return std::vector<std::uint64_t>{first[0], second[0]};
                    },
                    failsWith<std::runtime_error>(
                        "the position of electrode id 9 could not be reached along the track")},
        FailureCase{"ContinuousStartWithoutChannels",
                    [](RelocationFile& file) {
                        // The second start is continuous but has no entry among the channels by
                        // start, and looking it up throws.
                        const Ids first = file.addTowingStart(0, 0.0);
                        file.addStart(10, 10.0);
                        return std::vector<std::uint64_t>(first.begin(), first.end());
                    },
                    failsWith<std::out_of_range>("invalid map<K, T> key")},
        FailureCase{
            "ChannelWithoutItsElectrodeRow",
            [](RelocationFile& file) {
                // No electrode 99 is ever added: only 1 to 4 exist, so the channel's B leads to no
                // row.
                const Ids first = file.addTowingStart(0, 0.0);
                file.addChannel(file.addStart(10, 10.0), {first[0], first[1], 99, first[2]});
                return std::vector<std::uint64_t>(first.begin(), first.end());
            },
            failsWith<std::out_of_range>("invalid map<K, T> key")}),
    [](const auto& info) { return info.param.name; });

} // namespace
