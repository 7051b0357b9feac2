/*
 * Checks how OnNewDocument takes over a device download that the application holds. One call
 * copies one download and releases it, the recorder data before the result data, and no dialog
 * follows. The source files are written once for the suite; each test loads its own objects from
 * them, because the document resets those it has copied.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class DownloadedDataTest : public ::testing::Test {
protected:
    // The recorder file of the survey's I device, and the BINX file of the
    // results of a survey.
    static void SetUpTestSuite() {
        s_folder = new testsupport::TemporaryDirectory;
        // Only the path is copied out of the temporary; the file itself stays in s_folder until
        // the teardown.
        s_recorderFile = new fs::path(
            viewerprojects::writeSurveyRecorderFiles(s_folder->path() / "recordings",
                                                     viewerprojects::generateSurveyRecordings())
                .current);
        s_binxFile = new fs::path(
            viewerprojects::writeResultsOnlyProject(s_folder->path() / "results").binxFile);
    }
    static void TearDownTestSuite() {
        delete s_recorderFile;
        delete s_binxFile;
        delete s_folder;
    }

    static testsupport::TemporaryDirectory* s_folder;
    static fs::path* s_recorderFile;
    static fs::path* s_binxFile;

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

testsupport::TemporaryDirectory* DownloadedDataTest::s_folder = nullptr;
fs::path* DownloadedDataTest::s_recorderFile = nullptr;
fs::path* DownloadedDataTest::s_binxFile = nullptr;

TEST_F(DownloadedDataTest, TheRecorderDataComesFirstAndTheResultsWait) {
    context.app.downloadedRecorderFile = std::make_unique<IAB_VMN_File>(s_recorderFile->string());
    context.app.downloadedResultFile = std::make_unique<BINX_File>(s_binxFile->string());

    ASSERT_TRUE(document->OnNewDocument());
    EXPECT_EQ(context.app.downloadedRecorderFile, nullptr);
    // Still held: takeDownloadedData returns after the recorder file, which leaves the results to
    // the next new project.
    EXPECT_NE(context.app.downloadedResultFile, nullptr);
    const auto channels = document->projectFile->listChansByStatusByDevice(true);
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels.begin()->first, Channel_Data_t::I);
    EXPECT_TRUE(document->projectFile->listResults().empty());
}

TEST_F(DownloadedDataTest, EveryRecordOfTheResultFileIsCopied) {
    // Counted from a separate load, since the application's object is gone after the copy.
    const std::size_t records = BINX_File(s_binxFile->string()).getDatas().size();
    // Without records the size check below would compare 0 with 0 and pass even if nothing were
    // copied.
    ASSERT_GT(records, 0u);
    context.app.downloadedResultFile = std::make_unique<BINX_File>(s_binxFile->string());

    ASSERT_TRUE(document->OnNewDocument());
    EXPECT_EQ(context.app.downloadedResultFile, nullptr);
    EXPECT_EQ(document->projectFile->listResults().size(), records);
    EXPECT_TRUE(context.dialogs.addFileDialogsShown.empty());
}

} // namespace
