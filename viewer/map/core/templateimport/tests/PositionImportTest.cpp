/*
 * Checks the position import from file text to project content: round trips, the roles a row
 * takes, date ranges, the millimetre tolerance, failures, cancellation and the window's worker.
 * Most tests take a snapshot of the channels' electrodes, import a small file and compare.
 * GoogleTest builds a new fixture for each test and parameter, so each starts from its own survey.
 * The V unit's three channels begin with electrodes 5, 6, 7, 8, then 5, 6, 8, 9, then 5, 6, 9, 10,
 * and many expectations below rest on these ids.
 */
#include "commonkit/ProgressCallback.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "viewer/map/core/templateimport/PositionFileImport.h"
#include "viewer/map/core/templateimport/tests/SurveyPositions.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Parser::Positions;
using surveypositions::QuadrupoleStates;
using surveypositions::RoleState;
using surveypositions::s_i_device;
using surveypositions::s_v_device;
using surveypositions::SurveyPositions;

// The header line decides which reader importPositionFile picks, so a test chooses the light or
// the complete format by the header it puts first.
const std::string s_light_header =
    "device type,file number,serial number,electrode number,x,y,z,depth\n";
// A range line whose date and time are left unfilled. It counts as a placeholder, so the rows
// under it apply to both starts.
const std::string s_placeholder = "Data range from,dd/MM/yyyy,hh:mm:ss\n";
const std::string s_complete_header =
    "device type,file number,serial number,electrode id,electrode number,x,y,z,depth\n";
const std::string s_channel_header =
    "device type,file number,serial number,start number,channel number,id a,id b,id m,id n\n";

// One metre is about 9e-6 degrees at the equator.
constexpr double s_degrees_tolerance = 1e-9;

class PositionImport : public testing::Test {
protected:
    std::filesystem::path fileWith(const std::string& bytes) {
        const std::filesystem::path path = m_survey.file("positions.csv");
        testsupport::writeFileBytes(path, bytes);
        return path;
    }
    // Goes through importPositionFile rather than a particular reader, so the choice of format is
    // tested as well. The result is true when something was applied or the lines simply matched
    // nothing in the project.
    bool import(const std::string& bytes) {
        return importPositionFile(m_survey.shared(), fileWith(bytes), m_progress,
                                  AppLanguage::English);
    }
    // Exports the project as a complete template. Comparing two such texts shows any difference
    // that the format can express.
    std::string writtenComplete() {
        EXPECT_TRUE(CompleteTemplate(AppLanguage::English)
                        .writeFile(m_survey.shared(), m_survey.file("complete.csv")));
        return testsupport::readFileBytes(m_survey.file("complete.csv"));
    }

    SurveyPositions m_survey;
    DummyProgressCallback m_progress;
};

// Same numbers and raw positions role by role, the same locations within a
// millimetre.
void expectSamePlaces(const QuadrupoleStates& after, const QuadrupoleStates& before) {
    // A failing ASSERT leaves only this helper, not the calling test. With equal sizes, finding
    // each earlier channel through at also proves that no other channel has appeared.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [channelId, roles] : before) {
        for (std::size_t role = 0; role < 4; ++role) {
            const RoleState& was = roles[role];
            const RoleState& is = after.at(channelId)[role];
            EXPECT_EQ(is.number, was.number) << channelId << " " << role;
            // Raw positions must match exactly, since they are copied, while locations are
            // computed anew and get a tolerance.
            EXPECT_EQ(is.raw, was.raw) << channelId << " " << role;
            // At 9e-6 degrees a metre, 1e-9 degrees is about 0.11 mm, well inside the millimetre.
            EXPECT_NEAR(is.latitude, was.latitude, s_degrees_tolerance) << channelId << " " << role;
            EXPECT_NEAR(is.longitude, was.longitude, s_degrees_tolerance)
                << channelId << " " << role;
        }
    }
}

