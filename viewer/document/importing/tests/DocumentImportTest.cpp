/*
 * Drives the document's commands for adding files from end to end, with a test context in place of
 * the user, the progress window and the views. A test queues the answers of the pickers, calls the
 * command, then reads back what was recorded: the windows requested, the messages with their
 * icons, the view hints and the journal. The project is a real file in the test folder, and its
 * device count shows which recordings arrived.
 */
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Texts = std::vector<std::string>;
using Hints = std::vector<std::int64_t>;

class DocumentImportTest : public testing::Test {
protected:
    // The journal is emptied after the project is created, so a later drain returns only what the
    // test itself caused.
    DocumentImportTest() {
        document->projectFile =
            std::make_shared<ProjectFile>((test.folder() / "project.h5").string(), false);
        drainJournal();
    }

    // A Tarkel recording of its own unit (serial 1000 + unit), V or I by its
    // extension.
    std::string writeRecording(const fs::path& folder, int unit,
                               const std::string& extension = ".vmn") const {
        const std::string prefix = extension == ".iab" ? "in12-" : "vp12-";
        const fs::path path =
            folder / (prefix + std::to_string(1000 + unit) + "@010224_235959" + extension);
        fs::create_directories(folder);
        // The bytes are the same for each unit. Two recordings count as two devices through their
        // names alone, so a test that needs separate devices must pass different units.
        testsupport::writeBinaryFile(path.string(), testsupport::smallTarkelRecording(1, 2));
        return path.string();
    }

    std::string writeFile(const fs::path& path, const std::string& bytes = "x") const {
        fs::create_directories(path.parent_path());
        testsupport::writeBinaryFile(path.string(), bytes);
        return path.string();
    }

    // A complete recording: start block, records and footer, with one header shared by both ends.
    std::string writeJnr(const std::string& name) const {
        const jnrfiles::JnrHeaderBlock header;
        return writeFile(test.folder() / name,
                         jnrfiles::jnrStartBlock(header) +
                             jnrfiles::jnrRecords(jnrfiles::countingJnrRecords(0, 5, 2)) +
                             jnrfiles::jnrFooterBlock(header));
    }

    std::size_t deviceCount() const { return document->projectFile->listDevices().size(); }

    // The context must be declared before the document, which is made from it and is destroyed
    // first.
    TestDocumentContext test;
    std::unique_ptr<COmbrel2Doc> document = test.makeDocument();
};

