/*
 * Runs argument lists through OMCommandLineInfo::parse and compares two results: one line of text
 * made of everything that was accepted, and the error lines left in the journal. Each row of the
 * table becomes a test of its own. The journal is shared by the whole program, so the fixture
 * empties it before the row is parsed. The last test looks at the pending key directly, which the
 * text does not show.
 */
#include "viewer/shell/core/commandline/OMCommandLineInfo.h"

#include "commonkit/tests/JournalCapture.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Twelve significant digits keep 45000.25 whole; the stream's default of six would cut it to one
// decimal.
std::string realText(double value) {
    std::ostringstream out;
    out.precision(12);
    out << value;
    return out.str();
}

// What a parsed command line gives start-up and the selection: the file
// name, the flags, and every accepted value, in the order of the members.
std::string outcomeOf(const OMCommandLineInfo& info) {
    std::ostringstream out;
    // The separator depends on what is already written, so the first item gets no leading space
    // whichever one it is.
    const auto item = [&out](const std::string& text) {
        out << (out.tellp() > 0 ? " " : "") << text;
    };
    // The path has no flag of its own: an empty name counts as no path.
    if (!info.fileName.empty())
        item("file=" + info.fileName);
    if (info.lFlag)
        item("l");
    if (info.eFlag)
        item("e");
    if (info.nFlag)
        item("n");
    if (info.ndFlag)
        item("nd");
    // The flag decides and not the value, so channel 0 is reported as c=0 while the initial -1
    // stays out.
    if (info.cGiven)
        item("c=" + std::to_string(info.c));
    if (info.ciGiven)
        item("ci=" + std::to_string(info.ci));
    if (info.sGiven)
        item("s=" + realText(info.s));
    if (info.siGiven)
        item("si=" + realText(info.si));
    if (info.iGiven)
        item("i=" + info.i);
    if (info.vGiven)
        item("v=" + info.v);
    if (info.idDornelValid)
        item("idDornel=" + std::to_string(info.idDornel));
    if (info.resGiven)
        item("res=" + std::to_string(info.res));
    return out.str();
}

struct CommandLineCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string outcome;
    std::vector<std::string> errorLines;
};

class CommandLineTable : public testing::TestWithParam<CommandLineCase> {
protected:
    CommandLineTable() { drainJournal(); }
};

TEST_P(CommandLineTable, GivesTheOutcomeAndTheErrorLines) {
    OMCommandLineInfo info;
    info.parse(GetParam().arguments);

    EXPECT_EQ(outcomeOf(info), GetParam().outcome);
    // The whole list is compared, so an error line that the row does not expect fails as well.
    EXPECT_EQ(drainJournal(Journal::Severity::error), GetParam().errorLines);
}

// A key takes the next plain argument even when it has no use for it: in {"-n", "path.h5"} the
// path is dropped, in the reverse order it is kept. With {"-c", "-x", "4"} the unknown -x leaves c
// pending, so 4 becomes the channel. "-1" starts with "-" and counts as a key, while " -1" with
// its blank is a value; as res it is read but not accepted, so the later 8 still counts. In
// {"-idDornel", "-1", "path.h5"} the path becomes the value of idDornel and is lost, as it is no
// number.
const CommandLineCase s_cases[] = {
    {"NoArgument", {}, "", {}},
    {"PlainPathOpens", {"path.h5"}, "file=path.h5", {}},
    {"DornelIdThenPath", {"-idDornel", "1234", "path.h5"}, "file=path.h5 idDornel=1234", {}},
    {"NDropsTheFollowingPath", {"-n", "path.h5"}, "n", {}},
    {"PathThenNStillNewProject", {"path.h5", "-n"}, "file=path.h5 n", {}},
    {"LDropsTheFollowingPath", {"-l", "path.h5"}, "l", {}},
    {"PathThenLOpensExtended", {"path.h5", "-l"}, "file=path.h5 l", {}},
    {"EIsLAndE", {"-e"}, "l e", {}},
    {"EDropsTheFollowingPath", {"-e", "path.h5"}, "l e", {}},
    {"NdDropsTheFollowingPath", {"-nd", "path.h5"}, "nd", {}},
    {"PathThenNd", {"path.h5", "-nd"}, "file=path.h5 nd", {}},
    {"ChannelZeroIsGiven", {"-c", "0"}, "c=0", {}},
    {"MinusOneIsAnUnknownKey", {"-c", "-1"}, "", {}},
    {"UnknownKeyKeepsThePendingKey", {"-c", "-x", "4"}, "c=4", {}},
    {"StoredMinusOneIsNotAccepted", {"-res", " -1", "-res", "8"}, "res=8", {}},
    {"ChannelWithoutDigits",
     {"-c", "abc"},
     "",
     {"abc invalid argument for c : invalid stoi argument\n"}},
    {"ChannelTrailingCharactersIgnored", {"-c", "3x"}, "c=3", {}},
    {"FirstAcceptedChannelWins", {"-c", "2", "-c", "5"}, "c=2", {}},
    {"ChannelOutOfRange",
     {"-ci", "99999999999"},
     "",
     {"99999999999 invalid argument for ci : stoi argument out of range\n"}},
    {"ResultWithoutDigits",
     {"-res", "r1"},
     "",
     {"r1 invalid argument for res : invalid stoi argument\n"}},
    {"StartZeroNotGiven", {"-s", "0"}, "", {}},
    {"StartWithoutDigits",
     {"-si", "x"},
     "",
     {"x invalid argument for si : invalid stod argument\n"}},
    {"StartOutOfRange",
     {"-s", "1e999"},
     "",
     {"1e999 invalid argument for s : stod argument out of range\n"}},
    {"KeysAreCaseSensitive", {"-C", "3"}, "file=3", {}},
    {"DornelIdMustBeWhole", {"-idDornel", "12ab"}, "", {}},
    {"DornelIdMinusOneIsAKey", {"-idDornel", "-1", "path.h5"}, "", {}},
    {"AbsolutePathIsAFile", {"/data/line 1/survey.h5"}, "file=/data/line 1/survey.h5", {}},
    {"SlashIsNoKey", {"/n", "/c", "3"}, "file=/n", {}},
    {"SurplusPathsDropped", {"a.h5", "b.h5"}, "file=a.h5", {}},
    {"FullSelection",
     {"-s", "45000.5", "-si", "45000.25", "-c", "2", "-ci", "1", "-i", "00001-00002", "-v",
      "00003-00004", "-res", "7"},
     "c=2 ci=1 s=45000.5 si=45000.25 i=00001-00002 v=00003-00004 res=7",
     {}},
    {"EmptyDeviceNotGiven", {"-v", "", "-v", "00003-00004"}, "v=00003-00004", {}},
    {"NewProjectWithFiles",
     {"-n", "-i", "/data/i.iab", "-v", "/data/v.vmn"},
     "n i=/data/i.iab v=/data/v.vmn",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTable, testing::ValuesIn(s_cases),
                         [](const testing::TestParamInfo<CommandLineCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return info.param.name;
                         });

TEST(CommandLineTest, KeyLeftPendingAtTheEndWaitsForNothing) {
    OMCommandLineInfo info;
    info.parse({"path.h5", "-c"});
    // With no argument left to take, c stays pending: the key alone neither sets cGiven nor
    // disturbs the path read before it.
    EXPECT_EQ(info.pendingKey, OMCommandLineInfo::keyC);
    EXPECT_EQ(outcomeOf(info), "file=path.h5");
}

} // namespace
