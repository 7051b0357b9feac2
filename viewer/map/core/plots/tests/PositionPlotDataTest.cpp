/*
 * Runs the plot data functions and the clean-up on closing against a generated survey, whose
 * positions are known in advance. The shared fixture changes two electrodes so that the infinity
 * flag and a non-zero z and depth are exercised, and each test then compares results with
 * coordinates written out by hand. Electrode and channel ids are looked up by device and number
 * instead of being assumed. The channelQuadrupole cases need no project and use a small literal
 * map.
 */
#include "viewer/map/core/plots/PositionPlotData.h"

#include "commonkit/tests/JournalCapture.h"
#include "viewer/map/core/plots/ElectrodeCleanup.h"
#include "viewer/map/core/plots/tests/PositionsSurvey.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The value channelQuadrupole is expected to leave in a role that nobody plays.
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

// The survey with the I unit's B put at infinity (its raw position kept)
// and the V unit's last electrode lifted to (60, 5, 2, 1.5).
class SurveyElectrodes : public testing::Test, public PositionsSurvey {
protected:
    SurveyElectrodes() {
        // Number 1 is the B electrode at x 500. The flag alone changes, so tests can still look
        // for it at 500.
        const auto iB = project->getProjectElectrode(electrodeOf(iDevice, 1));
        iB->setInfinity(true);
        iB->save();
        const auto vLast = project->getProjectElectrode(electrodeOf(vDevice, 5));
        // Non-zero z and depth show that they are summed: every plot should place this electrode
        // at height 3.5.
        vLast->getRawPosition() = {60.0, 5.0, 2.0, 1.5};
        vLast->save();
        // Discards what the set-up logged, so that a test can later require an empty journal.
        drainJournal();
    }
};

// Guards the coordinates that the other tests take for granted; if the generator changes, this
// test points to the cause.
TEST_F(SurveyElectrodes, generatorLaidTheElectrodesWhereTheFixtureSays) {
    const std::vector<double> iX{-100.0, 500.0, 0.0, 0.0};
    const std::vector<double> vX{-100.0, 500.0, 0.0, 20.0, 40.0, 60.0};
    for (std::uint64_t number = 0; number < iX.size(); ++number)
        EXPECT_EQ(project->getProjectElectrode(electrodeOf(iDevice, number))->getRawPositionX(),
                  iX[number]);
    for (std::uint64_t number = 0; number < vX.size(); ++number)
        EXPECT_EQ(project->getProjectElectrode(electrodeOf(vDevice, number))->getRawPositionX(),
                  vX[number]);
    // Other tests index these channels up to 2.
    ASSERT_EQ(channelsOf(vDevice).size(), 3u);
}

// One shown electrode: the unit, its number, and x, y, z + depth.
struct ShownElectrode {
    bool ofIUnit;
    std::uint64_t number;
    double x;
    double y;
    double z;
};