TEST_F(DocumentImportTest, AddsFilesInAWindowAndListsThoseNotAddedUnderAWarning) {
    const std::string good = writeRecording(test.folder(), 1);
    const std::string unknown = writeFile(test.folder() / "c.xyz");
    const std::string bare = writeFile(test.folder() / "readme");
    const std::string broken = writeFile(test.folder() / "vp12-1009@010224_235959.vmn");
    // One file that can be added and three that cannot: an unknown extension, no extension, and a
    // known extension with unreadable content.
    document->addFiles(std::vector<std::string>{good, unknown, bare, broken});

    EXPECT_EQ(deviceCount(), 1u);
    ASSERT_EQ(test.progress.requests.size(), 1u);
    EXPECT_EQ(test.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(test.progress.requests[0].barCount, 2u);
    EXPECT_EQ(test.progress.requests[0].cancelText, "Cancel");
    EXPECT_EQ(test.progress.windows[0].finishCode, ProgressWindow::doneResult);
    ASSERT_EQ(test.prompt.messages().size(), 1u);
    // The paths come from a sorted set, not from the order of the call. Here both agree, since
    // c.xyz sorts before readme and readme before vp12-1009. The added file is not mentioned.
    EXPECT_EQ(test.prompt.messages()[0],
              "File not added : \n\t - " + unknown + "\n\t - " + bare + "\n\t - " + broken + "\n");
    EXPECT_EQ(test.prompt.asked.back().icon, MessageIcon::Warning);
    // One hint for the whole run, however many files it had.
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentImportTest, SaysNothingWhenEveryFileWasAdded) {
    document->addFiles(std::vector<std::string>{writeRecording(test.folder(), 1),
                                                writeRecording(test.folder(), 2)});
    EXPECT_EQ(deviceCount(), 2u);
    EXPECT_TRUE(test.prompt.messages().empty());
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentImportTest, DoesNothingWithoutAProject) {
    // Without a project the command must return before it opens a window, so neither a request nor
    // a hint is recorded.
    document->projectFile.reset();
    document->addFiles(std::vector<std::string>{writeRecording(test.folder(), 1)});
    EXPECT_TRUE(test.progress.requests.empty());
    EXPECT_TRUE(test.views.hints.empty());
}

// Every file without a reader moves the bars three times (bar 1 reset, bar 1
// and bar 0 stepped) after the two positions of the set-up: the ninth move
// is the reset of the third file.
TEST_F(DocumentImportTest, ACancelDuringTheThirdOfFiveFilesStillShowsTheSummary) {
    std::vector<std::string> paths;
    for (const char* name : {"a.xyz", "b.xyz", "c.xyz", "d.xyz", "e.xyz"})
        paths.push_back(writeFile(test.folder() / name));
    test.progress.cancelAfterMoves = 9;
    document->addFiles(paths);

    // A cancelled window has no finish code, unlike a run that reached its end. The third file is
    // in the message because its import is finished before the cancel is looked at; the fourth and
    // fifth were never tried, so they are not listed as refused.
    EXPECT_FALSE(test.progress.windows[0].finishCode.has_value());
    EXPECT_EQ(test.prompt.messages(), Texts{"File not added : \n\t - " + paths[0] + "\n\t - " +
                                            paths[1] + "\n\t - " + paths[2] + "\n"});
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentImportTest, AddsTheRecordingsOfAFolderInPathOrderWithoutFollowingLinks) {
    // Only two files may be taken: the .tmq and .qvt are not collected from a folder, and the
    // third recording can be reached only through links.
    const fs::path survey = test.folder() / "survey";
    const std::string top = writeRecording(survey, 1, ".VMN");            // survey/vp12-...
    const std::string nested = writeRecording(survey / "sub", 2, ".iab"); // survey/sub/in12-...
    writeFile(survey / "c.tmq");
    writeFile(survey / "d.qvt");
    const std::string linkedTarget = writeRecording(test.folder() / "elsewhere", 3);
    fs::create_directory_symlink(test.folder() / "elsewhere", survey / "linked");
    fs::create_symlink(linkedTarget, survey / "link.vmn");
    test.prompt.folders.push_back(survey);
    document->addFilesFromFolder();

    EXPECT_EQ(deviceCount(), 2u);
    // The order is that of the full paths: "survey/sub/..." sorts before "survey/vp12-...", so the
    // nested file comes first although it was written second.
    EXPECT_EQ(drainJournal(Journal::Severity::event),
              (Texts{"Add file : " + nested + "\n", "Add file : " + top + "\n"}));
    EXPECT_TRUE(test.prompt.messages().empty());
}

TEST_F(DocumentImportTest, AFolderWithoutAcceptedFilesStillRunsTheWindow) {
    // A .tmq can be added by choosing it, but a folder scan passes it over, so the list of files
    // is empty here. The run still ends normally and sends its hint.
    writeFile(test.folder() / "survey" / "c.tmq");
    test.prompt.folders.push_back(test.folder() / "survey");
    document->addFilesFromFolder();
    ASSERT_EQ(test.progress.windows.size(), 1u);
    EXPECT_EQ(test.progress.windows[0].finishCode, ProgressWindow::doneResult);
    EXPECT_TRUE(test.prompt.messages().empty());
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentImportTest, ACancelledPickerAddsNothing) {
    // No answer was queued for the pickers, which stands for a user who closes them. Each of the
    // three commands must then stop before it opens a window.
    document->addFilesFromFolder();
    document->addFilesFromDialog();
    document->OnAddJnrAsI();
    EXPECT_TRUE(test.progress.requests.empty());
    EXPECT_TRUE(test.views.hints.empty());
}

TEST_F(DocumentImportTest, AddsTheFilesChosenInTheDialogOfEveryFormat) {
    test.prompt.filesToOpen.push_back({writeRecording(test.folder(), 1)});
    document->addFilesFromDialog();
    ASSERT_EQ(test.prompt.fileDialogs.size(), 1u);
    // Nine rows mean the request for all formats; the command that adds as current offers one.
    EXPECT_EQ(test.prompt.fileDialogs[0].filters.size(), 9u);
    EXPECT_EQ(deviceCount(), 1u);
}

TEST_F(DocumentImportTest, ListsTheJnrFilesAddedAsCurrentUnderAnInformation) {
    const std::string jnr = writeJnr("line.jnr");
    test.prompt.filesToOpen.push_back({jnr});
    document->OnAddJnrAsI();
    EXPECT_EQ(test.prompt.fileDialogs[0].filters.size(), 1u);
    EXPECT_EQ(deviceCount(), 1u);
    const auto channels = document->projectFile->listChansByStatusByDevice(true);
    EXPECT_TRUE(channels.contains(Channel_Data_t::I));
    EXPECT_FALSE(channels.contains(Channel_Data_t::V));
    // Files added this way are listed even when nothing went wrong, whereas a plain add stays
    // silent.
    EXPECT_EQ(test.prompt.messages(), Texts{"Added files : \n\t - " + jnr + "\n"});
    EXPECT_EQ(test.prompt.asked.back().icon, MessageIcon::Information);
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentImportTest, ListsBothBlocksWhenAJnrFileWasNotAdded) {
    const std::string jnr = writeJnr("line.jnr");
    const std::string broken = writeFile(test.folder() / "broken.jnr");
    document->addJnrFilesAsI({jnr, broken});
    // Both blocks share one message, the added files first. The title of the second block is
    // enough to turn the icon into a warning.
    EXPECT_EQ(test.prompt.messages(), Texts{"Added files : \n\t - " + jnr +
                                            "\n"
                                            "File not added : \n\t - " +
                                            broken + "\n"});
    EXPECT_EQ(test.prompt.asked.back().icon, MessageIcon::Warning);
}

} // namespace
