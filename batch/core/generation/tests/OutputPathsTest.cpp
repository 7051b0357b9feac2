/*
 * Checks how the text of the project path box turns into a project path and a log path. The first
 * group works on text alone. The second puts small files into a temporary folder, passes
 * selections that name files there and compares the chosen paths with full paths in the same
 * folder. A recording prompt stands in for the user, so a test can require a message or the
 * absence of one.
 */
#include "batch/core/generation/OutputPaths.h"

#include "batch/core/generation/tests/RecordingPrompt.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using generationtests::RecordingPrompt;

// --- The text of the project path box --------------------------------------

struct PathTextCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the list and made of
    // letters, digits and underscores.
    const char* name;
    std::string text;
    std::string completed;
    // Whether the completed text is valid, not the text as typed.
    bool valid;
};

// GoogleTest finds this overload through the type's namespace and prints the case by its name;
// without it a failure would show raw bytes.
void PrintTo(const PathTextCase& c, std::ostream* out) {
    *out << c.name;
}

class ProjectPathTextTest : public testing::TestWithParam<PathTextCase> {};

TEST_P(ProjectPathTextTest, IsCompletedThenChecked) {
    const PathTextCase& c = GetParam();
    EXPECT_EQ(completeProjectPath(c.text), c.completed);
    // The completed text is checked: "/data/survey" has no extension itself, yet passes as
    // "/data/survey.h5".
    EXPECT_EQ(isValidProjectPath(completeProjectPath(c.text)), c.valid);
}

// The empty text and the folder both complete to a bare ".h5". By the rules of std::filesystem a
// name whose only dot comes first has no extension, which agrees with the refusal expected here.
// In "/data/v1.2/survey" the dot belongs to the folder, so the name still gets its ".h5".
INSTANTIATE_TEST_SUITE_P(
    Texts, ProjectPathTextTest,
    testing::Values(
        PathTextCase{"NoExtensionGetsH5", "/data/survey", "/data/survey.h5", true},
        PathTextCase{"H5IsKept", "/data/survey.h5", "/data/survey.h5", true},
        PathTextCase{"UpperCaseH5IsRefused", "/data/survey.H5", "/data/survey.H5", false},
        PathTextCase{"OtherExtensionIsRefused", "/data/survey.binx", "/data/survey.binx", false},
        PathTextCase{"DottedFolderKeepsTheName", "/data/v1.2/survey", "/data/v1.2/survey.h5", true},
        PathTextCase{"EmptyIsRefused", "", ".h5", false},
        PathTextCase{"FolderIsRefused", "/data/", "/data/.h5", false}),
    [](const testing::TestParamInfo<PathTextCase>& info) { return std::string(info.param.name); });

// --- The output project and its log -----------------------------------------

class OutputPathsTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return (m_folder.path() / name).string(); }
    // One byte is enough: the numbering cases depend on whether a file exists, not on its content.
    void create(const std::string& name) const { testsupport::writeFileBytes(file(name), "x"); }

    std::optional<OutputPaths> prepare(const std::string& text,
                                       const BranchSelections& branches = {}) {
        return prepareOutputPaths(text, branches, m_session, m_prompt);
    }

    // Each path gets a single selection made from the path alone. The paths need not exist on
    // disk.
    static FileSelections selectionsOf(const std::vector<std::string>& paths) {
        FileSelections selections;
        for (const std::string& path : paths)
            selections[path] = {Paths(path)};
        return selections;
    }

    testsupport::TemporaryDirectory m_folder;
    BatchSession m_session;
    RecordingPrompt m_prompt;
};

// The capital H makes the extension differ from ".h5". The text is refused as it stands, neither
// corrected nor completed with a second extension.
TEST_F(OutputPathsTest, InvalidPathIsToldAndGivesNothing) {
    EXPECT_EQ(prepare(file("survey.H5")), std::nullopt);
    EXPECT_EQ(m_prompt.messages(), std::vector<std::string>{"Dornel path file is not valid"});
}

