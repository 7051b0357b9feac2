/*
 * Checks the command line parser mostly through tables of cases: each case's arguments go through
 * a new parser and the fields it leaves are compared with the expected ones. The cases name only
 * the fields that differ from the defaults, so a value set by mistake fails as well as a missing
 * one. Separate tests cover the pending switch and the four flags that the first table leaves out,
 * and a second table covers the ".tmq" check.
 */
#include "batch/core/startup/BatchCommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

// What a command line leaves; every other field keeps its default.
struct Parsed {
    // Designated initialisers must follow the order of declaration, so moving a field here can
    // stop the cases below from compiling.
    std::string firstPath{};
    std::string projectPath{};
    // The defaults repeat those of BatchCommandLineInfo; if one of those changes, it must change
    // here too, or the cases that leave it out fail.
    int dornelProcessId = -1;
    int viewerProcessId = -1;
    bool returnToViewer = false;
    bool autoClose = false;
    bool advancedOptions = false;
    bool openInDornel = false;
};

struct CommandLineCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<std::string> arguments;
    Parsed expected;
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, LeavesTheFieldsOfItsArguments) {
    // Each case needs its own object, because parse keeps whatever earlier calls have set.
    BatchCommandLineInfo parsed;
    parsed.parse(GetParam().arguments);
    const Parsed& expected = GetParam().expected;
    EXPECT_EQ(parsed.m_firstPath, expected.firstPath);
    EXPECT_EQ(parsed.m_projectPath, expected.projectPath);
    EXPECT_EQ(parsed.m_dornelProcessId, expected.dornelProcessId);
    EXPECT_EQ(parsed.m_viewerProcessId, expected.viewerProcessId);
    EXPECT_EQ(parsed.m_returnToViewer, expected.returnToViewer);
    EXPECT_EQ(parsed.m_autoClose, expected.autoClose);
    EXPECT_EQ(parsed.m_advancedOptions, expected.advancedOptions);
    EXPECT_EQ(parsed.m_openInDornel, expected.openInDornel);
}

