/*
 * Applies hand-filled OMCommandLineInfo values to a fresh ApplicationState through
 * applyCommandLine and compares what arrives there. One parameterized suite covers the switches,
 * the process id and the copied command line, the other the files queued for a new project. No
 * argument text is parsed here, so a failure points to applyCommandLine and not to the parser.
 */
#include "viewer/shell/core/startup/CommandLineResults.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// One row: the command line to apply and the state expected after it. A dornelProcessId of -1
// means that no id was taken.
struct ResultCase {
    std::string name;
    OMCommandLineInfo commandLine;
    bool switchL;
    bool switchE;
    bool noSaveQuestion;
    int dornelProcessId;
};

// Builds a changed command line in a single expression, so that it can stand inside
// testing::Values. The parameter is a plain function pointer, which only lambdas without captures
// convert to.
OMCommandLineInfo parsed(void (*set)(OMCommandLineInfo&)) {
    OMCommandLineInfo commandLine;
    set(commandLine);
    return commandLine;
}

class CommandLineResults : public testing::TestWithParam<ResultCase> {};

TEST_P(CommandLineResults, SetTheApplicationsStartState) {
    ApplicationState app;
    applyCommandLine(app, GetParam().commandLine);

    EXPECT_EQ(app.switchL, GetParam().switchL);
    EXPECT_EQ(app.switchE, GetParam().switchE);
    EXPECT_EQ(app.noSaveQuestion, GetParam().noSaveQuestion);
    EXPECT_EQ(app.dornelProcessId, GetParam().dornelProcessId);
    // cmdInfo has to keep the values as given, since COmbrel2App::run later passes it to
    // startupCommand to decide what to open.
    EXPECT_EQ(app.cmdInfo.fileName, GetParam().commandLine.fileName);
    EXPECT_EQ(app.cmdInfo.nFlag, GetParam().commandLine.nFlag);
    EXPECT_EQ(app.cmdInfo.c, GetParam().commandLine.c);
}

// The values after the command line follow the field order of ResultCase: switchL, switchE,
// noSaveQuestion, dornelProcessId. KeyE sets lFlag and eFlag together and expects both switches;
// the last row holds an idDornel of 12 without idDornelValid and still expects -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineResults,
    testing::Values(
        ResultCase{"NoArgument", {}, false, false, false, -1},
        ResultCase{"PathOnly", parsed([](OMCommandLineInfo& c) { c.fileName = "/data/survey.h5"; }),
                   false, false, false, -1},
        ResultCase{"KeyL", parsed([](OMCommandLineInfo& c) { c.lFlag = true; }), true, false, false,
                   -1},
        ResultCase{"KeyE", parsed([](OMCommandLineInfo& c) { c.lFlag = c.eFlag = true; }), true,
                   true, false, -1},
        ResultCase{"KeyNd", parsed([](OMCommandLineInfo& c) { c.ndFlag = true; }), false, false,
                   true, -1},
        ResultCase{"KeyNAndSelection", parsed([](OMCommandLineInfo& c) {
                       // cGiven and c are set along with nFlag, yet no switch changes; c only has
                       // to arrive in cmdInfo.
                       c.nFlag = true;
                       c.cGiven = true;
                       c.c = 3;
                   }),
                   false, false, false, -1},
        ResultCase{"ValidIdDornel", parsed([](OMCommandLineInfo& c) {
                       c.idDornelValid = true;
                       c.idDornel = 1234;
                   }),
                   false, false, false, 1234},
        ResultCase{"RejectedIdDornelIsNotTaken",
                   parsed([](OMCommandLineInfo& c) { c.idDornel = 12; }), false, false, false, -1}),
    [](const auto& info) { return info.param.name; });

struct NewProjectFilesCase {
    std::string name;
    OMCommandLineInfo commandLine;
    std::set<std::string> pendingFiles;
};

class CommandLineNewProjectFiles : public testing::TestWithParam<NewProjectFilesCase> {};

TEST_P(CommandLineNewProjectFiles, AreTheFilesOfTheFirstNewProject) {
    ApplicationState app;
    applyCommandLine(app, GetParam().commandLine);
    // Both sides are sets, so the order in which the files are added does not count.
    EXPECT_EQ(app.pendingFiles, GetParam().pendingFiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineNewProjectFiles,
                         testing::Values(NewProjectFilesCase{"KeyNWithIAndV",
                                                             parsed([](OMCommandLineInfo& c) {
                                                                 c.nFlag = c.iGiven = c.vGiven =
                                                                     true;
                                                                 c.i = "/data/i.iab";
                                                                 c.v = "/data/v.vmn";
                                                             }),
                                                             {"/data/i.iab", "/data/v.vmn"}},
                                         NewProjectFilesCase{"KeyNWithVOnly",
                                                             parsed([](OMCommandLineInfo& c) {
                                                                 c.nFlag = c.vGiven = true;
                                                                 c.v = "/data/v.vmn";
                                                             }),
                                                             {"/data/v.vmn"}},
                                         NewProjectFilesCase{"IAndVWithoutKeyNAreNoFiles",
                                                             parsed([](OMCommandLineInfo& c) {
                                                                 // Without nFlag the same two fields hold plain text,
                                                                 // here T1 and R2, and must leave pendingFiles empty.
                                                                 c.iGiven = c.vGiven = true;
                                                                 c.i = "T1";
                                                                 c.v = "R2";
                                                             }),
                                                             {}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
