/*
 * Runs OnNewDocument with scripted dialogs and real recorder files, and judges the result mainly
 * by the kinds of channels that the project then lists. The recorder files are shared by the tests
 * of a suite, while each test has its own context and document. Application state and dialog
 * answers are set first, because OnNewDocument reads them while it runs. It either takes the
 * roll-along way and stops there, or adds the pending files and then offers the add-file choice.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyRecorderFiles.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/startup/CommandLineResults.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A new project filled from what the application holds: the roll-along
// dialog, the files of the command line or of other programs, and then the
// add-file dialog.
class NewProjectFillTest : public ::testing::Test {
protected:
    // googletest calls this once for each suite, so also for NewRollAlongCancelled, which inherits
    // it; the pointers are then set anew.
    static void SetUpTestSuite() {
        s_folder = new testsupport::TemporaryDirectory;
        s_files = new viewerprojects::SurveyRecorderFiles(viewerprojects::writeSurveyRecorderFiles(
            s_folder->path() / "recordings", viewerprojects::generateSurveyRecordings()));
    }
    static void TearDownTestSuite() {
        delete s_files;
        delete s_folder;
    }

    // The kinds of channels with samples in the project, I first.
    std::vector<Channel_Data_t> channelKinds() const {
        std::vector<Channel_Data_t> kinds;
        for (const auto& [kind, channels] :
             document->projectFile->listChansByStatusByDevice(true)) {
            kinds.push_back(kind);
        }
        return kinds;
    }

    // Pointers, so that the files are made and removed with the suite and not during static
    // initialisation.
    static testsupport::TemporaryDirectory* s_folder;
    static viewerprojects::SurveyRecorderFiles* s_files;

    // Declared before the document and therefore destroyed after it: the document refers to this
    // context as long as it lives.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

testsupport::TemporaryDirectory* NewProjectFillTest::s_folder = nullptr;
viewerprojects::SurveyRecorderFiles* NewProjectFillTest::s_files = nullptr;

// An answer of the roll-along dialog that must leave no project: nullopt stands for a cancel, an
// empty vector for OK without records.
struct RollAlongAnswer {
    std::string name;
    std::optional<std::vector<RollAlong>> records;
};

class NewRollAlongCancelled : public NewProjectFillTest,
                              public ::testing::WithParamInterface<RollAlongAnswer> {};

TEST_P(NewRollAlongCancelled, LeavesNoProject) {
    // With no download held, this flag leads OnNewDocument to the roll-along dialog before it
    // looks at the pending files.
    context.app.rollAlongCreation = true;
    context.dialogs.rollAlongAnswers.push_back(GetParam().records);

    EXPECT_FALSE(document->OnNewDocument());

    // The project file was already made when the dialog ran, so the refusal has to undo path, file
    // and isNew.
    EXPECT_EQ(document->projectFile, nullptr);
    EXPECT_EQ(document->projectPath, "");
    EXPECT_FALSE(document->isNew);
    EXPECT_TRUE(context.dialogs.addFileDialogsShown.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, NewRollAlongCancelled,
                         ::testing::Values(RollAlongAnswer{"Cancelled", std::nullopt},
                                           RollAlongAnswer{"NoRecords", std::vector<RollAlong>{}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NewProjectFillTest, RollAlongRecordsFillTheProjectWithoutTheAddFileDialog) {
    context.app.rollAlongCreation = true;
    context.dialogs.rollAlongAnswers.push_back(
        std::vector<RollAlong>{RollAlong(s_files->current.string(), 0, 0, 0),
                               RollAlong(s_files->voltage.string(), 0, 0, 0)});

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), (std::vector<Channel_Data_t>{Channel_Data_t::I, Channel_Data_t::V}));
    EXPECT_TRUE(context.dialogs.addFileDialogsShown.empty());
}

// The start line -n -i <current> -v <voltage>.
OMCommandLineInfo newProjectLine(const viewerprojects::SurveyRecorderFiles& files) {
    OMCommandLineInfo line;
    line.nFlag = true;
    line.iGiven = line.vGiven = true;
    line.i = files.current.string();
    line.v = files.voltage.string();
    return line;
}

TEST_F(NewProjectFillTest, TheFilesOfTheCommandLineAreAddedThenTheChoiceIsOffered) {
    applyCommandLine(context.app, newProjectLine(*s_files));

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), (std::vector<Channel_Data_t>{Channel_Data_t::I, Channel_Data_t::V}));
    // Shown once, started with the folder choice.
    EXPECT_EQ(context.dialogs.addFileDialogsShown, std::vector<bool>{true});
    // OnNewDocument swaps the set with an empty one before adding, so the next new project does
    // not get these files again.
    EXPECT_TRUE(context.app.pendingFiles.empty());
}

// A later request of another program (-n -v <voltage>) names the files of
// its project: the start line's are not added again.
TEST_F(NewProjectFillTest, ALaterRequestOpensTheFilesItNamesNotThoseOfTheStartLine) {
    applyCommandLine(context.app, newProjectLine(*s_files));
    context.app.pendingFiles = {s_files->voltage.string()}; // as the message handler sets them

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), std::vector<Channel_Data_t>{Channel_Data_t::V});
}

TEST_F(NewProjectFillTest, WithoutTheKeyNThePendingFilesAreAddedAndForgotten) {
    context.app.pendingFiles = {s_files->voltage.string()};

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), std::vector<Channel_Data_t>{Channel_Data_t::V});
    EXPECT_TRUE(context.app.pendingFiles.empty());
}

TEST_F(NewProjectFillTest, TheFolderChoiceAddsTheFilesOfTheChosenFolder) {
    context.dialogs.addFileAnswers.push_back(true);
    context.prompt.folders.push_back(s_files->current.parent_path());

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), (std::vector<Channel_Data_t>{Channel_Data_t::I, Channel_Data_t::V}));
}

TEST_F(NewProjectFillTest, TheFilesChoiceAddsTheChosenFiles) {
    context.dialogs.addFileAnswers.push_back(false);
    context.prompt.filesToOpen.push_back({s_files->voltage});

    ASSERT_TRUE(document->OnNewDocument());

    EXPECT_EQ(channelKinds(), std::vector<Channel_Data_t>{Channel_Data_t::V});
}

} // namespace