// Two cases traced: in "-idDornel 7 -ac /data/a.vmn" the 7 becomes the Dornel id, then "ac"
// becomes the pending switch and takes no value, so the path is dropped and the first path stays
// empty. In "-idDornel -5" the second argument begins with "-", so it is looked up as a switch
// named "5", matches nothing and never reaches the number check. The values 2147483647 and
// 2147483648 lie on either side of the limit of a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        CommandLineCase{"Nothing", {}, {}},
        CommandLineCase{"FolderThenReturnAndAutoClose",
                        {"/data/line 1", "-r", "-ac"},
                        {.firstPath = "/data/line 1", .returnToViewer = true, .autoClose = true}},
        CommandLineCase{
            "PathAfterAFlagIsDropped", {"-r", "/data/survey.h5"}, {.returnToViewer = true}},
        CommandLineCase{"UnrecognisedSwitchChangesNothing",
                        {"-x", "/data/line1.vmn"},
                        {.firstPath = "/data/line1.vmn"}},
        CommandLineCase{"SecondPlainArgumentIsDropped",
                        {"/data/a.vmn", "/data/b.vmn"},
                        {.firstPath = "/data/a.vmn"}},
        CommandLineCase{"AbsolutePathsAreNeverSwitches",
                        {"/p", "-p", "/r"},
                        {.firstPath = "/p", .projectPath = "/r"}},
        CommandLineCase{"ProjectPathKeepsTheFirstValue",
                        {"-p", "/data/one.binx", "-p", "/data/two.h5"},
                        {.projectPath = "/data/one.binx"}},
        CommandLineCase{"ViewerStartsDuvid",
                        {"/data/survey.h5", "-r", "-e", "-p", "/data/survey.h5"},
                        {.firstPath = "/data/survey.h5",
                         .projectPath = "/data/survey.h5",
                         .returnToViewer = true,
                         .advancedOptions = true}},
        CommandLineCase{
            "LaterProcessIdReplacesTheEarlier", {"-idDornel", "12", "34"}, {.dornelProcessId = 34}},
        CommandLineCase{"ProcessIdThatIsAWordIsNone", {"-idDornel", "word"}, {}},
        CommandLineCase{"ProcessIdWithTrailingTextIsNone", {"-idDornel", "12abc"}, {}},
        CommandLineCase{"ProcessIdZeroIsNone", {"-idDornel", "0"}, {}},
        CommandLineCase{"NegativeProcessIdIsAnUnknownSwitch", {"-idDornel", "-5"}, {}},
        CommandLineCase{"ProcessIdBeyondAnIntIsNone", {"-idDornel", "2147483648"}, {}},
        CommandLineCase{
            "LargestProcessId", {"-idDornel", "2147483647"}, {.dornelProcessId = 2147483647}},
        CommandLineCase{"InvalidProcessIdReplacesAValidOne", {"-idDornel", "12", "x"}, {}},
        CommandLineCase{
            "LetterCaseMatters", {"-E", "-Ac", "-OP", "/data/a.vmn"}, {.firstPath = "/data/a.vmn"}},
        CommandLineCase{
            "LoneDashIsAnUnknownSwitch", {"-", "/data/a.vmn"}, {.firstPath = "/data/a.vmn"}},
        CommandLineCase{"OpenInDornelWithProcessId",
                        {"/data/a.h5", "-op", "-idDornel", "4242"},
                        {.firstPath = "/data/a.h5", .dornelProcessId = 4242, .openInDornel = true}},
        CommandLineCase{"ViewerHandsOverWithItsProcessId",
                        {"/data/a.h5", "-r", "-p", "/data/a.binx", "-idViewer", "4243"},
                        {.firstPath = "/data/a.h5",
                         .projectPath = "/data/a.binx",
                         .viewerProcessId = 4243,
                         .returnToViewer = true}},
        CommandLineCase{"ViewerProcessIdThatIsAWordIsNone",
                        {"/data/a.h5", "-r", "-idViewer", "me"},
                        {.firstPath = "/data/a.h5", .returnToViewer = true}},
        CommandLineCase{"ProcessIdSwitchTakesNoPathAfterAFlag",
                        {"-idDornel", "7", "-ac", "/data/a.vmn"},
                        {.dornelProcessId = 7, .autoClose = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// These four flags have no field in Parsed. The return flag stands for those that must stay unset,
// and the pending switch ends at the last name given although that switch takes no value.
TEST(CommandLineSwitches, EachFlagIsSetByItsOwnName) {
    BatchCommandLineInfo parsed;
    parsed.parse({"-searchJnr", "-deleteH5", "-defaultConfig", "-disableResult"});
    EXPECT_TRUE(parsed.m_searchJnr);
    EXPECT_TRUE(parsed.m_deleteH5);
    EXPECT_TRUE(parsed.m_defaultConfig);
    EXPECT_TRUE(parsed.m_disableResult);
    EXPECT_FALSE(parsed.m_returnToViewer);
    EXPECT_EQ(parsed.m_pendingSwitch, BatchCommandLineInfo::DisableResult);
}

// Neither the value "/a.h5" nor the unknown switch after it moves the state, so "p" stays pending
// even once its path has been taken.
TEST(CommandLineSwitches, PendingSwitchIsTheLastRecognisedOne) {
    BatchCommandLineInfo parsed;
    EXPECT_EQ(parsed.m_pendingSwitch, BatchCommandLineInfo::None);
    parsed.parse({"-p", "/a.h5", "-unknown"});
    EXPECT_EQ(parsed.m_pendingSwitch, BatchCommandLineInfo::ProjectPath);
}

struct TmqCase {
    const char* name;
    std::vector<std::string> arguments;
    bool tmqWithJnrSearch;
};

// A fixture with parameters has a single parameter type, so these cases need a class of their own
// beside CommandLine.
class TmqWithJnrSearch : public testing::TestWithParam<TmqCase> {};

TEST_P(TmqWithJnrSearch, NeedsATmqFirstPathAndTheSwitch) {
    BatchCommandLineInfo parsed;
    parsed.parse(GetParam().arguments);
    EXPECT_EQ(parsed.isTmqWithJnrSearch(), GetParam().tmqWithJnrSearch);
}

// In NoFirstPath the switch comes first, so the path after it is dropped and the empty first path
// gives false. Capitals passes because the extension is turned to lower case before it is
// compared.
INSTANTIATE_TEST_SUITE_P(
    FirstPaths, TmqWithJnrSearch,
    testing::Values(TmqCase{"LowerCase", {"/data/line1.tmq", "-searchJnr"}, true},
                    TmqCase{"Capitals", {"/data/LINE1.TMQ", "-searchJnr"}, true},
                    TmqCase{"WithoutTheSwitch", {"/data/line1.tmq"}, false},
                    TmqCase{"OtherExtension", {"/data/line1.jnr", "-searchJnr"}, false},
                    TmqCase{"NoFirstPath", {"-searchJnr", "/data/line1.tmq"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