struct PointsCase {
    std::string name;
    bool showInfinite;
    bool showAtZero;
    std::vector<ShownElectrode> shown;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ElectrodePointsFilter : public SurveyElectrodes,
                              public testing::WithParamInterface<PointsCase> {};

TEST_P(ElectrodePointsFilter, keepsTheShownElectrodesInIdOrder) {
    std::vector<std::pair<std::uint64_t, std::vector<double>>> expected;
    for (const ShownElectrode& electrode : GetParam().shown)
        expected.push_back({electrodeOf(electrode.ofIUnit ? iDevice : vDevice, electrode.number),
                            {electrode.x, electrode.y, electrode.z}});
    // The cases list electrodes by unit and number, whereas electrodePoints returns them by id.
    // Sorting the pairs, whose first member is the id, puts both in the same order.
    std::sort(expected.begin(), expected.end());

    const ElectrodePoints points =
        electrodePoints(*project, GetParam().showInfinite, GetParam().showAtZero);
    std::vector<std::pair<std::uint64_t, std::vector<double>>> got;
    // The at() calls throw if a coordinate vector is shorter than ids, so vectors out of step fail
    // the test.
    for (std::size_t k = 0; k < points.ids.size(); ++k)
        got.push_back({points.ids[k], {points.x.at(k), points.y.at(k), points.z.at(k)}});
    EXPECT_EQ(got, expected);
}

// Electrodes that no flag hides. The last one has z + depth = 2 + 1.5 = 3.5.
const std::vector<ShownElectrode> s_regular{{true, 0, -100, 0, 0}, {false, 0, -100, 0, 0},
                                            {false, 1, 500, 0, 0}, {false, 3, 20, 0, 0},
                                            {false, 4, 40, 0, 0},  {false, 5, 60, 5, 3.5}};
const ShownElectrode s_at_infinity{true, 1, 500, 0, 0};
const std::vector<ShownElectrode> s_at_zero{
    {true, 2, 0, 0, 0}, {true, 3, 0, 0, 0}, {false, 2, 0, 0, 0}};

std::vector<ShownElectrode> joined(std::vector<ShownElectrode> first,
                                   const std::vector<ShownElectrode>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The two units have 4 + 6 = 10 electrodes: 6 regular, 3 at zero and 1 at infinity. The cases
// therefore expect 10, 9, 7 and 6 points.
INSTANTIATE_TEST_SUITE_P(
    Flags, ElectrodePointsFilter,
    testing::Values(PointsCase{"everyElectrode", true, true,
                               joined(joined(s_regular, s_at_zero), {s_at_infinity})},
                    PointsCase{"withoutInfinite", false, true, joined(s_regular, s_at_zero)},
                    PointsCase{"withoutZero", true, false, joined(s_regular, {s_at_infinity})},
                    PointsCase{"neither", false, false, s_regular}),
    [](const testing::TestParamInfo<PointsCase>& info) { return info.param.name; });

struct SegmentsCase {
    std::string name;
    bool showAtZero;
    std::set<ElectrodeSegment> segments;
};

class TarkelSegments : public SurveyElectrodes, public testing::WithParamInterface<SegmentsCase> {};

// Only the V unit is a "v tarkel"; its channel 0 starts at the all-zero
// electrode.
TEST_P(TarkelSegments, joinMAndNOfTheVoltageChannels) {
    EXPECT_EQ(tarkelSegments(*project, GetParam().showAtZero), GetParam().segments);
}

// The three channels share electrodes end to end. Hiding the zero position removes just the first
// segment, because its M is there, and the one from 20 to 40 stays.
INSTANTIATE_TEST_SUITE_P(
    Flags, TarkelSegments,
    testing::Values(SegmentsCase{"withZero", true, {{0, 0, 20, 0}, {20, 0, 40, 0}, {40, 0, 60, 5}}},
                    SegmentsCase{"withoutZero", false, {{20, 0, 40, 0}, {40, 0, 60, 5}}}),
    [](const testing::TestParamInfo<SegmentsCase>& info) { return info.param.name; });

TEST_F(SurveyElectrodes, devicePositionsHoldTheUnitsChannelsAndPlanes) {
    const DevicePositions v = devicePositions(*project, vDevice, project->listChansByElectrode());
    EXPECT_EQ(v.channels, channelSet(vDevice));
    EXPECT_EQ(v.planes.xy, (PlanePoints{{-100, 0}, {0, 0}, {20, 0}, {40, 0}, {60, 5}, {500, 0}}));
    EXPECT_EQ(v.planes.xz, (PlanePoints{{-100, 0}, {0, 0}, {20, 0}, {40, 0}, {60, 3.5}, {500, 0}}));
    // Five of the six electrodes project to (0, 0) in this plane, so the set holds two points.
    EXPECT_EQ(v.planes.yz, (PlanePoints{{0, 0}, {5, 3.5}}));

    const DevicePositions i = devicePositions(*project, iDevice, project->listChansByElectrode());
    EXPECT_EQ(i.channels, channelSet(iDevice));
    // Four electrodes give three points, since M and N coincide. B remains at 500 although it is
    // at infinity, as devicePositions does not filter by visibility.
    EXPECT_EQ(i.planes.xy, (PlanePoints{{-100, 0}, {0, 0}, {500, 0}}));
}

TEST_F(SurveyElectrodes, devicePositionsLeaveOutChannelsOfOtherUnits) {
    // The V unit's channel 0 now injects from the I unit's A.
    repoint(channelsOf(vDevice)[0], ElectrodeName::A, electrodeOf(iDevice, 0));
    const DevicePositions i = devicePositions(*project, iDevice, project->listChansByElectrode());
    EXPECT_EQ(i.channels, channelSet(iDevice));
}

// Device 999 has no entry in the electrode table, which takes the early return.
TEST_F(SurveyElectrodes, devicePositionsOfAnUnknownDeviceAreEmpty) {
    const DevicePositions none = devicePositions(*project, 999, project->listChansByElectrode());
    EXPECT_TRUE(none.channels.empty());
    EXPECT_TRUE(none.planes.xy.empty());
}

TEST_F(SurveyElectrodes, channelPlanesHoldTheFourElectrodes) {
    // Channel 2 uses A at -100, B at 500, M at 40 and N at 60.
    const std::optional<ElectrodePlanes> planes = channelPlanes(*project, channelsOf(vDevice)[2]);
    ASSERT_TRUE(planes);
    EXPECT_EQ(planes->xy, (PlanePoints{{-100, 0}, {40, 0}, {60, 5}, {500, 0}}));
    EXPECT_EQ(planes->xz, (PlanePoints{{-100, 0}, {40, 0}, {60, 3.5}, {500, 0}}));
    EXPECT_EQ(planes->yz, (PlanePoints{{0, 0}, {5, 3.5}}));
    // An unknown channel gives no value at all, not empty planes.
    EXPECT_FALSE(channelPlanes(*project, 999));
    // An electrode that could not be read would have left a journal entry.
    EXPECT_TRUE(drainJournal().empty());
}

struct QuadrupoleCase {
    std::string name;
    std::uint64_t channel;
    std::array<std::uint64_t, 4> quadrupole;
};

class ChannelQuadrupole : public testing::TestWithParam<QuadrupoleCase> {};

// Electrodes 10 to 13 in channels 7 and 8; channel 7 has no B.
const ChannelsByElectrode s_uses{
    {10, {{7, ElectrodeName::A}, {8, ElectrodeName::A}}},
    {11, {{7, ElectrodeName::M}, {8, ElectrodeName::B}}},
    {12, {{7, ElectrodeName::N}}},
    {13, {{8, ElectrodeName::M}, {8, ElectrodeName::N}}},
    {14, {}},
};

TEST_P(ChannelQuadrupole, takesEachRoleFromTheElectrodeThatPlaysIt) {
    EXPECT_EQ(channelQuadrupole(s_uses, GetParam().channel), GetParam().quadrupole);
}

// Channel 7 finds A, M and N in electrodes 10, 11 and 12 and keeps s_none for B. In channel 8
// electrode 13 fills both M and N. Electrode 14 has no uses and must not disturb either result.
INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelQuadrupole,
    testing::Values(QuadrupoleCase{"missingRoleIsNone", 7, {10, s_none, 11, 12}},
                    QuadrupoleCase{"oneElectrodeInTwoRoles", 8, {10, 11, 13, 13}},
                    QuadrupoleCase{"unknownChannel", 9, {s_none, s_none, s_none, s_none}}),
    [](const testing::TestParamInfo<QuadrupoleCase>& info) { return info.param.name; });

// The clean-up as the positions window closes.
class CleanupOnClose : public SurveyElectrodes {
protected:
    // Runs the clean-up, answering the question with the answer.
    bool close(const ElectrodeCleanup& cleanup, bool answer) {
        // Records the count passed with each question, so tests can check whether the user was
        // asked as well as what happened.
        return cleanup.run(*project, [this, answer](std::size_t count) {
            questions.push_back(count);
            return answer;
        });
    }

