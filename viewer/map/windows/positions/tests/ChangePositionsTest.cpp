/*
 * Exercises the positions window against a survey project on disk, calling its handlers directly
 * instead of clicking. Answers for the dialogs are queued in a scripted prompt before the action,
 * and the requests the window made are read back afterwards. Imports run through a synchronous
 * progress runner, so results can be checked as soon as the call returns. Checks look at the
 * project, the grids, the plotted points and the journal. The clean-up tests open a second window,
 * because what counts as unused beforehand is fixed when a window is constructed.
 */
#include "viewer/map/windows/positions/ChangePositions.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "viewer/map/core/plots/tests/PositionsSurvey.h"
#include "viewer/map/windows/grids/CChannelPage.h"
#include "viewer/map/windows/grids/CElectrodePage.h"
#include "viewer/map/windows/plots/CMapGraphView.h"
#include "viewer/map/windows/positions/CMapChangePositionFrame.h"
#include "viewer/map/windows/positions/tests/PositionsWindowTesting.h"

#include <QComboBox>
#include <QPixmap>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Both lines form the header of a light file, and tests append rows to it. The row v
// tarkel,4,78,5,123.5,7,0,0 means file number 4, serial number 78, electrode number 5, x 123.5, y
// 7, z 0 and depth 0.
const std::string s_light_header =
    "device type,file number,serial number,electrode number,x,y,z,depth\n"
    "Data range from,dd/MM/yyyy,hh:mm:ss\n";

// The positions window over the survey, its prompt and progress window
// played by the test.
class ChangePositionsTest : public testing::Test, public PositionsWindowTesting {
protected:
    // The members, the window included, are constructed before this body runs. Draining here
    // discards what they journaled, so a test sees just the lines of its own action.
    ChangePositionsTest() { drainJournal(); }

    std::filesystem::path fileWith(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = survey.folder.path() / name;
        testsupport::writeFileBytes(path, bytes);
        return path;
    }
    // Chooses the file in the open dialog of "Load file".
    void loadThroughTheDialog(const std::filesystem::path& path) {
        // Each queued entry is the whole list of files one dialog returns, hence the inner braces.
        prompt.filesToOpen.push_back({path});
        window.OnBnClickedLoadFile();
    }
    // Subset 0 holds the electrode points; further subsets of the XY plot are for segments.
    std::vector<double> plottedX() const {
        return window.frame().graphView()->xyGraph().getXData(0);
    }
    // Compares doubles exactly, which works for the values searched for, 123.5 and 41.5, as both
    // are exact in binary.
    bool plotted(double x) const {
        const std::vector<double> xs = plottedX();
        return std::find(xs.begin(), xs.end(), x) != xs.end();
    }
    std::uint64_t shownDevice() const { return window.selectedDeviceId(); }

    PositionsSurvey survey;
    ScriptedPrompt prompt;
    SynchronousProgressRunner progress;
    // Declared last because it is built from the survey, the prompt and the progress runner; it is
    // also destroyed before them.
    ChangePositions window{survey.project, prompt, progress, AppLanguage::English, pages.path()};
};

TEST_F(ChangePositionsTest, listsTheDevicesHighestIdFirstAndShowsIt) {
    QComboBox& devices = window.deviceList();
    ASSERT_EQ(devices.count(), 2);
    // Which unit has the higher id is left open, so the expectations below are chosen from the
    // comparison.
    const std::uint64_t highest = std::max(survey.iDevice, survey.vDevice);
    EXPECT_EQ(devices.itemData(0).toULongLong(), highest);
    EXPECT_EQ(shownDevice(), highest);
    // The name is built from file number and serial number, each padded to five digits: 4 and 78
    // give 00004-00078.
    EXPECT_EQ(devices.itemText(0).toStdString(),
              highest == survey.vDevice ? "00004-00078" : "00003-00077");
    // The V unit's six electrodes or the I unit's four.
    EXPECT_EQ(window.electrodePage().grid()->table().rowCount(), highest == survey.vDevice ? 6 : 4);
    EXPECT_EQ(window.channelPage().grid().table().rowCount(),
              static_cast<int>(survey.channelSet(highest).size()));
    // The plots show the electrodes of both devices, 6 + 4 = 10, while the grid is limited to the
    // device shown.
    EXPECT_EQ(plottedX().size(), 10u);
}

