/*
 * Tests the import of single files into a real project, and the loop that runs a list of them.
 * Most tests write a file into a temporary folder, import it through a FileImporter whose callback
 * reports to a recording window, then look at the project's devices, results or grid and at the
 * journal. Refused files and grid origins are tables of cases run by one test body each. Where an
 * import fails or is cut short, the project's own integrity check shows that no half-written
 * content stayed behind.
 */
#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/GeographicPoint.h"
#include "projectstore/project/file/ProjectFile.h"
#include "recorderloader/binx/BINX_File.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"
#include "testsupport/recorderfiles/BinxEncoder.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "testsupport/viewerprojects/DamagedProjects.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/importing/FileImporter.h"
#include "viewer/document/importing/ImportLoop.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A project whose link check the tests can run.
class CheckedProject : public ProjectFile {
public:
    using ProjectFile::checkIntegrity;
    using ProjectFile::ProjectFile;
};

// A window whose user presses Cancel while the file of number `file` (from
// 1) is being read, that is once bar 0 has counted the files before it.
class CancelDuringFile : public RecordedProgressWindow {
public:
    explicit CancelDuringFile(int file) : RecordedProgressWindow(2, std::nullopt), m_file(file) {}

    // The answer is worked out from bar 0 at each call, not stored. For file 3 it turns true at
    // position 2, so it depends on the loop stepping bar 0 once after each file.
    bool IsCancelled() const override { return getPos(0) >= m_file - 1; }

private:
    int m_file;
};

// Matches a part of a line, so callers can leave out the variable text around what they look for.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class FileImportTest : public testing::Test {
protected:
    // The members are built before this body runs, so the drain also removes whatever creating the
    // project logged.
    FileImportTest() { drainJournal(); }

    // A Tarkel V recording of its own unit (serial 1000 + unit).
    std::string writeRecording(const std::string& folderName, int unit) const {
        const fs::path path = folder.path() / folderName /
                              ("vp12-" + std::to_string(1000 + unit) + "@010224_235959.vmn");
        fs::create_directories(path.parent_path());
        testsupport::writeBinaryFile(path.string(), testsupport::smallTarkelRecording(1, 2));
        return path.string();
    }

    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder.path() / name).string();
        testsupport::writeBinaryFile(path, bytes);
        return path;
    }

    // Each call makes its own importer and callback, while the project and the window are shared.
    // Files imported one after another in a test therefore add up in the same project.
    bool importFile(const std::string& path) {
        OMVBusyDialogCallback callback(&window, 1, AppLanguage::English);
        return FileImporter(*project, callback).importFile(path);
    }

    // One importer serves the whole list. The window is set up before the loop because the range
    // of bar 0 comes from the number of paths.
    ImportLoopOutcome importAll(const std::vector<std::string>& paths, ProgressWindow& in) {
        OMVBusyDialogCallback callback(&in, 1, AppLanguage::English);
        FileImporter importer(*project, callback);
        setUpImportWindow(in, AppLanguage::English, paths.size());
        return importEach(paths, in,
                          [&](const std::string& path) { return importer.importFile(path); });
    }

    // Declared before the project, whose file lies in this folder: the project is then built after
    // the folder and destroyed before it.
    testsupport::TemporaryDirectory folder;
    std::shared_ptr<CheckedProject> project =
        std::make_shared<CheckedProject>((folder.path() / "target.h5").string(), false);
    RecordedProgressWindow window{2, std::nullopt};
};

TEST_F(FileImportTest, AddsARecordingAsItsDeviceWithItsStarts) {
    EXPECT_TRUE(importFile(writeRecording("survey", 1)));
    EXPECT_EQ(project->listDevices().size(), 1u);
    EXPECT_FALSE(project->listStatus().empty());
}

TEST_F(FileImportTest, MergesAnotherProject) {
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(folder.path() / "other");
    EXPECT_TRUE(importFile(survey.path.string()));
    // The target started empty, so both devices come from the merged project.
    EXPECT_EQ(project->listDevices().size(), 2u);
}

// One file that must be refused. The text in `logged` may hold "<path>", which the test replaces
// by the real path.
struct RefusedCase {
    const char* name;
    std::string fileName;
    std::string bytes;
    std::string logged; // a line of the error or warning stream
};

class RefusedFileTest : public FileImportTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, IsNotAddedAndLeavesAProjectThatPassesItsCheck) {
    const std::string path = writeFile(GetParam().fileName, GetParam().bytes);
    EXPECT_FALSE(importFile(path));
    std::string logged = GetParam().logged;
    // The temporary folder is known only at run time, so the table cannot hold the full path. The
    // 6 is the length of "<path>"; a text without it is used unchanged.
    if (const auto at = logged.find("<path>"); at != std::string::npos)
        logged.replace(at, 6, path);
    EXPECT_TRUE(contains(drainJournal(), logged)) << logged;
    // A refused file must leave nothing in the project, not even a device without data.
    EXPECT_TRUE(project->listDevices().empty());
    EXPECT_NO_THROW(project->checkIntegrity());
}

