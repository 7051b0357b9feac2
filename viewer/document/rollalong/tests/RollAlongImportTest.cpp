/*
 * Tests importRollAlongSet on a project file in a temporary folder, without a document or window.
 * The recordings are small generated files, and the results are read back as devices, electrode
 * positions, summary text and journal entries. Together the tests separate a file that is skipped,
 * which leaves the summary empty, from a file that fails, which ends the set.
 */
#include "viewer/document/rollalong/RollAlongImport.h"

#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A project whose link check the tests can run.
class CheckedProject : public ProjectFile {
public:
    using ProjectFile::checkIntegrity;
    using ProjectFile::ProjectFile;
};

class RollAlongImportTest : public testing::Test {
protected:
    // Empties the journal first, so that the tests that compare its error entries see only their
    // own.
    RollAlongImportTest() { drainJournal(); }

    // A Tarkel V recording of its own unit (serial 1000 + unit).
    std::string writeRecording(int unit) const {
        const std::string path =
            (folder.path() / ("vp12-" + std::to_string(1000 + unit) + "@010224_235959.vmn"))
                .string();
        testsupport::writeBinaryFile(path, testsupport::smallTarkelRecording(2, 2));
        return path;
    }

    // The raw (x, y) positions of the electrodes of each device, devices in
    // the order of their ids.
    std::vector<std::set<std::pair<double, double>>> electrodePositions() const {
        // The map sorts by device id, which fixes the order of the result. The inner sets make the
        // comparison independent of the order in which electrodes are listed, and electrodes at
        // the same position count once.
        std::map<std::uint64_t, std::set<std::pair<double, double>>> byDevice;
        for (const std::uint64_t id : project->listElectrodes()) {
            const auto electrode = project->getProjectElectrode(id);
            byDevice[electrode->deviceID].insert({electrode->raw_x, electrode->raw_y});
        }
        std::vector<std::set<std::pair<double, double>>> positions;
        for (const auto& [device, set] : byDevice)
            positions.push_back(set);
        return positions;
    }

    // Declared before project, whose path is built from it. Destruction runs in reverse, so the
    // fixture lets go of the project before the folder goes.
    testsupport::TemporaryDirectory folder;
    std::shared_ptr<CheckedProject> project =
        std::make_shared<CheckedProject>((folder.path() / "target.h5").string(), false);
    DummyProgressCallback callback;
    std::string summary;
};

TEST_F(RollAlongImportTest, ShiftsEachFileByItsOffsetOnADefaultGrid) {
    importRollAlongSet(*project,
                       {RollAlong(writeRecording(1), 0.0, 0.0, 0.0),
                        RollAlong(writeRecording(2), 100.0, 25.0, 0.0)},
                       callback, summary);
    EXPECT_EQ(summary, "");
    EXPECT_TRUE(project->hasGlobal());
    EXPECT_EQ(project->listDevices().size(), 2u);
    const auto positions = electrodePositions();
    ASSERT_EQ(positions.size(), 2u);
    // Both recordings have the same content, so the second device must have the positions of the
    // first moved by (100, 25). An electrode at (0, 0) in the first would be expected at (100,
    // 25).
    std::set<std::pair<double, double>> shifted;
    for (const auto& [x, y] : positions[0])
        shifted.insert({x + 100.0, y + 25.0});
    EXPECT_EQ(positions[1], shifted);
}

TEST_F(RollAlongImportTest, SkipsAFileThatNoReaderReadsAndGoesOn) {
    const std::string notes = (folder.path() / "notes.txt").string();
    testsupport::writeBinaryFile(notes, "x");
    importRollAlongSet(
        *project, {RollAlong(notes, 0.0, 0.0, 0.0), RollAlong(writeRecording(1), 5.0, 0.0, 0.0)},
        callback, summary);
    EXPECT_EQ(summary, "");
    EXPECT_EQ(project->listDevices().size(), 1u);
    // The journal is the only place where the skipped file shows, as the summary stays empty.
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"cannot copy: " + notes + "\n"});
}

TEST_F(RollAlongImportTest, AFailingFileEndsTheSetAndKeepsTheFilesBeforeIt) {
    const std::string broken = (folder.path() / "vp12-1009@010224_235959.vmn").string();
    // The name follows the pattern of a recording but the content does not. The copy throws for
    // this file, whereas it passes over notes.txt and goes on.
    testsupport::writeBinaryFile(broken, "not a recording");
    importRollAlongSet(*project,
                       {RollAlong(writeRecording(1), 0.0, 0.0, 0.0),
                        RollAlong(broken, 1.0, 0.0, 0.0),
                        RollAlong(writeRecording(2), 2.0, 0.0, 0.0)},
                       callback, summary);
    // Only the first file is in the project: the third is a good recording but comes after the
    // failure, so it is not reached.
    EXPECT_EQ(project->listDevices().size(), 1u);
    ASSERT_EQ(summary.rfind("Error in added files : ", 0), 0u) << summary;
    // The wording of the reason is not fixed here. It is cut from the summary and then expected in
    // the journal, which proves that both carry the same text.
    const std::string reason = summary.substr(std::string("Error in added files : ").size());
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{
                  "COmbrel2Doc::AddRollAlongFileThread : error in add file : " + reason + "\n"});
    // A file that fails must not leave broken links behind in the project.
    EXPECT_NO_THROW(project->checkIntegrity());
}

} // namespace
