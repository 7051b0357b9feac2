/*
 * Tests how a project stores its global grid and error unit, and how electrode positions are
 * computed from the raw offsets once a grid is set. The GlobalGridFile fixture owns a temporary
 * project file that can be closed, read directly through HDF5 and opened again, so results are
 * checked in the file as well as through the project. Setting a grid moves nothing by itself:
 * updateFromGlobal or updateAllFromGlobal has to follow. That recomputation also merges electrodes
 * of one device that come to lie at the same place, which the last part follows into the channels.
 */
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using objecttests::ProjectProbe;

// The grid of the cases: an origin south of Lyon, turned by 30 degrees.
const GeographicPoint s_origin(45.0, 5.0, 100.0, 0.0);

// The helpers and members are public because the setup functions in GridCase are not members and
// work on the fixture through a reference.
class GlobalGridFile : public testing::Test {
public:
    std::filesystem::path path() const { return m_folder.path() / "grid.h5"; }
    // Closes the project (when open) and opens the file again.
    ProjectProbe& reopen() {
        // The reset cannot be left to the assignment below: make_unique would open the file a
        // second time before the old project was destroyed. The returned reference holds until the
        // next reopen or close.
        m_project.reset();
        m_project = std::make_unique<ProjectProbe>(path().string(), false);
        return *m_project;
    }
    // Leaves m_project null, so a test has to call reopen before it uses the project again.
    void close() { m_project.reset(); }
    h5::Group globalGroup() const {
        // The File is a temporary that ends with this statement, so the returned group is what
        // keeps the file open. Callers should let go of it before the project is opened again.
        return h5::File::open(path(), h5::File::Access::ReadOnly).group("global");
    }
    // "origin" and "orientation" of /global, read while the project is closed.
    std::pair<std::array<double, 3>, double> storedGrid() const {
        // One group serves both reads, so the file is opened once and is closed again when the
        // function returns.
        const h5::Group global = globalGroup();
        return {global.attribute("origin").read<std::array<double, 3>>(),
                global.attribute("orientation").read<double>()};
    }

    // Declared before the project for two reasons: the project's initializer needs the path, and
    // destruction runs in reverse order, so the file is closed before its folder is deleted.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ProjectProbe> m_project =
        std::make_unique<ProjectProbe>(path().string(), false);
};

// --- updateGlobal -----------------------------------------------------------

struct GridCase {
    std::string name;
    // What the file holds before the grid is set.
    std::function<void(GlobalGridFile&)> before;
};

// GoogleTest finds this through the type's namespace. Without it a failure would print the case as
// raw bytes, which is of no use for a struct with a std::function.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface only adds the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one in GlobalGridFile.
class UpdateGlobal : public GlobalGridFile, public testing::WithParamInterface<GridCase> {};

// Used on the project that set the grid and on the reopened one. Exact comparison is fine, as the
// numbers are stored without any calculation and 46.5, 3.25, 120 and 12.5 have exact binary forms.
void expectGrid(const ProjectFile& project) {
    EXPECT_TRUE(project.hasGlobal());
    EXPECT_EQ(project.getGlobalOrigin().latitude(), 46.5);
    EXPECT_EQ(project.getGlobalOrigin().longitude(), 3.25);
    EXPECT_EQ(project.getGlobalOrigin().altitude(), 120.0);
    // The depth is not stored: the origin is the same before and after a reopening.
    EXPECT_EQ(project.getGlobalOrigin().depth(), 0.0);
    EXPECT_EQ(project.getGlobalOrientation(), 12.5);
}

