/*
 * Saves a survey project through OnSaveDocument, or through askSaveModified on closing, and checks
 * the files on disk along with the document's state. The fixture opens survey.h5 as a new document
 * without a path; the tests then save to the same file, to another one, or to a target that fails.
 * Recorded progress windows, prompts, journal lines and program messages show how far each save
 * went: flush first, then copy, then the message to Dornel. Failed and cancelled saves share one
 * check that the document still works on its first file.
 */
#include "testsupport/FileBytes.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t s_dornel = 4242;

// The project files under the folder, as paths relative to it, sorted.
std::vector<std::string> projectFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".h5") {
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
    }
    // Directory iteration has no specified order, so the list is sorted to be comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string loadMessage(const std::filesystem::path& projectPath) {
    // For a project saved.h5 this gives -load followed by the quoted path ending in saved.binx.
    return "-load \"" + std::filesystem::path(projectPath).replace_extension(".binx").string() +
           "\"";
}

// A new project, with results, open in a document that Dornel started.
class SaveDocumentTest : public surveydocument::SurveyDocumentTest {
protected:
    SaveDocumentTest() {
        openSurvey(true);
        // Both flags start opposite to the values a successful copy sets, so they show whether the
        // document moved to another file.
        document->isNew = true;
        document->hasPath = false;
        context.app.dornelProcessId = s_dornel;
        // Kept apart because a successful copy changes the document's own path.
        oldPath = document->projectPath;
    }

    std::string inFolder(const std::string& relative) const {
        return (context.folder() / relative).string();
    }

    // The document is still on its first file, with its state as it was.
    void expectOnTheOldFile() {
        // A failed assertion leaves only this helper, not the calling test, but it does keep the
        // next line from dereferencing a null pointer.
        ASSERT_TRUE(document->projectFile);
        EXPECT_EQ(document->projectFile->getName(), oldPath);
        EXPECT_EQ(document->projectPath, oldPath);
        EXPECT_TRUE(document->isNew);
        EXPECT_FALSE(document->hasPath);
        EXPECT_EQ(vChannels().size(), 3u);
    }

    std::string oldPath;
};

TEST_F(SaveDocumentTest, TheFlushRunsInASaveWindow) {
    EXPECT_TRUE(document->OnSaveDocument(oldPath));
    ASSERT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(context.progress.requests[0].title, "Save file");
    EXPECT_EQ(context.progress.requests[0].barCount, 1u);
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    EXPECT_EQ(context.progress.windows[0].finishCode, ProgressWindow::doneResult);
}

// Where the project is saved to, relative to the folder of the open
// survey.h5, and the project files the folder holds afterwards.
struct TargetCase {
    std::string name;
    std::string target;
    bool copies;
    std::vector<std::string> filesAfter;
};

// The second case matches because sub/../survey.h5 becomes survey.h5 once normalised. The last one
// expects two files side by side, so it needs a file system that distinguishes letter case.
const TargetCase s_targetCases[] = {
    {"ItsOwnPathOnlyFlushes", "survey.h5", false, {"survey.h5"}},
    {"ItsOwnPathWithDotSegmentsOnlyFlushes", "sub/../survey.h5", false, {"survey.h5"}},
    {"AnotherNameIsACopy", "saved.h5", true, {"saved.h5", "survey.h5"}},
    {"AnotherFolderIsACopy", "sub/survey.h5", true, {"sub/survey.h5", "survey.h5"}},
    {"ANameDifferentOnlyInCaseIsACopy", "Survey.h5", true, {"Survey.h5", "survey.h5"}},
};

class SaveTargetTest : public SaveDocumentTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(SaveTargetTest, CopiesOnlyToAnotherFile) {
    const TargetCase& target = GetParam();
    const std::string path = inFolder(target.target);
    // Made for every case, though only sub/survey.h5 is written into it; the path with dot
    // segments is resolved lexically.
    std::filesystem::create_directories(context.folder() / "sub");

    EXPECT_TRUE(document->OnSaveDocument(path));