// The first three cases have no reader: in "line.vmn copy" the text after the dot contains a space
// and counts as no extension at all. The last three have a known extension but content that cannot
// be read, so they fail inside the reader and the log names the file.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedCase{"UnknownExtension", "c.xyz", "x", "extension \".xyz\" not recognized\n"},
        RefusedCase{"NoExtension", "readme", "x", "extension \"\" not recognized\n"},
        RefusedCase{"DotBeforeSpace", "line.vmn copy", "x", "extension \"\" not recognized\n"},
        RefusedCase{"UnreadableRecording", "vp12-1001@010224_235959.vmn", "not a recording",
                    " (<path>)\n"},
        RefusedCase{"UnreadableResults", "bad.binx", "short", " (<path>)\n"},
        RefusedCase{"NotAProject", "other.h5", "not a project",
                    "COmbrel2Doc::AddFileThread : error in add file <path> : "}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(FileImportTest, AMissingProjectIsNotAddedAndNotCreated) {
    const fs::path missing = folder.path() / "missing.h5";
    EXPECT_FALSE(importFile(missing.string()));
    // Opening a project must not create the file as a side effect, or a mistyped path would leave
    // an empty project on disk.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(FileImportTest, ADamagedProjectIsNotAddedAndLeavesTheProjectSound) {
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(folder.path() / "other");
    const fs::path damaged = folder.path() / "damaged.h5";
    viewerprojects::writeDamagedCopy(survey.path, damaged,
                                     viewerprojects::ProjectDamage::BrokenLink);
    // A good recording goes in first, so the test can tell a project that kept its earlier content
    // from one that is merely empty.
    EXPECT_TRUE(importFile(writeRecording("survey", 1)));
    EXPECT_FALSE(importFile(damaged.string()));
    // Still the one device of the recording: nothing of the damaged project may remain, although
    // its merge had a valid project file to start from.
    EXPECT_EQ(project->listDevices().size(), 1u);
    EXPECT_NO_THROW(project->checkIntegrity());
}

// Grid origins: the project starts with a global grid of its own; a file
// either replaces it by its first record's or leaves it.
constexpr double kPresetLatitude = 10.0;
constexpr double kPresetLongitude = 20.0;
constexpr double kPresetOrientation = 5.0;
// These values differ from the preset ones in latitude, longitude and orientation, so each
// comparison shows which of the two grids the project holds.
constexpr double kFileLatitude = 45.5;
constexpr double kFileLongitude = 3.25;
constexpr double kFileRecordedOrientation = 120.0; // read back minus 90
constexpr std::uint8_t kLatLong = 4;

// Only the first of the two records has a position. An import that took the grid from the last
// record would end with default values and fail the test.
std::string tmqFile() {
    jnrfiles::TmqRecordFields first;
    first.grid.x = kFileLatitude;
    first.grid.y = kFileLongitude;
    first.grid.orientation = kFileRecordedOrientation;
    first.grid.geoSpec.coordType = kLatLong;
    return jnrfiles::encodeTmqFile({first, jnrfiles::TmqRecordFields()});
}

// Builds the same two records with or without the global grid flag, so that the flag alone decides
// between the two binx cases.
std::string binxFile(bool flagged) {
    testsupport::BinxEncodedFile file;
    file.records.resize(2);
    testsupport::BinxEncodedRecord& first = file.records.front();
    first.grid.origin.x = kFileLatitude;
    first.grid.origin.y = kFileLongitude;
    // The orientation travels in the depth member of the origin; a binx record is read back from
    // there.
    first.grid.origin.depth = kFileRecordedOrientation;
    first.grid.origin.geoSpec.coordType = kLatLong;
    first.globalGrid = flagged ? 1 : 0;
    return testsupport::encodeBinxFile(file);
}

// One result file, and whether the project's grid must move to the position in its first record.
struct GridCase {
    const char* name;
    std::string fileName;
    std::string bytes;
    bool followsTheFile;
};

class GridOriginTest : public FileImportTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridOriginTest, FollowsTheFirstRecordOnlyForTmqAndFlaggedBinx) {
    // The project needs a grid of its own first. Otherwise a file that leaves the grid alone could
    // not be told from one that was never read.
    project->updateGlobal(GeographicPoint(kPresetLatitude, kPresetLongitude, 0.0, 0.0),
                          kPresetOrientation);
    EXPECT_TRUE(importFile(writeFile(GetParam().fileName, GetParam().bytes)));
    ASSERT_TRUE(project->hasGlobal());
    const GeographicPoint& origin = project->getGlobalOrigin();
    if (GetParam().followsTheFile) {
        EXPECT_NEAR(origin.latitude(), kFileLatitude, 1e-9);
        EXPECT_NEAR(origin.longitude(), kFileLongitude, 1e-9);
        // The file holds 120 and the project must hold 30. In the other branch the orientation
        // stays at the preset 5.
        EXPECT_DOUBLE_EQ(project->getGlobalOrientation(), kFileRecordedOrientation - 90.0);
    } else {
        EXPECT_NEAR(origin.latitude(), kPresetLatitude, 1e-9);
        EXPECT_NEAR(origin.longitude(), kPresetLongitude, 1e-9);
        EXPECT_DOUBLE_EQ(project->getGlobalOrientation(), kPresetOrientation);
    }
}

