/*
 * Runs argument lists through OMCommandLineInfo::parse and then startupCommand, so the rows fix
 * the outcome of both together. The order of the arguments matters in some of them.
 */
#include "viewer/shell/program/application/StartupCommand.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct StartCase {
    const char* name;
    std::vector<std::string> arguments;
    StartupCommand expected;
};

// A path after -l is dropped and nothing opens, while the same path before -l is opened. With -n
// the result is a new project in either order, and the expected path stays empty because
// startupCommand returns none for it.
const StartCase s_starts[] = {
    {"NoArgument", {}, {}},
    {"PlainPath", {"/p/survey.h5"}, {StartupCommand::Kind::openFile, "/p/survey.h5"}},
    {"DornelIdThenPath",
     {"-idDornel", "1234", "/p/survey.h5"},
     {StartupCommand::Kind::openFile, "/p/survey.h5"}},
    {"NewDropsThePathAfterIt", {"-n", "/p/survey.h5"}, {StartupCommand::Kind::newDocument, {}}},
    {"NewAfterThePathStillMakesANewProject",
     {"/p/survey.h5", "-n"},
     {StartupCommand::Kind::newDocument, {}}},
    {"NewWithFiles",
     {"-n", "-i", "/p/a.iab", "-v", "/p/b.vmn"},
     {StartupCommand::Kind::newDocument, {}}},
    {"ExtendedModeDropsThePathAfterIt", {"-l", "/p/survey.h5"}, {}},
    {"PathThenExtendedMode",
     {"/p/survey.h5", "-l"},
     {StartupCommand::Kind::openFile, "/p/survey.h5"}},
};

class StartupCommandOf : public testing::TestWithParam<StartCase> {};

TEST_P(StartupCommandOf, CommandLine) {
    OMCommandLineInfo commandLine;
    commandLine.parse(GetParam().arguments);
    EXPECT_EQ(startupCommand(commandLine), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartupCommandOf, testing::ValuesIn(s_starts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