    EXPECT_EQ(projectFilesIn(context.folder()), target.filesAfter);
    if (target.copies) {
        ASSERT_TRUE(document->projectFile);
        EXPECT_EQ(document->projectFile->getName(), path);
        EXPECT_EQ(document->projectPath, path);
        EXPECT_FALSE(document->isNew);
        EXPECT_TRUE(document->hasPath);
        EXPECT_EQ(vChannels().size(), 3u);
        EXPECT_EQ(project().listResults().size(), 3u);
    } else {
        expectOnTheOldFile();
    }
    // One message is sent whether the project was copied or only flushed, and it names the path
    // the document has after the save.
    ASSERT_EQ(context.programs.messages.size(), 1u);
    EXPECT_EQ(context.programs.messages[0].processId, s_dornel);
    EXPECT_EQ(context.programs.messages[0].text, loadMessage(document->projectPath));
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargetTest, testing::ValuesIn(s_targetCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveDocumentTest, AFileAtTheTargetIsReplacedAndTheOldFileKept) {
    const std::string path = inFolder("saved.h5");
    testsupport::writeFileBytes(path, "an older file of the user");

    EXPECT_TRUE(document->OnSaveDocument(path));

    EXPECT_EQ(document->projectFile->getName(), path);
    EXPECT_EQ(project().listResults().size(), 3u);
    // Opening the first file separately shows that it is still a readable project with its three
    // results, not just a name left in the folder.
    const ProjectFile old(oldPath, false);
    EXPECT_EQ(old.listResults().size(), 3u);
}

TEST_F(SaveDocumentTest, AFailedCopyKeepsTheOldFileTheStateAndTellsWhy) {
    // A regular file stands where the target's parent folder should be, so the flush succeeds and
    // the copy fails.
    testsupport::writeFileBytes(inFolder("plain"), "a file, not a folder");

    EXPECT_FALSE(document->OnSaveDocument(inFolder("plain/saved.h5")));

    expectOnTheOldFile();
    EXPECT_EQ(testsupport::readFileBytes(inFolder("plain")), "a file, not a folder");
    EXPECT_THAT(context.prompt.messages(), ElementsAre("Error in save file : Not a directory"));
    EXPECT_EQ(context.prompt.asked[0].icon, MessageIcon::None);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("COmbrel2Doc::OnSaveDocument : fail copy file 20 Not a directory\n"));
    // Dornel is updated after a failed copy too, and is then given the old path.
    ASSERT_EQ(context.programs.messages.size(), 1u);
    EXPECT_EQ(context.programs.messages[0].text, loadMessage(oldPath));
}

TEST_F(SaveDocumentTest, AProjectHeldElsewhereIsNotCopiedUnderItsHolder) {
    // This second owner raises the use count to 2, and saveCopy refuses anything above 1.
    const std::shared_ptr<ProjectFile> holder = document->projectFile;

    EXPECT_FALSE(document->OnSaveDocument(inFolder("saved.h5")));

    // The very same object is expected: the count is checked before the document lets go of its
    // project, so nothing is reopened.
    EXPECT_EQ(document->projectFile, holder);
    expectOnTheOldFile();
    EXPECT_THAT(projectFilesIn(context.folder()), ElementsAre("survey.h5"));
    EXPECT_THAT(context.prompt.messages(),
                ElementsAre("Error in save file : Device or resource busy"));
}

class CancelledFlushTest : public SaveDocumentTest,
                           public testing::WithParamInterface<std::string> {};

TEST_P(CancelledFlushTest, StopsTheSave) {
    // A raw pointer leaves the use count at 1, so a busy project cannot be what prevents the copy.
    const ProjectFile* open = document->projectFile.get();
    context.progress.cancelAfterMoves = 0;

    EXPECT_FALSE(document->OnSaveDocument(inFolder(GetParam())));

    EXPECT_EQ(context.progress.windows[0].finishCode, ProgressWindow::cancelledResult);
    EXPECT_EQ(document->projectFile.get(), open);
    expectOnTheOldFile();
    EXPECT_THAT(projectFilesIn(context.folder()), ElementsAre("survey.h5"));
    // Cancelling is not a failure: the flush flag stays false, so no message is shown.
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, CancelledFlushTest, testing::Values("survey.h5", "saved.h5"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // file name with its dot cannot serve as one.
                             return info.param == "survey.h5" ? std::string("ItsOwnPath")
                                                              : std::string("AnotherPath");
                         });

// The answer No to the question on closing, the path chosen in the save
// dialog, and whether the document may close then.
struct CloseCase {
    std::string name;
    std::string chosen; // relative to the folder; empty: dialog cancelled
    bool mayClose;
    std::vector<std::string> filesAfter;
};

const CloseCase s_closeCases[] = {
    {"SavedUnderTheChosenPath", "saved.h5", true, {"saved.h5", "survey.h5"}},
    {"DialogCancelled", "", false, {"survey.h5"}},
    {"CopyFailed", "plain/saved.h5", false, {"survey.h5"}},
};

class SaveOnCloseTest : public SaveDocumentTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(SaveOnCloseTest, TheDocumentClosesOnlyOnceSaved) {
    const CloseCase& close = GetParam();
    testsupport::writeFileBytes(inFolder("plain"), "a file, not a folder");
    context.prompt.yesNoAnswers = {false};
    // With no file queued, the save dialog returns as cancelled.
    if (!close.chosen.empty()) {
        context.prompt.filesToSave = {inFolder(close.chosen)};
    }

    EXPECT_EQ(document->askSaveModified(), close.mayClose);

    // The file named plain is absent from the expected lists because only the .h5 extension is
    // collected.
    EXPECT_EQ(projectFilesIn(context.folder()), close.filesAfter);
    // The flag began as false and a successful copy sets it, so it agrees with the answer on
    // closing in all three cases.
    EXPECT_EQ(document->hasPath, close.mayClose);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveOnCloseTest, testing::ValuesIn(s_closeCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveDocumentTest, WithoutAProjectNothingIsSaved) {
    document->projectFile.reset();
    EXPECT_FALSE(document->OnSaveDocument(inFolder("saved.h5")));
    // The save returns before the progress window opens and before Dornel is updated, hence both
    // lists are empty.
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_THAT(context.programs.messages, IsEmpty());
    EXPECT_THAT(projectFilesIn(context.folder()), ElementsAre("survey.h5"));
}

} // namespace