    std::vector<std::size_t> questions;
};

TEST_F(CleanupOnClose, keepsEverythingWhenEveryElectrodeIsUsed) {
    // Run before the id snapshot and before ElectrodeCleanup is built, so that neither starts with
    // unused electrodes.
    project->cleanupElectrodes();
    const std::set<std::uint64_t> before = project->listElectrodes();
    const ElectrodeCleanup cleanup(*project);
    EXPECT_FALSE(close(cleanup, true));
    EXPECT_EQ(project->listElectrodes(), before);
    EXPECT_TRUE(questions.empty());
}

TEST_F(CleanupOnClose, deletesWhatTheWindowLeftUnusedWithoutAsking) {
    project->cleanupElectrodes();
    // Must be built before the electrodes are added: the clean-up tells electrodes that were
    // already unused at this point from those that became unused later.
    const ElectrodeCleanup cleanup(*project);
    const std::uint64_t added = project->addElectrode(vDevice)->getID();
    // Looked up before the channels are moved to another A.
    const std::uint64_t replaced = electrodeOf(vDevice, 0);
    const std::uint64_t replacement = project->addElectrode(vDevice)->getID();
    // All three channels must move; a single one left behind would keep the replaced electrode in
    // use.
    for (const std::uint64_t channel : channelsOf(vDevice))
        repoint(channel, ElectrodeName::A, replacement);

    // The answer would be no, so a deletion here shows that it does not depend on the question.
    EXPECT_TRUE(close(cleanup, false));
    EXPECT_TRUE(questions.empty());
    const std::set<std::uint64_t> left = project->listElectrodes();
    EXPECT_FALSE(left.contains(added));
    EXPECT_FALSE(left.contains(replaced));
    EXPECT_TRUE(left.contains(replacement));
}

struct KeptCase {
    std::string name;
    bool answer;
    bool deleted;
};

class CleanupOfKeptElectrodes : public CleanupOnClose,
                                public testing::WithParamInterface<KeptCase> {};

// An electrode added before the window opened was unused then.
TEST_P(CleanupOfKeptElectrodes, deletesThemOnlyWhenTheUserAgrees) {
    project->cleanupElectrodes();
    const std::uint64_t kept = project->addElectrode(iDevice)->getID();
    const ElectrodeCleanup cleanup(*project);
    const std::uint64_t added = project->addElectrode(vDevice)->getID();

    EXPECT_EQ(close(cleanup, GetParam().answer), GetParam().deleted);
    // Two electrodes are unused, but the one question counts 1: just the electrode that was unused
    // before the clean-up object was built.
    EXPECT_EQ(questions, std::vector<std::size_t>{1});
    const std::set<std::uint64_t> left = project->listElectrodes();
    EXPECT_EQ(left.contains(kept), !GetParam().deleted);
    // Refusing also spares the electrode added later, which would have gone without a question had
    // it been alone.
    EXPECT_EQ(left.contains(added), !GetParam().deleted);
}

INSTANTIATE_TEST_SUITE_P(Answers, CleanupOfKeptElectrodes,
                         testing::Values(KeptCase{"yesDeletesAll", true, true},
                                         KeptCase{"noDeletesNone", false, false}),
                         [](const testing::TestParamInfo<KeptCase>& info) {
                             return info.param.name;
                         });

} // namespace