TEST_F(ChangePositionsTest, loadingALightFileAppliesItAndRefreshesThePlots) {
    // Taken before the import, since the import puts a new electrode in this one's place.
    const std::uint64_t replaced = survey.electrodeOf(survey.vDevice, 5);
    loadThroughTheDialog(fileWith("light.csv", s_light_header + "v tarkel,4,78,5,123.5,7,0,0\n"));

    ASSERT_EQ(progress.requests.size(), 1u);
    EXPECT_EQ(progress.requests[0].title, "Loading file");
    EXPECT_EQ(progress.requests[0].barCount, 1u);
    EXPECT_EQ(progress.requests[0].cancelText, "Cancel");
    EXPECT_TRUE(prompt.messages().empty());
    // The new id is not known in advance, so the electrode is reached through the channel that
    // uses it, as the fourth electrode of the V unit's channel at index 2.
    const auto n = survey.project->getProjectElectrode(
        survey.project->listChannelElectrodes().at(survey.channelsOf(survey.vDevice)[2])[3]);
    EXPECT_NE(n->getID(), replaced);
    EXPECT_EQ(n->getRawPosition(), (std::array<double, 4>{123.5, 7, 0, 0}));
    EXPECT_TRUE(plotted(123.5));
}

TEST_F(ChangePositionsTest, badHeaderIsShownAndTheDisplayRefreshed) {
    const std::set<std::uint64_t> before = survey.project->listElectrodes();
    loadThroughTheDialog(fileWith("bad.csv", "one,two\n1,2\n"));
    // The first request is the open dialog itself, the second the error message.
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].kind, "message");
    EXPECT_EQ(prompt.asked[1].text, "Error in loaded file : Bad header format");
    EXPECT_EQ(prompt.asked[1].icon, MessageIcon::Error);
    EXPECT_EQ(survey.project->listElectrodes(), before);
    // The refresh after the failure must still leave all ten points plotted and a device shown.
    EXPECT_EQ(plottedX().size(), 10u);
    EXPECT_NE(shownDevice(), ChangePositions::s_none);
}

TEST_F(ChangePositionsTest, aFileThatFailsHalfwayChangesNothing) {
    const std::array<double, 4> before =
        survey.project->getProjectElectrode(survey.electrodeOf(survey.vDevice, 5))
            ->getRawPosition();
    // The first row is valid and the second has the letter x where a number belongs, so the
    // failure comes after a row that could have been applied. The old position must survive.
    loadThroughTheDialog(fileWith("half.csv", s_light_header + "v tarkel,4,78,5,123.5,7,0,0\n"
                                                               "v tarkel,4,78,4,x,7,0,0\n"));
    ASSERT_EQ(prompt.messages().size(), 1u);
    // rfind with position 0 tests for a prefix, so the reason that follows the colon is left open.
    EXPECT_EQ(prompt.messages()[0].rfind("Error in loaded file : ", 0), 0u) << prompt.messages()[0];
    EXPECT_EQ(survey.project->getProjectElectrode(survey.electrodeOf(survey.vDevice, 5))
                  ->getRawPosition(),
              before);
    EXPECT_FALSE(plotted(123.5));
}

TEST_F(ChangePositionsTest, cancellingTheOpenDialogDoesNothing) {
    // No file is queued, which the scripted prompt answers like a cancelled dialog: one open
    // request and no import.
    window.OnBnClickedLoadFile();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "open");
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].defaultExtension, "csv");
    EXPECT_TRUE(progress.requests.empty());
}

TEST_F(ChangePositionsTest, aMissingFileIsNotValid) {
    // The file name is reported without its folder, and the check ends before the progress window
    // is opened.
    loadThroughTheDialog(survey.folder.path() / "gone.csv");
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"gone.csv not valid file"});
    EXPECT_TRUE(progress.requests.empty());
}