// Both binx cases use one file name but differ in content. The .bin case shows that this format
// leaves the grid as it was.
INSTANTIATE_TEST_SUITE_P(
    ResultFiles, GridOriginTest,
    testing::Values(GridCase{"Tmq", "line.tmq", tmqFile(), true},
                    GridCase{"FlaggedBinx", "line.binx", binxFile(true), true},
                    GridCase{"UnflaggedBinx", "line.binx", binxFile(false), false},
                    GridCase{"Bin", "line.bin", testsupport::smallBinFile(), false}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST_F(FileImportTest, ARecordThatCannotBeCopiedIsSkippedAndTheFileCountsAsAdded) {
    viewerprojects::SurveyOptions options;
    options.withResults = true;
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(folder.path() / "other", options);
    const fs::path exported = folder.path() / "exported.binx";
    viewerprojects::writeBinxFile(survey.path, exported);
    BINX_File results(exported.string());
    const std::size_t goodRecords = results.getDatas().size();
    // At least two records are needed: index 1 must exist to be replaced, and a good record must
    // remain to be copied.
    ASSERT_GT(goodRecords, 1u);
    results.replaceData(1, std::make_unique<BINX_Data>()); // a record without a V side
    const std::string path = (folder.path() / "mixed.binx").string();
    results.writeToFile(path, false, 0, -1, false);
    // Drops what was logged while the files were prepared, so the single error counted below comes
    // from the import.
    drainJournal();

    EXPECT_TRUE(importFile(path));
    // The bad record costs only itself: with three records, two results arrive, including the one
    // after the gap.
    EXPECT_EQ(project->listResults().size(), goodRecords - 1);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix. The reason after the colon is left open.
    EXPECT_EQ(errors[0].rfind("COmbrel2Doc::AddFileThread : error in copy binx data from file " +
                                  path + " : ",
                              0),
              0u)
        << errors[0];
    EXPECT_NO_THROW(project->checkIntegrity());
}

TEST_F(FileImportTest, AResultFileWithoutRecordsLeavesTheGridAlone) {
    // Zero bytes are a valid .tmq without records. The file counts as added, but there is no first
    // record to take a grid from.
    EXPECT_TRUE(importFile(writeFile("empty.tmq", "")));
    EXPECT_FALSE(project->hasGlobal());
}

TEST_F(FileImportTest, ImportsEachFileInListOrderAndCountsThem) {
    // The refused file stands in the middle, to show that the loop goes on after a failure.
    const std::vector<std::string> paths = {writeRecording("a", 1), writeFile("c.xyz", "x"),
                                            writeRecording("b", 2)};
    const ImportLoopOutcome outcome = importAll(paths, window);
    EXPECT_EQ(outcome.added, (std::set<std::string>{paths[0], paths[2]}));
    EXPECT_EQ(outcome.notAdded, (std::set<std::string>{paths[1]}));
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(window.texts, std::vector<std::string>{"Adding files..."});
    EXPECT_EQ(window.bars[0].text, "File");
    EXPECT_EQ(window.bars[0].max, 3);
    // Bar 0 counts files that were handled, not files that were added, so the refused one moves it
    // too and it ends at 3 of 3.
    EXPECT_EQ(window.bars[0].pos, 3);
    ASSERT_FALSE(window.bars[1].texts.empty());
    // The first text is the one from the set-up; only that one is checked, as the bar may get
    // others during an import.
    EXPECT_EQ(window.bars[1].texts.front(), "Data in file");
    // The line is written before the import is tried, so the refused file has one as well.
    EXPECT_EQ(
        drainJournal(Journal::Severity::event),
        (std::vector<std::string>{"Add file : " + paths[0] + "\n", "Add file : " + paths[1] + "\n",
                                  "Add file : " + paths[2] + "\n"}));
    EXPECT_EQ(project->listDevices().size(), 2u);
}

TEST_F(FileImportTest, ACancelDuringTheThirdOfFiveFilesKeepsTheFirstThree) {
    std::vector<std::string> paths;
    for (int unit = 1; unit <= 5; ++unit)
        paths.push_back(writeRecording("survey", unit));
    // After files 1 and 2 the loop asks at positions 0 and 1 and goes on. Bar 0 then stands at 2,
    // so the window is cancelled all through the third import, which must still complete. The loop
    // breaks before the next step, and the position stays at 2 for the final question.
    CancelDuringFile cancelling(3);
    const ImportLoopOutcome outcome = importAll(paths, cancelling);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.added, (std::set<std::string>{paths[0], paths[1], paths[2]}));
    EXPECT_TRUE(outcome.notAdded.empty());
    EXPECT_EQ(project->listDevices().size(), 3u);
    const std::vector<std::string> events = drainJournal(Journal::Severity::event);
    // The journal shows that the fourth and fifth files were not even started, which the two
    // result sets alone could not prove.
    EXPECT_FALSE(contains(events, paths[3]));
    EXPECT_FALSE(contains(events, paths[4]));
    EXPECT_NO_THROW(project->checkIntegrity());
}

} // namespace
