/*
 * Runs ID_BATCH and checks the recorded launch, its arguments and the projects still open. A saved
 * project is closed and passed on by its path, and a message carrying that path opens it again. A
 * new project has to be saved first; when that fails or is cancelled, nothing starts and the
 * project stays. The fixture leaves the frame null, so each test calls makeFrame() before it uses
 * the frame, after setting the mode if it needs one.
 */
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The Duvid command: what it starts, with which arguments, and what becomes of
// the project.

namespace {

using RibbonCommand::ID_BATCH;

// Compared letter by letter with the message the frame shows, so the wording here has to follow
// that text exactly.
const std::string s_not_saved = "File not save. Cannot open Duvid.";

class DuvidHandover : public testing::Test {
protected:
    // The frame is made by each test, once the mode is chosen.
    void makeFrame() {
        frame = environment.makeFrame();
        // Replaces the path the frame started with, so that the command finds the file written by
        // this fixture. It has to follow the creation of the frame, whose state it changes.
        frame->state().pathExeBatch = duvid.string();
    }

    // Gives the arguments of the first launch. The result is empty both when nothing was launched
    // and when a launch had no arguments, so a test that must tell these apart also checks the
    // number of launches.
    std::vector<std::string> launchedArguments() const {
        return environment.programs.launches.empty()
                   ? std::vector<std::string>{}
                   : environment.programs.launches.front().arguments;
    }

    // The order of these members matters: the files below are written into this environment's
    // folder, path is taken from survey, and frame comes last so that it is destroyed first.
    ProgramTestEnvironment environment;
    std::filesystem::path duvid = writeStandInProgram(environment.folder() / "Duvid");
    viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "survey");
    std::string path = survey.path.string();
    // The path expected after "-p": the project's name with the ending binx.
    std::string binx = (environment.folder() / "survey" / "survey.binx").string();
    std::unique_ptr<CMainFrame> frame;
};

// The viewer that hands the project over names itself, so that Duvid gives
// the project back to it.
std::string thisProcess() {
    return std::to_string(::getpid());
}

struct ModeCase {
    const char* name;
    bool switchL;
    // A function instead of a finished list, because the paths belong to the fixture and do not
    // exist yet when the table is built.
    std::vector<std::string> (*arguments)(const std::string& path, const std::string& binx);
};

// The two modes differ in one argument: the extended one adds "-e" between "-r" and "-p". The
// lambdas capture nothing, which lets them convert to the plain function pointer.
const ModeCase s_modes[] = {
    {"Standard", false,
     [](const std::string& path, const std::string& binx) {
         return std::vector<std::string>{path, "-r", "-p", binx, "-idViewer", thisProcess()};
     }},
    {"Extended", true,
     [](const std::string& path, const std::string& binx) {
         return std::vector<std::string>{path, "-r", "-e", "-p", binx, "-idViewer", thisProcess()};
     }},
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class DuvidHandoverOfASavedProject : public DuvidHandover,
                                     public testing::WithParamInterface<ModeCase> {};

TEST_P(DuvidHandoverOfASavedProject, ClosesItStartsDuvidOnItAndReopensItOnTheReply) {
    environment.app.switchL = GetParam().switchL;
    makeFrame();
    frame->openDocumentFile(path);
    ASSERT_NE(frame->activeDocument(), nullptr);

    frame->runCommand(ID_BATCH);

    ASSERT_EQ(environment.programs.launches.size(), 1U);
    EXPECT_EQ(environment.programs.launches.front().program, duvid);
    EXPECT_EQ(launchedArguments(), GetParam().arguments(path, binx));
    // The project must be gone from the frame once Duvid has been started on it, and without any
    // question, as it was already saved.
    EXPECT_TRUE(frame->documents().documents().empty());
    EXPECT_TRUE(environment.prompt.asked.empty());

    // Duvid's reply: the bare path.
    ASSERT_TRUE(sendToFrame(*frame, 1, path));
    COmbrel2Doc* reopened = frame->activeDocument();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->projectPath, path);
    // The path alone would not show that the project's file was opened again, so the file and the
    // view are checked too.
    EXPECT_NE(reopened->projectFile, nullptr);
    EXPECT_TRUE(documentViewReady(*frame, *reopened));
}