// The headers agree up to the fourth column, where the light template has the electrode number and
// the complete one the electrode id, so each prefix identifies its template. The name becomes the
// suffix of the test.
struct TemplateCase {
    std::string name;
    bool advanced;
    std::string header;
};

class GeneratedTemplate : public ChangePositionsTest,
                          public testing::WithParamInterface<TemplateCase> {};

TEST_P(GeneratedTemplate, isWrittenWhereTheUserChose) {
    const std::filesystem::path path = survey.folder.path() / "positions.csv";
    prompt.filesToSave.push_back(path);
    if (GetParam().advanced)
        window.OnBnClickedGenerateAdvancedTemplate();
    else
        window.OnBnClickedGenerateTemplate();
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].initialFileName, "positions");
    // Checks that the file starts with the expected columns; the rows after them are not compared.
    EXPECT_EQ(testsupport::readFileBytes(path).rfind(GetParam().header, 0), 0u);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_P(GeneratedTemplate, thatCannotBeWrittenIsReported) {
    // The parent folder does not exist, so opening the file fails. The template is generated
    // directly, without the save dialog.
    const std::filesystem::path path = survey.folder.path() / "no folder" / "positions.csv";
    window.generateTemplate(path, GetParam().advanced);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{
                                     "The template file could not be written : " + path.string()});
    EXPECT_FALSE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GeneratedTemplate,
    testing::Values(
        TemplateCase{"light", false, "device type,file number,serial number,electrode number,"},
        TemplateCase{"complete", true, "device type,file number,serial number,electrode id,"}),
    [](const testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

TEST_F(ChangePositionsTest, editedElectrodeIsSavedLoggedAndPlotted) {
    const std::uint64_t id = survey.electrodeOf(survey.vDevice, 4);
    window.updateElectrode(id, 4, 41.5, 2, 1, 0.25, false);
    const auto electrode = survey.project->getProjectElectrode(id);
    EXPECT_EQ(electrode->getRawPosition(), (std::array<double, 4>{41.5, 2, 1, 0.25}));
    // The whole list is compared, so the edit must write exactly one event line, with six decimals
    // for each coordinate: 41.5 appears as 41.500000.
    EXPECT_EQ(drainJournal(Journal::Severity::event),
              std::vector<std::string>{"Update electrode id " + std::to_string(id) +
                                       " : num : 4, x : 41.500000, y : 2.000000, z : 1.000000, "
                                       "depth : 0.250000, infinity : false\n"});
    EXPECT_TRUE(plotted(41.5));
}

// ticked is the input from the grid, atInfinity the expected state of the electrode afterwards.
struct InfinityCase {
    std::string name;
    std::array<double, 4> raw;
    bool ticked;
    bool atInfinity;
};

class EditedInfinity : public ChangePositionsTest,
                       public testing::WithParamInterface<InfinityCase> {};

// The tick of the grid stays; a raw value beyond 9,000,000 is at infinity
// whatever the tick.
TEST_P(EditedInfinity, followsTheTickOrTheRawPosition) {
    const std::uint64_t id = survey.electrodeOf(survey.vDevice, 4);
    const auto [x, y, z, depth] = GetParam().raw;
    window.updateElectrode(id, 4, x, y, z, depth, GetParam().ticked);
    EXPECT_EQ(survey.project->getProjectElectrode(id)->isAtInfinity(), GetParam().atInfinity);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, EditedInfinity,
    testing::Values(InfinityCase{"tickedStays", {40, 0, 0, 0}, true, true},
                    InfinityCase{"unticked", {40, 0, 0, 0}, false, false},
                    InfinityCase{"farRawWithoutTick", {9500000, 0, 0, 0}, false, true}),
    [](const testing::TestParamInfo<InfinityCase>& info) { return info.param.name; });

TEST_F(ChangePositionsTest, electrodeClickedInAPlotShowsItsDevice) {
    // Picks the device that is not shown, so the click has to switch the list and refill the
    // grids.
    const std::uint64_t other = shownDevice() == survey.vDevice ? survey.iDevice : survey.vDevice;
    const std::uint64_t id = survey.electrodeOf(other, 0);
    window.selectElectrode(id);
    EXPECT_EQ(shownDevice(), other);
    // Holds only if the electrode is selected after the refill, which clears the selection.
    EXPECT_EQ(window.getSelectedElectrodeId(), id);
    EXPECT_TRUE(window.frame().graphView()->xyGraph().hasSelectedElectrode);
    EXPECT_EQ(window.getSelectedChannelId(), ChangePositions::s_none);
}

// An electrode added in the window takes the place of the V unit's last
// electrode as N of channel 2, picked in the channel grid.
TEST_F(ChangePositionsTest, closingDeletesTheElectrodeTheWindowLeftUnusedWithoutAsking) {
    // The I unit's M and N slots are no channel's: they go before opening.
    survey.project->cleanupElectrodes();
    // A second window is needed: the fixture's own was constructed before the clean-up above and
    // so recorded the project with the unused electrodes still in it.
    ChangePositions fresh{survey.project, prompt, progress, AppLanguage::English, pages.path()};
    const std::uint64_t replaced = survey.electrodeOf(survey.vDevice, 5);
    // Added after the window opened, so it does not count as an electrode that was already unused.
    const std::uint64_t added = survey.project->addElectrode(survey.vDevice)->getID();
    // Brings the V unit into view, so that the channel grid holds the rows searched below.
    fresh.selectElectrode(replaced);
    ChannelGridModel& channels = fresh.channelPage().grid().table();
    int row = 0;
    while (row < channels.rowCount() &&
           channels.channelId(row) != survey.channelsOf(survey.vDevice)[2])
        ++row;
    // From here on no channel uses the replaced electrode, and the added one is in use.
    ASSERT_TRUE(channels.chooseElectrode(row, ChannelGridModel::nColumn, added));

    fresh.reject();
    EXPECT_EQ(fresh.result(), QDialog::Rejected);
    EXPECT_FALSE(survey.project->listElectrodes().contains(replaced));
    EXPECT_TRUE(survey.project->listElectrodes().contains(added));
    // Every electrode unused at this point became so while the window was open, so no question is
    // due.
    EXPECT_TRUE(prompt.asked.empty());
}

// answer is the scripted reply to the question, kept whether the electrode is expected to remain
// after closing.
struct KeptCase {
    std::string name;
    bool answer;
    bool kept;
};

class ClosingWithKeptElectrodes : public ChangePositionsTest,
                                  public testing::WithParamInterface<KeptCase> {};

// An electrode that no channel used before the window opened.
TEST_P(ClosingWithKeptElectrodes, asksBeforeDeletingThem) {
    // Added before the second window opens, so that window finds it already unused.
    const std::uint64_t kept = survey.project->addElectrode(survey.vDevice)->getID();
    ChangePositions fresh{survey.project, prompt, progress, AppLanguage::English, pages.path()};
    prompt.yesNoAnswers.push_back(GetParam().answer);
    fresh.reject();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "yesno");
    EXPECT_EQ(prompt.asked[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompt.asked[0].defaultAnswer, PromptAnswer::No);
    EXPECT_EQ(survey.project->listElectrodes().contains(kept), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingWithKeptElectrodes,
                         testing::Values(KeptCase{"yesDeletes", true, false},
                                         KeptCase{"noKeeps", false, true}),
                         [](const testing::TestParamInfo<KeptCase>& info) {
                             return info.param.name;
                         });

// Produces an image for a person to look at; the test itself checks that the file was saved, not
// what it shows.
TEST_F(ChangePositionsTest, picture) {
    window.show();
    window.frame().selectChannelInGraph(survey.channelsOf(survey.vDevice)[2]);
    // QPixmap::save does not create folders, so the target folder has to exist first.
    std::filesystem::create_directories(POSITIONS_PICTURES_DIR);
    const QPixmap picture = window.grab();
    EXPECT_TRUE(picture.save(QString(POSITIONS_PICTURES_DIR) + "/ChangePositions.png"));
}

} // namespace