// Writes a light file and reads it back. The import makes new electrodes even for unchanged rows,
// so places are compared separately from ids.
TEST_F(PositionImport, lightRoundTripKeepsEveryPlace) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    LightTemplate light(AppLanguage::English);
    // An ASSERT, because without the file the rest of the test has nothing to read.
    ASSERT_TRUE(light.writeFile(m_survey.shared(), m_survey.file("light.csv")));
    EXPECT_TRUE(light.readFile(m_survey.shared(), m_survey.file("light.csv"), m_progress));
    const QuadrupoleStates after = m_survey.quadrupoles();
    expectSamePlaces(after, before);
    // The listed electrodes (A and B of the I unit, M and N of the V unit)
    // are new ones and the others stay. The connector P3 (number 4), N of V
    // channel 1 and M of V channel 2, is one new electrode on both: the
    // device holds one P3, and its old electrode goes.
    const std::uint64_t iChannel = m_survey.channelsOf(s_i_device, 0)[0];
    const std::uint64_t vChannel1 = m_survey.channelsOf(s_v_device, 0)[1];
    const std::uint64_t vChannel2 = m_survey.channelsOf(s_v_device, 0)[2];
    EXPECT_NE(after.at(iChannel)[0].id, 1u);
    EXPECT_EQ(after.at(iChannel)[2].id, 3u);
    EXPECT_NE(after.at(vChannel2)[2].id, 9u);
    EXPECT_EQ(after.at(vChannel2)[2].id, after.at(vChannel1)[3].id);
    EXPECT_NE(after.at(vChannel2)[3].id, 10u);
    // The six rows make six electrodes, which replace 1, 2, 7, 8, 9 and 10, while 3 to 6 stay. The
    // count is therefore ten again, and it also shows that the replaced ones were removed.
    EXPECT_EQ(m_survey.project().listElectrodes().size(), 10u);
}

// The same round trip with a global grid turned by 30 degrees, so the locations come from
// globalFrame and not from the starts' GPS positions.
TEST_F(PositionImport, lightRoundTripKeepsEveryPlaceInATurnedGlobalGrid) {
    m_survey.setRaw(3, {0.0, 10.0, 0.0, 0.0});
    m_survey.setRaw(4, {0.0, -10.0, 0.0, 0.0});
    m_survey.project().updateGlobal(GeographicPoint(45.0, 5.0, 0.0, 0.0), 30.0);
    m_survey.project().updateAllFromGlobal();
    // Taken after the grid is in place, so the import has to arrive at the turned locations by
    // itself. Leaving out the rotation in locatedState would show up here.
    const QuadrupoleStates before = m_survey.quadrupoles();
    LightTemplate light(AppLanguage::English);
    ASSERT_TRUE(light.writeFile(m_survey.shared(), m_survey.file("light.csv")));
    EXPECT_TRUE(light.readFile(m_survey.shared(), m_survey.file("light.csv"), m_progress));
    expectSamePlaces(m_survey.quadrupoles(), before);
}

// Unlike the light format, the complete one names electrodes by id, so an unchanged file must keep
// the ids as well as the places.
TEST_F(PositionImport, completeRoundTripChangesNothing) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    const std::string written = writtenComplete();
    EXPECT_TRUE(import(written));
    const QuadrupoleStates after = m_survey.quadrupoles();
    expectSamePlaces(after, before);
    for (const auto& [channelId, roles] : before) {
        for (std::size_t role = 0; role < 4; ++role)
            EXPECT_EQ(after.at(channelId)[role].id, roles[role].id);
    }
    // The second export must equal the first character for character.
    EXPECT_EQ(writtenComplete(), written);
}

// Where a light row of the V or I unit puts its new electrode: the unit,
// the channel number within the start and the role, in every start.
struct Place {
    std::uint64_t device;
    std::size_t channel;
    std::size_t role; // A 0, B 1, M 2, N 3
};

// One light row without its header, and the places it must reach. An empty list means that the row
// changes nothing. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct RowCase {
    const char* name;
    std::string row;
    std::vector<Place> places;
};

class LightRowPlaces : public PositionImport, public testing::WithParamInterface<RowCase> {};