// The text has no extension, so editText shows the completion. Nothing exists at survey.h5, hence
// no number, and the input line.vmn is only a name here.
TEST_F(OutputPathsTest, NewProjectKeepsThePathAndNamesItsLogAfterIt) {
    const std::optional<OutputPaths> paths =
        prepare(file("survey"), {.voltage = selectionsOf({file("line.vmn")})});
    // Fatal on purpose: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_NE(paths, std::nullopt);
    EXPECT_EQ(paths->editText, file("survey.h5"));
    EXPECT_EQ(paths->project, file("survey.h5"));
    EXPECT_EQ(paths->log, file("survey.log"));
    EXPECT_TRUE(m_prompt.messages().empty());
}

// An existing project is never the output of a generation: the output is
// numbered beside it, and the log follows the project actually written.
struct NumberingCase {
    const char* name;
    std::vector<std::string> existing; // files in the folder
    // The inputs checked in the three branches, as names in the folder; a name does not create the
    // file, only `existing` does.
    std::vector<std::string> current;
    std::vector<std::string> voltage;
    std::vector<std::string> result;
    std::string project;
    std::string log;
};

void PrintTo(const NumberingCase& c, std::ostream* out) {
    *out << c.name;
}

// OutputPathsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class OutputNumberingTest : public OutputPathsTest,
                            public testing::WithParamInterface<NumberingCase> {};

TEST_P(OutputNumberingTest, ChoosesTheProjectAndItsLog) {
    const NumberingCase& c = GetParam();
    for (const std::string& name : c.existing)
        create(name);
    // Gives the inputs the same full form as the project path, so that an input can be recognised
    // as the project itself.
    auto paths = [&](const std::vector<std::string>& names) {
        std::vector<std::string> full;
        for (const std::string& name : names)
            full.push_back(file(name));
        return selectionsOf(full);
    };
    const std::optional<OutputPaths> chosen =
        prepare(file("survey.h5"), {paths(c.current), paths(c.voltage), paths(c.result)});
    ASSERT_NE(chosen, std::nullopt);
    // The box keeps the unnumbered text even when the project gets a number.
    EXPECT_EQ(chosen->editText, file("survey.h5"));
    EXPECT_EQ(chosen->project, file(c.project));
    EXPECT_EQ(chosen->log, file(c.log));
}

// In InputNamedLikeTheNumberIsSkipped, survey_1.h5 is not on disk but is an input, so the number
// moves on to 2. In InputsAreTheProjectItself all three branches name survey.h5, and the output is
// that same file. One other input beside it, as in ProjectAndAResultFile, or no input at all,
// gives survey_1.h5 instead.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputNumberingTest,
    testing::Values(
        NumberingCase{
            "NoProjectThere", {"line.vmn"}, {}, {"line.vmn"}, {}, "survey.h5", "survey.log"},
        NumberingCase{"ExistingProjectGivesOne",
                      {"survey.h5"},
                      {"line.iab"},
                      {"line.vmn"},
                      {},
                      "survey_1.h5",
                      "survey_1.log"},
        NumberingCase{"OneTakenGivesTwo",
                      {"survey.h5", "survey_1.h5"},
                      {},
                      {"line.vmn"},
                      {},
                      "survey_2.h5",
                      "survey_2.log"},
        NumberingCase{"InputNamedLikeTheNumberIsSkipped",
                      {"survey.h5"},
                      {},
                      {"survey_1.h5"},
                      {},
                      "survey_2.h5",
                      "survey_2.log"},
        NumberingCase{"InputsAreTheProjectItself",
                      {"survey.h5"},
                      {"survey.h5"},
                      {"survey.h5"},
                      {"survey.h5"},
                      "survey.h5",
                      "survey.log"},
        NumberingCase{"ProjectAndAResultFile",
                      {"survey.h5"},
                      {"survey.h5"},
                      {"survey.h5"},
                      {"line.tmq"},
                      "survey_1.h5",
                      "survey_1.log"},
        NumberingCase{"NoInputLeavesTheProjectAlone",
                      {"survey.h5"},
                      {},
                      {},
                      {},
                      "survey_1.h5",
                      "survey_1.log"}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

} // namespace
