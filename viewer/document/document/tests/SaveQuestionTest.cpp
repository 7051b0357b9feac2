/*
 * Checks which questions COmbrel2Doc::askSaveModified puts to the user and whether it then lets
 * the document close. Each test makes a document from a TestDocumentContext, sets its flags and
 * scripts the yes/no answers, calls askSaveModified once and reads back what the scripted prompt
 * recorded. The parameterized test covers the return value and the kinds of question; the two
 * plain tests cover the wording and the request handed to the save dialog.
 */
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The document's state, the user's answer to the question and to the save
// dialog, whether the document may close and what the user was shown.
struct SaveCase {
    std::string name;
    bool noSaveQuestion = false;
    bool isNew = true;
    bool hasPath = false;
    std::deque<bool> quitWithoutSaving;
    bool mayClose = false;
    std::vector<std::string> asked; // kinds, in order
};

// Columns follow the field order of SaveCase. No row scripts a path for the save dialog, so a "no"
// to quitting leads to "save" and the document stays open: {false} gives {"yesno", "save"} and
// mayClose false, while {true} stops after "yesno" and may close. The first two rows script no
// answer because no question is expected.
const SaveCase s_saveCases[] = {
    {"NoSaveQuestion", true, true, false, {}, true, {}},
    {"SavedProject", false, false, true, {}, true, {}},
    {"QuitWithoutSaving", false, true, false, {true}, true, {"yesno"}},
    {"SaveDialogCancelledKeepsItOpen", false, true, false, {false}, false, {"yesno", "save"}},
    {"OldProjectWithoutPathAsks", false, false, false, {false}, false, {"yesno", "save"}},
};

class SaveQuestionTest : public ::testing::TestWithParam<SaveCase> {};

std::vector<std::string> kindsOf(const ScriptedPrompt& prompt) {
    std::vector<std::string> kinds;
    for (const ScriptedPrompt::Asked& question : prompt.asked) {
        kinds.push_back(question.kind);
    }
    return kinds;
}

TEST_P(SaveQuestionTest, AsksOnlyForANewProject) {
    const SaveCase& saveCase = GetParam();
    TestDocumentContext context;
    auto document = context.makeDocument();
    context.app.noSaveQuestion = saveCase.noSaveQuestion;
    document->isNew = saveCase.isNew;
    document->hasPath = saveCase.hasPath;
    document->projectPath = "/data/survey.h5";
    context.prompt.yesNoAnswers = saveCase.quitWithoutSaving;

    EXPECT_EQ(document->askSaveModified(), saveCase.mayClose);
    EXPECT_EQ(kindsOf(context.prompt), saveCase.asked);
}

// The case name becomes part of the test's name, so GoogleTest needs it unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, SaveQuestionTest, ::testing::ValuesIn(s_saveCases),
                         [](const auto& info) { return info.param.name; });

TEST(SaveQuestionTextTest, AsksWithTheWarningAndOffersAProjectFile) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    document->isNew = true;
    document->projectPath = "/work/TarkelSurvey1.h5";
    context.prompt.yesNoAnswers = {false};
    document->askSaveModified();

    // ASSERT rather than EXPECT, because the lines below index into the list and must not run when
    // it is shorter.
    ASSERT_EQ(context.prompt.asked.size(), 2u);
    EXPECT_EQ(context.prompt.asked[0].text, "File not save.\nQuit without saving?");
    EXPECT_EQ(context.prompt.asked[0].icon, MessageIcon::Warning);
    // Return keeps the project open.
    EXPECT_EQ(context.prompt.asked[0].defaultAnswer, PromptAnswer::No);
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = context.prompt.fileDialogs[0];
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].name, "Ombrel Files (*.h5)");
    EXPECT_EQ(dialog.filters[0].patterns, std::vector<std::string>{"*.h5"});
    EXPECT_EQ(dialog.defaultExtension, "h5");
    // A new project suggests no file name, although projectPath was set above.
    EXPECT_EQ(dialog.initialFileName, "");
}

TEST(SaveQuestionTextTest, AnOldProjectStartsTheDialogOnItsPath) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    document->isNew = false;
    document->hasPath = false;
    document->projectPath = "/data/survey.h5";
    context.prompt.yesNoAnswers = {false};
    document->askSaveModified();
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(context.prompt.fileDialogs[0].initialFileName, "/data/survey.h5");
}

} // namespace