// Each row carries x = 77, which marks where the new electrode ended up. The expectation is the
// snapshot with that raw position written into the listed places.
TEST_P(LightRowPlaces, newElectrodeTakesTheRolesOfItsConnectorOrNumber) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    import(s_light_header + s_placeholder + GetParam().row + "\n");
    QuadrupoleStates expected = before;
    // Rows under the placeholder range hold for both starts, so each place is expected twice.
    for (const std::uint64_t start : {0u, 1u}) {
        for (const Place& place : GetParam().places) {
            const std::uint64_t channel =
                m_survey.channelsOf(place.device, start).at(place.channel);
            expected[channel][place.role].raw = {77.0, 0.0, 0.0, 0.0};
        }
    }
    const QuadrupoleStates after = m_survey.quadrupoles();
    for (const auto& [channelId, roles] : expected) {
        for (std::size_t role = 0; role < 4; ++role) {
            EXPECT_EQ(after.at(channelId)[role].raw, roles[role].raw) << channelId << " " << role;
            // Where the raw position is not meant to change, the electrode must also be the same
            // one, which rules out replacement by an equal copy. The ids of new electrodes are not
            // checked.
            if (roles[role].raw == before.at(channelId)[role].raw) {
                EXPECT_EQ(after.at(channelId)[role].id, roles[role].id);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LightRowPlaces,
    testing::Values(
        RowCase{"vTarkelCaIsAOfEveryChannel",
                "v tarkel,4,78,CA,77,0,0,0",
                {{s_v_device, 0, 0}, {s_v_device, 1, 0}, {s_v_device, 2, 0}}},
        RowCase{"vTarkelP1IsMOfChannel0", "v tarkel,4,78,P1,77,0,0,0", {{s_v_device, 0, 2}}},
        RowCase{"vTarkelP2IsNOfChannel0AndMOfChannel1",
                "v tarkel,4,78,P2,77,0,0,0",
                {{s_v_device, 0, 3}, {s_v_device, 1, 2}}},
        RowCase{"vTarkelP3IsNOfChannel1AndMOfChannel2",
                "v tarkel,4,78,p3,77,0,0,0",
                {{s_v_device, 1, 3}, {s_v_device, 2, 2}}},
        RowCase{
            "vTarkelNumber5ReplacesItsNumber", "v tarkel,4,78,5,77,0,0,0", {{s_v_device, 2, 3}}},
        RowCase{"iTarkelCbIsB", "i tarkel,3,77,CB,77,0,0,0", {{s_i_device, 0, 1}}},
        RowCase{"iTarkelP2IsNOfChannel0", "i tarkel,3,77,P2,77,0,0,0", {{s_i_device, 0, 3}}},
        RowCase{"iTarkelNumber4IsAPlainNumber", "i tarkel,3,77,4,77,0,0,0", {}},
        RowCase{"numberNoElectrodeCarries", "v tarkel,4,78,9,77,0,0,0", {}},
        RowCase{"deviceNotInTheProject", "samrel quosh,4,78,CA,77,0,0,0", {}},
        RowCase{"otherSerialNumber", "v tarkel,4,79,CA,77,0,0,0", {}}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// No channel holds number 9, so the planned electrode is taken by none and makeTakenElectrodes
// never makes it.
TEST_F(PositionImport, lightRowThatNoChannelTakesLeavesNoElectrode) {
    import(s_light_header + s_placeholder + "v tarkel,4,78,9,77,0,0,0\n");
    EXPECT_EQ(m_survey.project().listElectrodes().size(), 10u);
}

// The survey from 1 March 2021 00:00:00 UTC, both units keeping UTC + 1 h:
// the starts begin at 01:00:00 and 01:02:00 on their clocks.
viewerprojects::SurveyOptions marchSurvey() {
    viewerprojects::SurveyOptions options = SurveyPositions::twoStarts();
    options.startTime = 1614556800;
    options.iGmtOffset = 3600;
    options.vGmtOffset = 3600;
    return options;
}

// The January range holds for both starts, so A first becomes 11 on both. The range from 01:01:00
// lies after the first start at 01:00:00 and before the second at 01:02:00, so only the second
// goes on to 22. Read as UTC, 01:01:00 would come after both starts, which is how the test depends
// on the GMT offset.
TEST(PositionImportRanges, eachStartTakesTheLastRangeThatBeganBeforeIt) {
    SurveyPositions survey(marchSurvey());
    testsupport::writeFileBytes(survey.file("ranges.csv"),
                                s_light_header + "Data range from,01/01/2021,hh:mm:ss\n"
                                                 "i tarkel,3,77,CA,11,0,0,0\n"
                                                 "Data range from,01/03/2021,01:01:00\n"
                                                 "i tarkel,3,77,CA,22,0,0,0\n"
                                                 "Data range from,01/06/2021,hh:mm:ss\n"
                                                 "i tarkel,3,77,CB,33,0,0,0\n");
    DummyProgressCallback progress;
    ASSERT_TRUE(importPositionFile(survey.shared(), survey.file("ranges.csv"), progress,
                                   AppLanguage::English));
    const QuadrupoleStates after = survey.quadrupoles();
    const std::uint64_t first = survey.channelsOf(s_i_device, 0)[0];
    const std::uint64_t second = survey.channelsOf(s_i_device, 1)[0];
    EXPECT_EQ(after.at(first)[0].raw[0], 11.0);
    EXPECT_EQ(after.at(second)[0].raw[0], 22.0);
    // The June range begins after both starts, so B keeps its recorded 500 and never becomes 33.
    EXPECT_EQ(after.at(first)[1].raw[0], 500.0);
    EXPECT_EQ(after.at(second)[1].raw[0], 500.0);
}

// The x written into the file, as text, and the raw x that the electrode must have after the
// import.
struct ToleranceCase {
    const char* name;
    std::string x;
    double expected;
};

class CompleteTolerance : public PositionImport,
                          public testing::WithParamInterface<ToleranceCase> {};

// Electrode 9 stands at x = 40. A file that says 40.0005 differs by half a millimetre and leaves
// it at 40, while 40.002 differs by two and moves it.
TEST_P(CompleteTolerance, movesAnElectrodeOnlyBeyondAMillimetre) {
    std::string file = writtenComplete();
    // The start of electrode 9's line, up to and including its x. If the export did not contain
    // it, find would return npos and replace would throw std::out_of_range, so the test cannot
    // pass on an unedited file.
    const std::string line = "2,4,78,9,4,40.00000000,";
    file.replace(file.find(line), line.size(), "2,4,78,9,4," + GetParam().x + ",");
    EXPECT_TRUE(import(file));
    EXPECT_EQ(m_survey.project().getProjectElectrode(9)->getRawPosition()[0], GetParam().expected);
    // The N role still has electrode 10, so moving electrode 9 does not disturb its neighbour.
    EXPECT_EQ(m_survey.project().listChannelElectrodes().at(5)[3], 10u);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CompleteTolerance,
                         testing::Values(ToleranceCase{"halfAMillimetre", "40.0005", 40.0},
                                         ToleranceCase{"twoMillimetres", "40.002", 40.002}),
                         [](const testing::TestParamInfo<ToleranceCase>& info) {
                             return info.param.name;
                         });

TEST_F(PositionImport, completeLineOfAnotherDeviceIsIgnored) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    // The import reports success although no line applies. The channel line also names id 99,
    // which raises no error because its device is not in the project.
    EXPECT_TRUE(import(s_complete_header + "5,1,2,99,0,1,2,3,4\n" + s_channel_header +
                       "5,1,2,1,1,99,99,99,99\n"));
    expectSamePlaces(m_survey.quadrupoles(), before);
    EXPECT_EQ(m_survey.project().listElectrodes().size(), 10u);
}

// Start and channel numbers in the file count from 1, so start 1, channel 2 is first[1] here. Its
// line keeps A and B through -1 and sets M and N to 7 and 8, turning 5, 6, 8, 9 into 5, 6, 7, 8.
// The line of channel 1 holds four times -1 and changes nothing, and channel 3 has no line at all.
TEST_F(PositionImport, completeChannelLinesRepointChannelsAndMinusOneKeepsThem) {
    EXPECT_TRUE(import(s_complete_header + "2,4,78,7,2,0,0,0,0\n2,4,78,8,3,20,0,0,0\n" +
                       s_channel_header +
                       "2,4,78,1,1,-1,-1,-1,-1\n"
                       "2,4,78,1,2,-1,-1,7,8\n"));
    const auto channels = m_survey.project().listChannelElectrodes();
    const std::vector<std::uint64_t> first = m_survey.channelsOf(s_v_device, 0);
    EXPECT_EQ(channels.at(first[0]), (ProjectFile::ElectrodeIds{5, 6, 7, 8}));
    EXPECT_EQ(channels.at(first[1]), (ProjectFile::ElectrodeIds{5, 6, 7, 8}));
    EXPECT_EQ(channels.at(first[2]), (ProjectFile::ElectrodeIds{5, 6, 9, 10}));
}

TEST_F(PositionImport, completeElectrodeLineFindsItsElectrodeByNumberWhenTheIdIsAnother) {
    // Electrode 1 is the I unit's; for the V unit the line's id names none
    // of its electrodes, so its number 3 finds electrode 8.
    EXPECT_TRUE(import(s_complete_header + "2,4,78,1,3,25,0,0,0\n"));
    EXPECT_EQ(m_survey.project().getProjectElectrode(8)->getRawPosition()[0], 25.0);
    // Electrode 1 keeps its own x, so the id in the line was not followed across devices.
    EXPECT_EQ(m_survey.project().getProjectElectrode(1)->getRawPosition()[0], -100.0);
}

// Both lines give number 4 at x = 41, under the ids 9 and 10. Electrode 9 is moved there and also
// takes the place of 10.
TEST_F(PositionImport, completeLinesOfOnePositionShareTheMovedElectrode) {
    EXPECT_TRUE(import(s_complete_header + "2,4,78,9,4,41,0,0,0\n2,4,78,10,4,41,0,0,0\n"));
    const auto channels = m_survey.project().listChannelElectrodes();
    for (const std::uint64_t start : {0u, 1u}) {
        EXPECT_EQ(channels.at(m_survey.channelsOf(s_v_device, start)[1]),
                  (ProjectFile::ElectrodeIds{5, 6, 8, 9}));
        // M and N of this channel now both use electrode 9, in each of the two starts.
        EXPECT_EQ(channels.at(m_survey.channelsOf(s_v_device, start)[2]),
                  (ProjectFile::ElectrodeIds{5, 6, 9, 9}));
    }
    EXPECT_EQ(m_survey.project().getProjectElectrode(9)->getRawPosition()[0], 41.0);
    // No channel uses electrode 10 any more, so it is gone from the project.
    EXPECT_FALSE(m_survey.project().listElectrodes().contains(10));
}

// A whole file that must be refused, with the exact text of the exception it causes.
struct FailureCase {
    const char* name;
    std::string file;
    std::string message;
};

class ImportAllOrNothing : public PositionImport,
                           public testing::WithParamInterface<FailureCase> {};

// Checks the message first, then that places, ids and the number of electrodes are as before. The
// ids and the count matter because equal places alone would not reveal replaced or left-over
// electrodes.
TEST_P(ImportAllOrNothing, aFailingFileChangesNothing) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    const std::filesystem::path path = fileWith(GetParam().file);
    // Written out instead of using EXPECT_THROW, since the message has to be compared too.
    try {
        importPositionFile(m_survey.shared(), path, m_progress, AppLanguage::English);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& failure) {
        EXPECT_EQ(failure.what(), GetParam().message);
    }
    expectSamePlaces(m_survey.quadrupoles(), before);
    for (const auto& [channelId, roles] : m_survey.quadrupoles()) {
        for (std::size_t role = 0; role < 4; ++role)
            EXPECT_EQ(roles[role].id, before.at(channelId)[role].id);
    }
    EXPECT_EQ(m_survey.project().listElectrodes().size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportAllOrNothing,
    testing::Values(FailureCase{"corruptElectrodeLineAfterAGoodOne",
                                s_complete_header + "2,4,78,9,4,41,0,0,0\n2,4,78,10,5,12.5,0,0\n" +
                                    s_channel_header + "2,4,78,1,1,5,6,7,8\n",
                                "Invalid electrode line 3"},
                    FailureCase{"channelLineWithAnUnknownId",
                                s_complete_header + "2,4,78,9,4,41,0,0,0\n" + s_channel_header +
                                    "2,4,78,1,3,-1,-1,9,77\n",
                                "Unknown electrode id 77"},
                    FailureCase{"lightRowAfterGoodRowsFails",
                                s_light_header + s_placeholder +
                                    "v tarkel,4,78,P1,1,0,0,0\nv tarkel,4,78,P2,x,0,0,0\n",
                                "Invalid X position"},
                    FailureCase{"neitherHeader", "device type;x\n", "Bad header format"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

class CancelledImport : public PositionImport, public testing::WithParamInterface<int> {};

// The parameter sets when the spy cancels. While importing, run asks before each of the six rows
// and once more before it writes, so a cancellation at any of these points must leave the project
// unchanged.
TEST_P(CancelledImport, changesNothing) {
    const QuadrupoleStates before = m_survey.quadrupoles();
    LightTemplate light(AppLanguage::English);
    ASSERT_TRUE(light.writeFile(m_survey.shared(), m_survey.file("light.csv")));
    testsupport::ProgressSpy cancelling(GetParam());
    EXPECT_FALSE(light.readFile(m_survey.shared(), m_survey.file("light.csv"), cancelling));
    // Comparing ids is enough to notice a partial import, because a light row that is applied
    // always brings a new electrode with it.
    for (const auto& [channelId, roles] : m_survey.quadrupoles()) {
        for (std::size_t role = 0; role < 4; ++role)
            EXPECT_EQ(roles[role].id, before.at(channelId)[role].id);
    }
    EXPECT_EQ(m_survey.project().listElectrodes().size(), 10u);
}

// The light file has 6 rows: cancelled while reading, or while importing.
INSTANTIATE_TEST_SUITE_P(AtQuery, CancelledImport, testing::Values(1, 4, 9, 12));

// A failed load still finishes with doneResult. Only the error text tells it from a success, so a
// caller has to look at that text as well as at the finish code.
TEST_F(PositionImport, loadingWorkerReportsTheErrorAndEnds) {
    RecordedProgressWindow window(1, std::nullopt);
    const PositionFileLoading loading = loadPositionFile(
        m_survey.shared(), fileWith("device type;x\n"), window, AppLanguage::English);
    EXPECT_EQ(loading.error, "Bad header format");
    EXPECT_FALSE(loading.cancelled);
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
}

TEST_F(PositionImport, loadingWorkerImportsOverBarZero) {
    RecordedProgressWindow window(1, std::nullopt);
    const PositionFileLoading loading = loadPositionFile(
        m_survey.shared(), fileWith(s_light_header + s_placeholder + "i tarkel,3,77,CA,12,0,0,0\n"),
        window, AppLanguage::English);
    EXPECT_EQ(loading.error, "");
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    // The order shows the two phases sharing one bar: the reader sets its text first, and the
    // light import's run then replaces it.
    EXPECT_EQ(window.bars[0].texts, (std::vector<std::string>{"Reading file", "Import positions"}));
    const std::uint64_t iChannel = m_survey.channelsOf(s_i_device, 0)[0];
    EXPECT_EQ(m_survey.quadrupoles().at(iChannel)[0].raw[0], 12.0);
}

// The window is cancelled before the work begins, so the import has to notice it by asking.
TEST_F(PositionImport, loadingWorkerEndsCancelledWhenTheUserCancels) {
    RecordedProgressWindow window(1, std::nullopt);
    window.cancel();
    const PositionFileLoading loading = loadPositionFile(
        m_survey.shared(), fileWith(s_light_header + s_placeholder + "i tarkel,3,77,CA,12,0,0,0\n"),
        window, AppLanguage::English);
    EXPECT_TRUE(loading.cancelled);
    EXPECT_EQ(window.finishCode, ProgressWindow::cancelledResult);
    const std::uint64_t iChannel = m_survey.channelsOf(s_i_device, 0)[0];
    EXPECT_EQ(m_survey.quadrupoles().at(iChannel)[0].id, 1u);
}

} // namespace
