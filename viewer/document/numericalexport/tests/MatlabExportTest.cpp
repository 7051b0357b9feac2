/*
 * Runs COmbrel2Doc::exportMatlab against a test context that answers the save dialog with a
 * prepared path and records dialogs, progress requests and messages. The copy is written under
 * another name beside the target and then renamed over it, so the tests look at the whole export
 * folder as well as at the target: after success, cancellation or failure, line1.hdf5 must be the
 * one entry there. A good copy is opened again as a project and compared with the source by its
 * counts.
 */
#include "platform/h5/File.h"
#include "testsupport/FileBytes.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names come back sorted and without their folder, so that a single comparison also reveals a
// temporary copy left behind.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class MatlabExportTest : public surveydocument::SurveyDocumentTest {
protected:
    void SetUp() override {
        openSurvey(true);
        std::filesystem::create_directory(exportFolder);
        // The answer to the next save dialog. A test that wants the dialog cancelled clears the
        // list again.
        context.prompt.filesToSave.push_back(target);
    }

    // The copy is a project of the same content, in the older layout: HDF5's
    // default file properties, without persistent free-space tracking.
    void expectCopyOfTheProject() {
        // The raw HDF5 file is looked at first, since the persist setting belongs to the file's
        // creation properties and does not show in the project's contents.
        EXPECT_FALSE(h5::File::open(target, h5::File::Access::ReadOnly)
                         .creationProperties()
                         .fileSpaceStrategy()
                         .persist);
        ProjectFile copy(target.string(), false);
        EXPECT_EQ(copy.listResults().size(), project().listResults().size());
        EXPECT_EQ(copy.listChannels(true).size(), project().listChannels(true).size());
        EXPECT_EQ(copy.listStatus().size(), project().listStatus().size());
    }

    // Must stay declared before target, which is built from it: members are initialised in the
    // order of their declaration.
    const std::filesystem::path exportFolder = context.folder() / "export";
    const std::filesystem::path target = exportFolder / "line1.hdf5";
};

TEST_F(MatlabExportTest, TheDialogOffersTheProjectsNameAsHdf5) {
    context.prompt.filesToSave.clear();
    document->exportMatlab();
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = context.prompt.fileDialogs[0];
    EXPECT_EQ(dialog.defaultExtension, "hdf5");
    // The offered name is the project's own with its extension replaced: survey.h5 becomes
    // survey.hdf5, in the project's folder and not in the export folder.
    EXPECT_EQ(dialog.initialFileName, "survey.hdf5");
    EXPECT_EQ(dialog.initialFolder, context.folder());
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].name, "HDF Files (*.hdf5)");
    EXPECT_THAT(dialog.filters[0].patterns, ElementsAre("*.hdf5"));
    EXPECT_THAT(context.progress.requests, IsEmpty()); // cancelled: nothing runs
    EXPECT_THAT(namesIn(exportFolder), IsEmpty());
}

TEST_F(MatlabExportTest, TheCopyReopensAsAProjectOfTheSameContent) {
    document->exportMatlab();
    ASSERT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(context.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(context.progress.requests[0].barCount, 1u);
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    EXPECT_THAT(context.prompt.messages(), IsEmpty());
    EXPECT_THAT(namesIn(exportFolder), ElementsAre("line1.hdf5"));
    expectCopyOfTheProject();
}

// The project's own group of vector data deflates; the copy's keeps HDF5's
// default group properties, without filters.
TEST_F(MatlabExportTest, TheCopysVectorDataGroupHasNoFilters) {
    document->exportMatlab();
    const h5::File copy = h5::File::open(target, h5::File::Access::ReadOnly);
    EXPECT_THAT(copy.group("results/vectorData").creationProperties().filters(), IsEmpty());
}

TEST_F(MatlabExportTest, AnExistingFileIsReplacedByTheCopy) {
    testsupport::writeFileBytes(target, "old");
    document->exportMatlab();
    EXPECT_THAT(namesIn(exportFolder), ElementsAre("line1.hdf5"));
    expectCopyOfTheProject();
}

TEST_F(MatlabExportTest, ACancelledExportKeepsTheOldFile) {
    testsupport::writeFileBytes(target, "old");
    // Makes the test's progress runner cancel the export. The run then does not end with
    // doneResult, so the rename is skipped and the partly written copy removed.
    context.progress.cancelAfterMoves = 0;
    document->exportMatlab();
    EXPECT_EQ(testsupport::readFileBytes(target), "old");
    EXPECT_THAT(namesIn(exportFolder), ElementsAre("line1.hdf5"));
    // Cancelling is no error: writeCopyOver returns an empty text and exportMatlab stays silent.
    EXPECT_THAT(context.prompt.messages(), IsEmpty());
}

TEST_F(MatlabExportTest, AFailedExportKeepsWhatWasThereAndSaysSo) {
    std::filesystem::create_directory(target); // a folder cannot be replaced by the copy
    // A file inside makes the folder impossible to replace and shows afterwards that its contents
    // were left alone.
    testsupport::writeFileBytes(target / "kept", "old");
    document->exportMatlab();
    EXPECT_EQ(testsupport::readFileBytes(target / "kept"), "old");
    // Here the copy itself succeeds and the rename fails, so the finished copy must be removed
    // from beside the target.
    EXPECT_THAT(namesIn(exportFolder), ElementsAre("line1.hdf5"));
    const auto messages = context.prompt.messages();
    ASSERT_EQ(messages.size(), 1u);
    // Only the start of the message is compared, because the rest is the system's own wording of
    // the failure.
    EXPECT_EQ(messages[0].rfind("Error in writting file : cannot replace " + target.string(), 0),
              0u)
        << messages[0];
    EXPECT_EQ(context.prompt.asked.back().icon, MessageIcon::Error);
    const auto errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("COmbrel2Doc::exportMatlab : cannot replace ", 0), 0u) << errors[0];
}

// Without a project the call returns before the save dialog, as the suggested name is taken from
// the project.
TEST(MatlabExportWithoutProjectTest, AsksNothing) {
    TestDocumentContext context;
    const auto document = context.makeDocument();
    document->exportMatlab();
    EXPECT_THAT(context.prompt.fileDialogs, IsEmpty());
}

} // namespace