INSTANTIATE_TEST_SUITE_P(Modes, DuvidHandoverOfASavedProject, testing::ValuesIn(s_modes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuvidHandover, ANewProjectIsSavedUnderTheChosenPathFirst) {
    makeFrame();
    frame->OnFileNew();
    ASSERT_NE(frame->activeDocument(), nullptr);
    const std::string saved = (environment.folder() / "saved.h5").string();
    environment.prompt.filesToSave.push_back(saved);

    frame->runCommand(ID_BATCH);

    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
    // The second path follows the one chosen in the dialog: saved.h5 gives saved.binx in the same
    // folder.
    EXPECT_EQ(
        launchedArguments(),
        (std::vector<std::string>{saved, "-r", "-p", (environment.folder() / "saved.binx").string(),
                                  "-idViewer", thisProcess()}));
    EXPECT_TRUE(frame->documents().documents().empty());
}

struct UnsavedCase {
    const char* name;
    // The save dialog's answer; empty: cancelled.
    std::filesystem::path (*chosen)(const std::filesystem::path& folder);
};

// The first case gives no path at all. The second names a folder that is not created, so the
// dialog succeeds and the writing fails.
const UnsavedCase s_unsaved[] = {
    {"SaveDialogCancelled", [](const std::filesystem::path&) { return std::filesystem::path(); }},
    {"SaveFailed",
     [](const std::filesystem::path& folder) { return folder / "missing" / "project.h5"; }},
};

class DuvidHandoverOfAnUnsavedProject : public DuvidHandover,
                                        public testing::WithParamInterface<UnsavedCase> {};

TEST_P(DuvidHandoverOfAnUnsavedProject, ShowsTheMessageAndClosesNothing) {
    makeFrame();
    frame->OnFileNew();
    COmbrel2Doc* document = frame->activeDocument();
    ASSERT_NE(document, nullptr);
    // Only a real path is queued; for the cancelled case the queue stays empty, which the prompt
    // answers as a cancelled dialog.
    if (const std::filesystem::path chosen = GetParam().chosen(environment.folder());
        !chosen.empty()) {
        environment.prompt.filesToSave.push_back(chosen);
    }

    frame->runCommand(ID_BATCH);

    EXPECT_TRUE(environment.programs.launches.empty());
    ASSERT_FALSE(environment.prompt.messages().empty());
    // The last message is compared, which leaves room for an earlier one about the failed save.
    EXPECT_EQ(environment.prompt.messages().back(), s_not_saved);
    // Compares the pointer, so it has to be the same document that stayed open, not one closed and
    // opened again.
    EXPECT_EQ(frame->documents().documents(), std::vector<COmbrel2Doc*>{document});
    EXPECT_TRUE(document->isNew);
    EXPECT_NE(document->projectFile, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DuvidHandoverOfAnUnsavedProject, testing::ValuesIn(s_unsaved),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuvidHandover, WithoutADocumentDuvidStartsWithoutAProject) {
    makeFrame();
    frame->runCommand(ID_BATCH);
    // Checked first, because launchedArguments() is also empty when nothing was launched.
    ASSERT_EQ(environment.programs.launches.size(), 1U);
    EXPECT_TRUE(launchedArguments().empty());
}

TEST_F(DuvidHandover, AnUnknownProgramIsAskedForAndTheChoiceStored) {
    makeFrame();
    // Points into a folder that is not created, so the program cannot be found and the user has to
    // be asked.
    frame->state().pathExeBatch = (environment.folder() / "nowhere" / "Duvid").string();
    environment.prompt.filesToOpen.push_back({duvid});

    frame->runCommand(ID_BATCH);

    ASSERT_EQ(environment.prompt.asked.size(), 1U);
    EXPECT_EQ(environment.prompt.asked.front().kind, "open");
    EXPECT_EQ(environment.prompt.asked.front().text, "Select Duvid executable");
    // The choice must reach both the running frame and the stored preferences, or the question
    // would come back at the next start.
    EXPECT_EQ(frame->state().pathExeBatch, duvid.string());
    EXPECT_EQ(FrameState::readFromPreferences().pathExeBatch, duvid.string());
    EXPECT_EQ(environment.programs.launches.size(), 1U);
}

TEST_F(DuvidHandover, WithoutAProgramNothingStartsAndNothingCloses) {
    makeFrame();
    frame->openDocumentFile(path);
    // No path is set and no answer is queued, so there is no program to start. That has to be
    // settled before the project is closed, or the user would lose the tab for nothing.
    frame->state().pathExeBatch.clear();

    frame->runCommand(ID_BATCH);

    EXPECT_TRUE(environment.programs.launches.empty());
    EXPECT_EQ(frame->documents().documents().size(), 1U);
    EXPECT_TRUE(environment.prompt.messages().empty());
}

} // namespace
