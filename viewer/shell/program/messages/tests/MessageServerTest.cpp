/*
 * Sends texts to a main frame as another program would and checks the documents and the state that
 * result. The fixture gives a test its own environment, frame and project on disk, and a
 * parameterised fixture on top of it tries several ways of writing the project's path. The server
 * performs messages through queued calls, and the tests run no event loop themselves, so they rely
 * on sendToFrame() having let the frame work by the time it returns.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"

#include <QDialog>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Messages of other programs, sent over the frame's socket as they would
// send them, and what the frame does with them.

namespace {

class MessagesToTheFrame : public testing::Test {
protected:
    // Declared before the frame it makes and the project in its folder, so it outlives the frame.
    ProgramTestEnvironment environment;
    std::unique_ptr<CMainFrame> frame = environment.makeFrame();
    // In a folder with a blank in its name.
    viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "my survey");
    std::string path = survey.path.string();
};

struct OpeningMessage {
    const char* name;
    // A function rather than a text, because the path is known only once the fixture has made its
    // project. Lambdas without captures convert to this pointer.
    std::string (*text)(const std::string& path);
};

const OpeningMessage s_openingMessages[] = {
    {"DuvidsBarePath", [](const std::string& path) { return path; }},
    {"QuotedPathAfterABlank", [](const std::string& path) { return " \"" + path + "\""; }},
    {"KeyEWithAQuotedPath", [](const std::string& path) { return "-e \"" + path + "\""; }},
};

class OpeningMessages : public MessagesToTheFrame,
                        public testing::WithParamInterface<OpeningMessage> {};

TEST_P(OpeningMessages, OpenTheProjectAndTellItsView) {
    ASSERT_TRUE(sendToFrame(*frame, 1, GetParam().text(path)));

    ASSERT_EQ(frame->documents().documents().size(), 1U);
    COmbrel2Doc* document = frame->activeDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->projectPath, path);
    EXPECT_NE(document->projectFile, nullptr);
    EXPECT_TRUE(documentViewReady(*frame, *document));
}

INSTANTIATE_TEST_SUITE_P(Forms, OpeningMessages, testing::ValuesIn(s_openingMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// The second message names a project that is open already, so the count must stay at 1 and not
// grow to 2.
TEST_F(MessagesToTheFrame, TheSameProjectTwiceKeepsOneDocument) {
    ASSERT_TRUE(sendToFrame(*frame, 1, path));
    ASSERT_TRUE(sendToFrame(*frame, 1, path));
    EXPECT_EQ(frame->documents().documents().size(), 1U);
}

TEST_F(MessagesToTheFrame, ANewProjectMessageAddsTheIAndVFiles) {
    // The folder's name holds a blank, so the paths are quoted to set them apart from the options
    // around them.
    ASSERT_TRUE(sendToFrame(*frame, 1,
                            "-n -i \"" + survey.files.current.string() + "\" -v \"" +
                                survey.files.voltage.string() + "\""));

    COmbrel2Doc* document = frame->activeDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->isNew);
    ASSERT_NE(document->projectFile, nullptr);
    EXPECT_EQ(document->projectFile->listDevices().size(), 2U);
    EXPECT_TRUE(documentViewReady(*frame, *document));
}

TEST_F(MessagesToTheFrame, AMessageOfAnotherTagOpensNothing) {
    // The message still counts as delivered: the result of sending tells that it was taken, not
    // that it was acted on.
    ASSERT_TRUE(sendToFrame(*frame, 2, path));
    EXPECT_TRUE(frame->documents().documents().empty());
}

TEST_F(MessagesToTheFrame, APathThatIsNoProjectOpensNothing) {
    // The file exists but is a voltage file, so the opening itself has to fail, and it must do so
    // without asking the user anything.
    ASSERT_TRUE(sendToFrame(*frame, 1, survey.files.voltage.string()));
    EXPECT_TRUE(frame->documents().documents().empty());
    EXPECT_TRUE(environment.prompt.asked.empty());
}

TEST_F(MessagesToTheFrame, AMessageWaitsWhileAModalWindowIsOpen) {
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // Sending succeeds although the modal window is open, because the sender does not wait for the
    // message to be performed.
    ASSERT_TRUE(sendToFrame(*frame, 1, path));
    EXPECT_TRUE(frame->documents().documents().empty());
}

TEST_F(MessagesToTheFrame, TheDornelProcessIdIsTaken) {
    ASSERT_TRUE(sendToFrame(*frame, 1, "-idDornel 4321"));
    EXPECT_EQ(environment.app.dornelProcessId, 4321);
}

} // namespace
