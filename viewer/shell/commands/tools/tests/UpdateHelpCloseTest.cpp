/*
 * Checks the update command against a local server, the opening of the help file, and the
 * questions asked when projects or the main window close. The update tests set the server address
 * first and then read the prompt's messages. The closing tests script yes/no answers, which are
 * used up in order, and compare the questions with the recorded activate and close calls. No save
 * path is scripted, so a save question there counts as cancelled.
 */
#include "commonkit/UpdateCheck.h"
#include "platform/os/tests/LoopbackHttpServer.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/shell/commands/tools/CloseSequence.h"
#include "viewer/shell/commands/tools/HelpFile.h"
#include "viewer/shell/commands/tools/tests/ToolCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace RibbonCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A loopback server stands for the update server.
class UpdateCheckCommand : public ToolCommandsTest {
protected:
    // The server address is set through a free function and outlives the fixture, so it is cleared
    // here. Otherwise a later test would still ask a server that is gone.
    ~UpdateCheckCommand() override { CommonKit::setUpdateServer(""); }

    // Takes the version as a ready JSON object and pastes it unquoted into the reply. The reply is
    // set before the address is handed over, so a check can never reach the server without one.
    void offerVersion(const std::string& version) {
        server.respond(200, "application/json",
                       "{\"ombrelII\": {\"url\": \"https://x/SetupOmbrel2.exe\", \"version\": " +
                           version + "}}");
        CommonKit::setUpdateServer(server.baseUrl());
    }

    LoopbackHttpServer server;
};

} // namespace

TEST_F(UpdateCheckCommand, ANewerVersionIsOnlyReported) {
    offerVersion("{\"maj\": 999, \"min\": 1, \"release\": 2, \"build\": 3}");
    commands.run(ID_CHECK_UPDATE, nullptr);
    // The message joins the title text, " : ", the four numbers in the order maj, min, release,
    // build, and the question text: 999, 1, 2 and 3 give 999.1.2.3.
    EXPECT_THAT(context.prompt.messages(),
                ElementsAre("Version available : 999.1.2.3 New version is available.\nWould you "
                            "download it ?"));
    EXPECT_THAT(context.programs.launches, IsEmpty());
    EXPECT_THAT(context.programs.openedFiles, IsEmpty());
    EXPECT_THAT(windows().calls, IsEmpty());
}

TEST_F(UpdateCheckCommand, AnOlderListedVersionIsUpToDate) {
    offerVersion("{\"maj\": 0, \"min\": 0, \"release\": 0, \"build\": 0}");
    commands.run(ID_CHECK_UPDATE, nullptr);
    EXPECT_THAT(context.prompt.messages(), ElementsAre("This version is up to date."));
}

TEST_F(UpdateCheckCommand, AFailedRequestShowsItsReason) {
    // Nothing is expected to listen on this loopback port, so the request fails at once without
    // leaving the machine.
    CommonKit::setUpdateServer("http://127.0.0.1:1");
    commands.run(ID_CHECK_UPDATE, nullptr);
    ASSERT_EQ(context.prompt.messages().size(), 1U);
    EXPECT_THAT(context.prompt.messages().front(), HasSubstr("\nAre you connected to internet?"));
}

// offerVersion is not called, so no address is set although the loopback server runs. Its empty
// request list shows that the check stayed silent, and the user still gets the up-to-date message.
TEST_F(UpdateCheckCommand, WithoutServerNothingIsRequested) {
    commands.run(ID_CHECK_UPDATE, nullptr);
    EXPECT_THAT(context.prompt.messages(), ElementsAre("This version is up to date."));
    EXPECT_THAT(server.requestedPaths(), IsEmpty());
}

TEST_F(ToolCommandsTest, HelpFileOfTheProgramFolderOpensWithTheDesktop) {
    const std::filesystem::path helpFile = context.folder() / "OmbrelII.chm";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked for.
    std::ofstream(helpFile) << "help";
    openHelpFile(context.programs, context.folder());
    EXPECT_THAT(context.programs.openedFiles, ElementsAre(helpFile));
    EXPECT_THAT(context.programs.launches, IsEmpty());
}