TEST_P(UpdateGlobal, WritesOriginAndOrientationThatAReopeningReads) {
    // May replace or close the project, so nothing may hold on to *m_project across this call.
    GetParam().before(*this);
    m_project->addDevice(1);
    // The position (1, 2, 3) does not fit the raw offset, so the electrode would visibly move if
    // updateGlobal recomputed it.
    const std::uint64_t electrode = m_project->addElectrode(
        {.deviceID = 1, .latitude = 1.0, .longitude = 2.0, .altitude = 3.0, .raw_x = 10.0});

    // The depth of 7 is there to be dropped: expectGrid wants 0 already before the file is closed.
    m_project->updateGlobal(GeographicPoint(46.5, 3.25, 120.0, 7.0), 12.5);

    expectGrid(*m_project);
    close();
    // Reads the attributes past the project, so an error made alike in writing and reading could
    // not hide.
    EXPECT_EQ(storedGrid(), std::make_pair(std::array<double, 3>{46.5, 3.25, 120.0}, 12.5));
    const ProjectProbe& reopened = reopen();
    expectGrid(reopened);
    // Electrodes stay where they were until they are recomputed.
    const Project_Electrode_t row = reopened.m_electrodes->getElectrode(electrode);
    EXPECT_EQ(row.latitude, 1.0);
    EXPECT_EQ(row.longitude, 2.0);
    EXPECT_EQ(row.altitude, 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UpdateGlobal,
    testing::Values(GridCase{"NewProjectGetsBothAttributes", [](GlobalGridFile&) {}},
                    GridCase{"SecondGridOverwritesTheFirst",
                             [](GlobalGridFile& file) {
                                 // This first grid differs in all its values from the one the test
                                 // sets, so an old value that was not overwritten is noticed.
                                 file.reopen().updateGlobal(GeographicPoint(10.0, 20.0, 30.0, 0.0),
                                                            45.0);
                             }},
                    // Without "orientation" the file has no grid, and "origin" is there already.
                    GridCase{"FileWithOriginOnlyGetsTheOther",
                             [](GlobalGridFile& file) {
                                 // The project has to release the file before it can be opened for
                                 // writing here.
                                 file.close();
                                 // File, group and attribute are temporaries and are gone at the
                                 // end of the statement, so the file is closed when the next line
                                 // opens it.
                                 h5::File::open(file.path(), h5::File::Access::ReadWrite)
                                     .group("global")
                                     .createAttribute("origin",
                                                      std::array<double, 3>{1.0, 2.0, 3.0});
                                 // Confirms the starting point: an origin alone does not count as
                                 // a grid. updateGlobal then has to overwrite one attribute and
                                 // create the other.
                                 EXPECT_FALSE(file.reopen().hasGlobal());
                             }}),
    [](const auto& info) { return info.param.name; });

// --- setMErrorUnit ----------------------------------------------------------

struct UnitCase {
    std::string name;
    // Applied in this order, so the last one counts. An empty list tests the file just as it was
    // created.
    std::vector<MErrorUnit> written;
    // The number in the file, given separately from the enum so that renumbering the enum would
    // fail the test instead of changing the format unnoticed.
    std::uint8_t stored;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class SetMErrorUnit : public GlobalGridFile, public testing::WithParamInterface<UnitCase> {};

TEST_P(SetMErrorUnit, SurvivesReopening) {
    for (const MErrorUnit unit : GetParam().written)
        m_project->setMErrorUnit(unit);
    close();
    // For a new file no unit was set, yet the attribute must exist for this read to work, so
    // creating a project has to write it. The group is a temporary and is released before the next
    // line reopens the file.
    EXPECT_EQ(globalGroup().attribute("MErrorUnit").read<std::uint8_t>(), GetParam().stored);
    EXPECT_EQ(static_cast<std::uint8_t>(reopen().getMErrorUnit()), GetParam().stored);
}

// BackToAbsolute goes through Percent first, because writing Absolute to a new file would look the
// same as writing nothing.
INSTANTIATE_TEST_SUITE_P(
    Units, SetMErrorUnit,
    testing::Values(UnitCase{"NewFileIsAbsolute", {}, 0},
                    UnitCase{"Percent", {MErrorUnit::Percent}, 1},
                    UnitCase{"BackToAbsolute", {MErrorUnit::Percent, MErrorUnit::Absolute}, 0}),
    [](const auto& info) { return info.param.name; });

// --- updateFromGlobal: locations ----------------------------------------------

struct LocationCase {
    std::string name;
    double orientation;
    // The raw x, y, z and depth, in metres, with x to the east and y to the north before the turn.
    std::array<double, 4> raw;
    // The flag the electrode has before the recomputation; the last field is the flag expected
    // afterwards.
    bool storedAtInfinity;
    // latitude, longitude, altitude, depth
    std::array<double, 4> location;
    bool atInfinity;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class RecomputedLocation : public GlobalGridFile,
                           public testing::WithParamInterface<LocationCase> {};

// Compares with tolerances, because the expected values were computed elsewhere and are rounded to
// the digits written.
void expectLocation(const Project_Electrode_t& row, const std::array<double, 4>& expected) {
    // 1e-10 degree is about 0.01 mm.
    EXPECT_NEAR(row.latitude, expected[0], 1e-10);
    // At 45 degrees of latitude a degree of longitude is shorter by about the factor 0.71, so the
    // same tolerance is a little tighter on the ground.
    EXPECT_NEAR(row.longitude, expected[1], 1e-10);
    EXPECT_NEAR(row.altitude, expected[2], 1e-6);
    EXPECT_NEAR(row.depth, expected[3], 1e-9);
}

// A positive orientation turns clockwise: 10 m east turned by 30 degrees becomes about 8.66 m east
// and 5 m south, so the latitude falls from 45 to 44.999955. The altitude grows slightly even
// without a raw z, because the offset lies in a plane touching the ellipsoid at the origin: 10 m
// out the surface has dropped by 10 * 10 / (2 * 6,388,000) m, about 0.0000078 m, which is the
// excess in the expected 100.0000078.
TEST_P(RecomputedLocation, IsTheRawOffsetFromTheOriginTurnedByTheOrientation) {
    const LocationCase& c = GetParam();
    m_project->addDevice(1);
    const std::uint64_t id = m_project->addElectrode({.deviceID = 1,
                                                      .raw_num = 4,
                                                      .raw_x = c.raw[0],
                                                      .raw_y = c.raw[1],
                                                      .raw_z = c.raw[2],
                                                      .raw_depth = c.raw[3],
                                                      .infinity = c.storedAtInfinity});
    m_project->updateGlobal(s_origin, c.orientation);

    m_project->updateFromGlobal({id});

    // Read after a reopening, so a position computed only in memory would not pass.
    const Project_Electrode_t row = reopen().m_electrodes->getElectrode(id);
    // The raw depth is passed on as it is and not taken off the altitude: with z = 2 and depth 1.5
    // the altitude is about 102 and the depth 1.5.
    expectLocation(row, c.location);
    EXPECT_EQ(row.infinity, c.atInfinity);
    EXPECT_EQ(row.raw_num, 4u);
    // The raw values must come through exactly, as they are the input of the next recomputation; a
    // changed one would shift the electrode further with each call.
    EXPECT_EQ((std::array{row.raw_x, row.raw_y, row.raw_z, row.raw_depth}), c.raw);
}

// Offsets (east, north, up) from (45, 5, 100) by PROJ:
//   cct -I +proj=pipeline +step +proj=cart +ellps=WGS84
//          +step +proj=topocentric +ellps=WGS84 +lat_0=45 +lon_0=5 +h_0=100
// turned by 30 degrees with geod: the inverse geodesic from the origin, then
// the direct one with the azimuth + 30 and the same length.
INSTANTIATE_TEST_SUITE_P(
    Electrodes, RecomputedLocation,
    testing::Values(LocationCase{"TenMetresEast",
                                 0.0,
                                 {10.0, 0.0, 0.0, 0.0},
                                 false,
                                 {44.9999999999296, 5.0001268261873, 100.0000078259036, 0.0},
                                 false},
                    LocationCase{"TenMetresEastTurned",
                                 30.0,
                                 {10.0, 0.0, 0.0, 0.0},
                                 false,
                                 {44.9999550090196, 5.0001098346141, 100.0000078259036, 0.0},
                                 false},
                    LocationCase{"TwentyMetresNorthTurned",
                                 30.0,
                                 {0.0, 20.0, 0.0, 0.0},
                                 false,
                                 {45.0001558530638, 5.0001268265245, 100.0000314097852, 0.0},
                                 false},
                    LocationCase{"RaisedAndBuriedTurned",
                                 30.0,
                                 {3.0, 4.0, 2.0, 1.5},
                                 false,
                                 {45.0000176733285, 5.0000583156458, 102.0000019604340, 1.5},
                                 false},
                    // Read as offsets all the same, and still at infinity.
                    LocationCase{"FlaggedAtInfinity",
                                 0.0,
                                 {10.0, 0.0, 0.0, 0.0},
                                 true,
                                 {44.9999999999296, 5.0001268261873, 100.0000078259036, 0.0},
                                 true},
                    // A raw value beyond 9,000,000 marks a remote electrode at (0, 0).
                    LocationCase{"BeyondTheRemoteLimit",
                                 0.0,
                                 {1.0e7, 0.0, 0.0, 0.0},
                                 false,
                                 {0.0, 0.0, 0.0, 0.0},
                                 true}),
    [](const auto& info) { return info.param.name; });

// The offsets and the angle repeat two cases of the table above, so the same positions are
// expected, this time without naming any ids.
TEST_F(GlobalGridFile, UpdateAllFromGlobalRecomputesEveryElectrode) {
    m_project->addDevice(1);
    const std::uint64_t east = m_project->addElectrode({.deviceID = 1, .raw_x = 10.0});
    const std::uint64_t north = m_project->addElectrode({.deviceID = 1, .raw_y = 20.0});
    m_project->updateGlobal(s_origin, 30.0);

    m_project->updateAllFromGlobal();

    ProjectProbe& project = reopen();
    expectLocation(project.m_electrodes->getElectrode(east),
                   {44.9999550090196, 5.0001098346141, 100.0000078259036, 0.0});
    expectLocation(project.m_electrodes->getElectrode(north),
                   {45.0001558530638, 5.0001268265245, 100.0000314097852, 0.0});
}

TEST_F(GlobalGridFile, UpdateFromGlobalOfAnUnknownIdChangesNothing) {
    m_project->addDevice(1);
    const std::uint64_t id = m_project->addElectrode({.deviceID = 1, .raw_x = 10.0});
    m_project->updateGlobal(s_origin, 0.0);

    // The id after the last one added does not exist. The valid id is given too, to show that the
    // whole call is refused.
    EXPECT_THROW(m_project->updateFromGlobal({id, id + 1}), std::out_of_range);

    // The electrode was added without a latitude and still has 0; had it been placed before the
    // refusal, it would be near 45.
    EXPECT_EQ(reopen().m_electrodes->getElectrode(id).latitude, 0.0);
}

TEST_F(GlobalGridFile, UpdateFromGlobalWithoutAGridChangesNothing) {
    m_project->addDevice(1);
    const std::uint64_t id = m_project->addElectrode(
        {.deviceID = 1, .latitude = 1.0, .longitude = 2.0, .altitude = 3.0, .raw_x = 10.0});

    // Without a grid there is no origin to start from, so both forms return without an error and
    // leave the given position alone.
    m_project->updateFromGlobal({id});
    m_project->updateAllFromGlobal();

    const Project_Electrode_t row = reopen().m_electrodes->getElectrode(id);
    // The reopen above replaced m_project, so this asks the project that was read back from the
    // file.
    EXPECT_FALSE(m_project->hasGlobal());
    expectLocation(row, {1.0, 2.0, 3.0, 0.0});
    EXPECT_FALSE(row.infinity);
}

// --- updateFromGlobal: merging ------------------------------------------------

using Ids = std::array<std::uint64_t, 4>;

// The position is given as raw offsets only, so electrodes coincide exactly when these numbers and
// the device are the same.
struct PlacedElectrode {
    std::uint64_t device;
    double rawX;
    double rawY;
};

struct MergeCase {
    std::string name;
    // Electrode ids 1, 2, ... in this order.
    std::vector<PlacedElectrode> electrodes;
    // A, B, M, N of channels 1, 2, ...; each on the start of the device of its A.
    std::vector<Ids> channels;
    // The sets given to successive calls of updateFromGlobal; none means
    // one updateFromGlobal without a grid.
    std::vector<std::set<std::uint64_t>> updates;
    // The ids that are left after merging. Ids are not renumbered, so a gap such as {1, 4} is
    // expected.
    std::set<std::uint64_t> kept;
    // The channels with merged ids replaced by the kept one, in the same order as the channels
    // above.
    std::vector<Ids> channelsAfter;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class CoincidentElectrodes : public GlobalGridFile, public testing::WithParamInterface<MergeCase> {
protected:
    void build(const MergeCase& c) {
        // A set, so that a device named by several electrodes is created once, and in ascending
        // order.
        std::set<std::uint64_t> devices;
        for (const PlacedElectrode& electrode : c.electrodes)
            devices.insert(electrode.device);
        // The same number serves as device, as deviceID and, for the channels below, as statusID.
        // This works as long as a case numbers its devices 1, 2, ... without a gap, so that each
        // start gets the id of its device.
        for (const std::uint64_t device : devices) {
            m_project->addDevice(static_cast<std::uint16_t>(device));
            m_project->addStatus({.deviceID = device, .startIndex = 0});
        }
        // Added in list order, which gives the ids 1, 2, ... that the channels and the
        // expectations refer to.
        for (const PlacedElectrode& electrode : c.electrodes)
            m_project->addElectrode(
                {.deviceID = electrode.device, .raw_x = electrode.rawX, .raw_y = electrode.rawY});
        // Counts over all channels of the case and not per start, which is enough to keep the
        // indices of one start distinct.
        std::uint64_t index = 0;
        // Electrode ids begin at 1 and the vector at 0, hence the subtraction: channel {4, 3, 2,
        // 1} takes the device of electrodes[3].
        for (const Ids& ids : c.channels)
            m_project->addChannel({.statusID = c.electrodes[ids[0] - 1].device,
                                   .channelIndex = index++,
                                   .AID = ids[0],
                                   .BID = ids[1],
                                   .MID = ids[2],
                                   .NID = ids[3]});
    }
};

// Drops the channel ids and keeps the order in which they are listed. The result is compared as a
// vector, so that order has to match the one in the case.
std::vector<Ids> channelElectrodes(const ProjectProbe& project) {
    std::vector<Ids> channels;
    for (const auto& [id, electrodes] : project.m_channels->getUsedElectrodes())
        channels.push_back(electrodes);
    return channels;
}

TEST_P(CoincidentElectrodes, OfOneDeviceAreMergedIntoTheLowestId) {
    const MergeCase& c = GetParam();
    build(c);
    // An empty list of updates also means that no grid is set, and the recomputation is then run
    // over all electrodes, to show that coinciding raw positions alone merge nothing.
    if (c.updates.empty())
        m_project->updateAllFromGlobal();
    else
        m_project->updateGlobal(s_origin, 30.0);
    // One call per set, since an earlier call decides which electrodes already have a place when
    // the next one looks for neighbours.
    for (const std::set<std::uint64_t>& ids : c.updates)
        m_project->updateFromGlobal(ids);

    // Reopening checks that no channel lost its electrodes.
    const ProjectProbe& project = reopen();
    // Checked together with the channels below: removing an electrode is right only if the
    // channels that used it now name the kept one.
    EXPECT_EQ(project.listElectrodes(), c.kept);
    EXPECT_EQ(channelElectrodes(project), c.channelsAfter);
}

// In the first case electrodes 1 and 3 lie at (0, 0), so 3 is merged into 1, and channel {3, 3, 2,
// 1} becomes {1, 1, 2, 1}. A channel may thus name one electrode several times: with three
// electrodes at one place {4, 3, 2, 1} ends as {4, 1, 1, 1}. Electrodes of different devices are
// left apart even at the same position.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CoincidentElectrodes,
    testing::Values(MergeCase{"SameRawPositionOfOneDevice",
                              {{1, 0.0, 0.0}, {1, 5.0, 0.0}, {1, 0.0, 0.0}},
                              {{1, 2, 3, 2}, {3, 3, 2, 1}},
                              {{1, 2, 3}},
                              {1, 2},
                              {{1, 2, 1, 2}, {1, 1, 2, 1}}},
                    MergeCase{"ThreeAtOnePlaceKeepTheFirst",
                              {{1, 1.0, 1.0}, {1, 1.0, 1.0}, {1, 1.0, 1.0}, {1, 2.0, 1.0}},
                              {{4, 3, 2, 1}},
                              {{1, 2, 3, 4}},
                              {1, 4},
                              {{4, 1, 1, 1}}},
                    MergeCase{"UnusedElectrodeMergedAsWell",
                              {{1, 0.0, 0.0}, {1, 5.0, 0.0}, {1, 5.0, 0.0}},
                              {{1, 2, 1, 2}},
                              {{1, 2, 3}},
                              {1, 2},
                              {{1, 2, 1, 2}}},
                    MergeCase{"SameRawPositionOfTwoDevicesKept",
                              {{1, 0.0, 0.0}, {2, 0.0, 0.0}},
                              {{1, 2, 1, 2}, {2, 1, 2, 1}},
                              {{1, 2}},
                              {1, 2},
                              {{1, 2, 1, 2}, {2, 1, 2, 1}}},
                    // The first call places electrode 1 only; the second finds electrode 2
                    // where electrode 1 already is, though 1 is not in its set.
                    MergeCase{"ElectrodeOutsideTheSetCounts",
                              {{1, 3.0, 4.0}, {1, 3.0, 4.0}},
                              {{2, 1, 2, 1}},
                              {{1}, {2}},
                              {1},
                              {{1, 1, 1, 1}}},
                    MergeCase{"NothingWithoutAGrid",
                              {{1, 0.0, 0.0}, {1, 0.0, 0.0}},
                              {{1, 2, 1, 2}},
                              {},
                              {1, 2},
                              {{1, 2, 1, 2}}}),
    [](const auto& info) { return info.param.name; });

} // namespace