TEST_F(ToolCommandsTest, MissingHelpFileOpensNothing) {
    openHelpFile(context.programs, context.folder());
    EXPECT_THAT(context.programs.openedFiles, IsEmpty());
}

namespace {

// Two documents: new projects that were never saved, or saved ones.
class CloseSequence : public ToolCommandsTest {
protected:
    // The titles identify the documents in the recorded calls, such as "closeDocument first".
    CloseSequence() {
        first->title = "first";
        second->title = "second";
    }
    void makeUnsaved() {
        for (COmbrel2Doc* document : documents()) {
            document->isNew = true;
        }
    }
    void makeSaved() {
        for (COmbrel2Doc* document : documents()) {
            document->isNew = false;
            document->hasPath = true;
        }
    }
    // Hands out plain pointers in a fixed order that the expected calls rely on; the fixture keeps
    // ownership.
    std::vector<COmbrel2Doc*> documents() { return {first.get(), second.get()}; }
    std::vector<std::string> askedKinds() const {
        std::vector<std::string> kinds;
        for (const ScriptedPrompt::Asked& asked : context.prompt.asked) {
            kinds.push_back(asked.kind);
        }
        return kinds;
    }

    std::unique_ptr<COmbrel2Doc> first = context.makeDocument();
    std::unique_ptr<COmbrel2Doc> second = context.makeDocument();
};

} // namespace

TEST_F(CloseSequence, CloseAllWithTwoUnsavedProjectsAsksNothing) {
    makeUnsaved();
    // Runs with the flag off and on, since closing must restore the value it found and not simply
    // reset it to false.
    for (const bool before : {false, true}) {
        windows().calls.clear();
        context.app.noSaveQuestion = before;
        closeAllProjects(commands.frameContext, documents());
        EXPECT_THAT(context.prompt.asked, IsEmpty());
        EXPECT_THAT(windows().calls, ElementsAre("closeDocument first", "closeDocument second"));
        EXPECT_EQ(context.app.noSaveQuestion, before);
    }
}

// The first project gets Yes and may close. The second gets No, which leads to a save question
// that has no path to answer it, so it stays. That gives the kinds yesno, yesno, save, one closed
// document, and false because the window must stay open.
TEST_F(CloseSequence, ClosingTheWindowAsksEachProjectAndKeepsOneWhoseSaveWasCancelled) {
    makeUnsaved();
    context.prompt.yesNoAnswers = {true, false}; // quit without saving; then No, and no path
    EXPECT_FALSE(closeMainWindow(commands.frameContext, documents()));
    EXPECT_THAT(askedKinds(), ElementsAre("yesno", "yesno", "save"));
    EXPECT_THAT(windows().calls, ElementsAre("activateDocument first", "activateDocument second",
                                             "closeDocument first"));
    EXPECT_FALSE(context.app.noSaveQuestion);
}

TEST_F(CloseSequence, DocumentsThatMayCloseLeaveOutTheOneThatMustStay) {
    makeUnsaved();
    // The answers are the reverse of the test above: now the first project stays and the second
    // may close, so the result cannot come from position alone.
    context.prompt.yesNoAnswers = {false, true};
    EXPECT_THAT(documentsThatMayClose(windows(), documents()), ElementsAre(second.get()));
}

TEST_F(CloseSequence, ClosingTheWindowWithSavedProjectsAsksNothingAndCloses) {
    makeSaved();
    EXPECT_TRUE(closeMainWindow(commands.frameContext, documents()));
    EXPECT_THAT(context.prompt.asked, IsEmpty());
    // Both projects are activated before either is closed: the decision is complete for the whole
    // list before the first document goes.
    EXPECT_THAT(windows().calls, ElementsAre("activateDocument first", "activateDocument second",
                                             "closeDocument first", "closeDocument second"));
}
