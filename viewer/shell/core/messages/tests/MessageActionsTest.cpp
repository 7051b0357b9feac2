/*
 * Sends message texts through decideMessageActions and checks both of its results: the actions it
 * returns and the lines it leaves in the journal. A row of s_cases becomes one test: the fixture
 * fills a temporary folder, the test puts that folder in place of the marker, decides with tag 1
 * and sorts the logged lines by severity. The journal is a single shared instance, so both
 * fixtures drain it before their tests start. The remaining tests cover other tags and the cut
 * that bounds a long message in the log.
 */
#include "viewer/shell/core/messages/MessageActions.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/shell/core/messages/MessageLogText.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Project = MessageActions::Project;

// "{dir}" in a case stands for the folder of the test's files.
struct ActionsCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits. The rows use designated initialisers, which must follow the order of these members.
    std::string name{};
    std::string text{};
    // The defaults from here down mean "nothing expected": a row that names only a text, such as
    // UnknownKeyDropsItsValue, demands no project, no files, no selection, no process id and no
    // warning or error.
    Project project = Project::none;
    std::string projectPath{};
    std::set<std::string> pendingFiles{};
    ForcedSelectionRequest selection{};
    std::optional<int> dornelProcessId{};
    // Whole lines with their final newline, in the order they are logged.
    std::vector<std::string> warnings{};
    // Compared as written: the folder marker is replaced in the warnings but not here, so an error
    // row must not use it.
    std::vector<std::string> errors{};
};

// Warnings and errors alike begin with this prefix. It is a plain char pointer, so whatever is
// added to it must be a std::string, hence the s suffix on the literals.
constexpr const char* s_origin = "CMainFrame::WindowProc : ";
// The two prefixes are built at run time and s_cases copies them, so they must stay above it:
// objects of one file are initialised in the order of their definitions.
const std::string s_refused_project = s_origin + "not an existing .h5 project, not opened : "s;
const std::string s_refused_file =
    s_origin + "not an existing file, not added to the new project : "s;

// Works on its own copy of the text, so the row in s_cases keeps its marker. The text may hold
// zero bytes, since std::string goes by length.
std::string replaceFolder(std::string text, const std::string& folder) {
    // Each search starts again at the front, so the loop ends only because the folder's path does
    // not itself contain the marker. The 5 in the replacement is the length of "{dir}".
    for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}"))
        text.replace(at, 5, folder);
    return text;
}

// The same for a list of expected log lines; a line without the marker comes back unchanged.
std::vector<std::string> replaceFolder(std::vector<std::string> lines, const std::string& folder) {
    for (std::string& line : lines)
        line = replaceFolder(line, folder);
    return lines;
}

// Takes the values as they are stored, not as they are typed: "-c 3 -ci 1" is expected as 2 and 0.
// A key that was not given is -1 for a channel or the result, 0.0 for a start and an empty string
// for a device.
ForcedSelectionRequest selectionOf(int vChannel, int iChannel, double vStart, double iStart,
                                   std::string iDevice, std::string vDevice, std::int64_t result) {
    return {vChannel, iChannel, vStart, iStart, std::move(iDevice), std::move(vDevice), result};
}

// The test framework builds a new fixture for each row, so no row sees files that another one
// changed.
class ActionsTable : public testing::TestWithParam<ActionsCase> {
protected:
    // Creates what the rows need to tell apart: project files with the extension in both cases, a
    // file with another extension, and a file whose name holds quotes and text that looks like
    // keys.
    ActionsTable() {
        for (const char* name :
             {"survey.h5", "SURVEY2.H5", "i.iab", "v.vmn", "notes.txt", "q\" -idDornel \"7 -n.h5"})
            std::ofstream(m_folder.path() / name) << "x";
        // The folder has to exist before the next line, because an output stream creates a file
        // but not its parent folder.
        std::filesystem::create_directories(m_folder.path() / "line 1");
        std::ofstream(m_folder.path() / "line 1" / "survey.h5") << "x";
        // A folder with the project extension: it exists and its name fits, so only a check for a
        // regular file can refuse it.
        std::filesystem::create_directories(m_folder.path() / "folder.h5");
        // Comes last, so that the test finds only lines logged by its own call.
        drainJournal();
    }

    std::string folder() const { return m_folder.path().string(); }

private:
    testsupport::TemporaryDirectory m_folder;
};

// Checks every field of the decision first and then the complete log, so an extra line fails a row
// just as a missing one does.
TEST_P(ActionsTable, DecidesAndLogs) {
    const ActionsCase& expected = GetParam();
    const std::string text = replaceFolder(expected.text, folder());

    const std::optional<MessageActions> actions = decideMessageActions(1, text);

    // Must stop the test here, since the lines below dereference the optional.
    ASSERT_TRUE(actions.has_value());
    EXPECT_EQ(actions->project, expected.project);
    EXPECT_EQ(actions->projectPath.string(), replaceFolder(expected.projectPath, folder()));
    // The elements of a set cannot be changed in place, so the expected files go into a new set
    // with the folder filled in.
    std::set<std::string> files;
    for (const std::string& file : expected.pendingFiles)
        files.insert(replaceFolder(file, folder()));
    EXPECT_EQ(actions->pendingFiles, files);
    ForcedSelectionRequest selection = expected.selection;
    // Only the two device strings can hold the marker; the other fields of the selection are
    // numbers.
    selection.iDevice = replaceFolder(selection.iDevice, folder());
    selection.vDevice = replaceFolder(selection.vDevice, folder());
    EXPECT_EQ(actions->selection, selection);
    EXPECT_EQ(actions->dornelProcessId, expected.dornelProcessId);

    // Whatever is neither a warning nor an error lands in events, so a line of an unforeseen
    // severity breaks the comparison with the single received line below.
    std::vector<std::string> warnings, errors, events;
    while (Journal::getInstance()->has_log()) {
        const Journal::Message message = Journal::getInstance()->pop_log();
        const Journal::Severity severity = message.second.first;
        const std::string& line = message.second.second;
        (severity == Journal::Severity::warning ? warnings
         : severity == Journal::Severity::error ? errors
                                                : events)
            .push_back(line);
    }
    // The received text is logged once and unchanged, even when the message is refused. The
    // comparison includes zero bytes, because both sides are std::string.
    EXPECT_EQ(events, std::vector<std::string>{"receive message : " + text + "\n"});
    EXPECT_EQ(warnings, replaceFolder(expected.warnings, folder()));
    EXPECT_EQ(errors, expected.errors);
}

const ActionsCase s_cases[] = {
    {.name = "BarePathOpens",
     .text = "{dir}/survey.h5",
     .project = Project::open,
     .projectPath = "{dir}/survey.h5"},
    {.name = "BarePathWithSpaceOpens",
     .text = "{dir}/line 1/survey.h5",
     .project = Project::open,
     .projectPath = "{dir}/line 1/survey.h5"},
    {.name = "QuoteInBarePathInjectsNoKey",
     .text = "{dir}/q\" -idDornel \"7 -n.h5",
     .project = Project::open,
     .projectPath = "{dir}/q\" -idDornel \"7 -n.h5"},
    {.name = "QuotedPathAfterSpaceOpens",
     .text = " \"{dir}/line 1/survey.h5\"",
     .project = Project::open,
     .projectPath = "{dir}/line 1/survey.h5"},
    {.name = "EKeyOpensLikeABarePath",
     .text = "-e \"{dir}/survey.h5\"",
     .project = Project::open,
     .projectPath = "{dir}/survey.h5"},
    {.name = "ExtensionInAnyCase",
     .text = "\"{dir}/SURVEY2.H5\"",
     .project = Project::open,
     .projectPath = "{dir}/SURVEY2.H5"},
    {.name = "NDropsThePath", .text = "-n \"{dir}/survey.h5\"", .project = Project::createNew},
    {.name = "NewProjectTakesTheFiles",
     .text = "-n -i \"{dir}/i.iab\" -v \"{dir}/v.vmn\"",
     .project = Project::createNew,
     .pendingFiles = {"{dir}/i.iab", "{dir}/v.vmn"},
     .selection = selectionOf(-1, -1, 0.0, 0.0, "{dir}/i.iab", "{dir}/v.vmn", -1)},
    {.name = "NewProjectRefusesMissingAndFolder",
     .text = "-n -i \"{dir}/missing.iab\" -v \"{dir}/folder.h5\"",
     .project = Project::createNew,
     .selection = selectionOf(-1, -1, 0.0, 0.0, "{dir}/missing.iab", "{dir}/folder.h5", -1),
     .warnings = {s_refused_file + "{dir}/missing.iab\n", s_refused_file + "{dir}/folder.h5\n"}},
    {.name = "MissingProjectRefused",
     .text = "\"{dir}/missing.h5\"",
     .warnings = {s_refused_project + "{dir}/missing.h5\n"}},
    {.name = "OtherExtensionRefused",
     .text = "\"{dir}/notes.txt\"",
     .warnings = {s_refused_project + "{dir}/notes.txt\n"}},
    {.name = "FolderRefused",
     .text = "\"{dir}/folder.h5\"",
     .warnings = {s_refused_project + "{dir}/folder.h5\n"}},
    {.name = "ZeroByteAfterPathBecomesThePath",
     .text = " \"{dir}/survey.h5\"\0"s,
     .warnings = {s_refused_project + "\0\n"s}},
    {.name = "ZeroByteInBarePathRefused",
     .text = "{dir}/survey.h5\0"s,
     .warnings = {s_refused_project + "{dir}/survey.h5\0\n"s}},
    {.name = "ZeroByteCountedIntoAChannel",
     .text = "-c 3\0"s,
     .selection = selectionOf(2, -1, 0.0, 0.0, "", "", -1)},
    {.name = "UnquotedSpaceSecondTokenReplacesFirst",
     .text = "-c 3 {dir}/line 1/survey.h5",
     .selection = selectionOf(2, -1, 0.0, 0.0, "", "", -1),
     .warnings = {s_refused_project + "1/survey.h5\n"}},
    {.name = "ChannelsAreOneBased",
     .text = "-c 3 -ci 1 \"{dir}/survey.h5\"",
     .project = Project::open,
     .projectPath = "{dir}/survey.h5",
     .selection = selectionOf(2, 0, 0.0, 0.0, "", "", -1)},
    {.name = "ChannelWithoutLeadingNumber",
     .text = "-c x3",
     .errors = {s_origin + "x3 invalid argument for -c : invalid stoi argument\n"s}},
    {.name = "StartOutOfRange",
     .text = "-si 1e999 -s 2.5x",
     .selection = selectionOf(-1, -1, 2.5, 0.0, "", "", -1),
     .errors = {s_origin + "1e999 invalid argument for -si : stod argument out of range\n"s}},
    {.name = "LowestChannelDoesNotOverflow",
     .text = "-c \"-2147483648\"",
     .selection = selectionOf(INT_MIN, -1, 0.0, 0.0, "", "", -1)},
    {.name = "FullSelectionWithoutPath",
     .text = "-s 45000.5 -si 45000.25 -res 12 -i 00001-00002 -v 00003-00004",
     .selection = selectionOf(-1, -1, 45000.5, 45000.25, "00001-00002", "00003-00004", 12)},
    {.name = "ResultStoredAsStreamReadsIt",
     .text = "-res 12ab",
     .selection = selectionOf(-1, -1, 0.0, 0.0, "", "", 12)},
    {.name = "DornelId", .text = "-idDornel 4321", .dornelProcessId = 4321},
    {.name = "LastDornelIdWins", .text = "-idDornel 4321 -idDornel 99", .dornelProcessId = 99},
    {.name = "LargestPidTaken", .text = "-idDornel 4194304", .dornelProcessId = 4194304},
    {.name = "DornelIdNotWhole",
     .text = "-idDornel 12ab",
     .warnings = {s_origin + "12ab invalid argument for -idDornel : not a process id\n"s}},
    {.name = "DornelIdZero",
     .text = "-idDornel 0",
     .warnings = {s_origin + "0 invalid argument for -idDornel : not a process id\n"s}},
    {.name = "DornelIdAboveTheLargestPid",
     .text = "-idDornel 4194305",
     .warnings = {s_origin + "4194305 invalid argument for -idDornel : not a process id\n"s}},
    {.name = "InvalidDornelIdKeepsTheValidOne",
     .text = "-idDornel 4321 -idDornel \"-1\"",
     .dornelProcessId = 4321,
     .warnings = {s_origin + "-1 invalid argument for -idDornel : not a process id\n"s}},
    {.name = "UnknownKeyDropsItsValue", .text = "-x \"{dir}/survey.h5\""},
    {.name = "QuotedKeyIsAPath",
     .text = "\"-idDornel\" 99",
     .warnings = {s_refused_project + "99\n"}},
    {.name = "QuotedValueOfAKeyInjectsNoKey",
     .text = "-i \"\" \"-idDornel\" \"7\"",
     .selection = selectionOf(-1, -1, 0.0, 0.0, "-idDornel", "", -1),
     .warnings = {s_refused_project + "7\n"}},
};

// Names each test after its row instead of its index, so a failure can be found by searching for
// the name.
INSTANTIATE_TEST_SUITE_P(Messages, ActionsTable, testing::ValuesIn(s_cases),
                         [](const testing::TestParamInfo<ActionsCase>& info) {
                             return info.param.name;
                         });

// For tests that need no files but do need an empty journal.
class MessageActionsTest : public testing::Test {
protected:
    MessageActionsTest() { drainJournal(); }
};

// The text would give a process id and a project path under tag 1. Under 0, 2 and the largest
// 32-bit value it must give no decision and leave no line at all, not even the one for a received
// message.
TEST_F(MessageActionsTest, OtherTagsAreNoMessagesOfTheSystem) {
    for (const std::uint32_t tag : {0U, 2U, 0xFFFFFFFFU}) {
        EXPECT_FALSE(decideMessageActions(tag, "-idDornel 4321 /data/survey.h5").has_value())
            << tag;
    }
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

// The text has 3 + 5000 = 5003 bytes. The log keeps the first 1024, that is "-v " and 1021
// letters, and then states the full length.
TEST_F(MessageActionsTest, LongMessageIsLoggedCut) {
    const std::string text = "-v " + std::string(5000, 'a');
    decideMessageActions(1, text);
    // Looks at events only, so other lines that the call may log do not matter here.
    EXPECT_EQ(drainJournal(Journal::Severity::event),
              std::vector<std::string>{"receive message : " + text.substr(0, 1024) +
                                       " [... 5003 bytes in all]\n"});
}

// The text has 1023 + 2 + 2 = 1027 bytes, and a cut at 1024 would fall between the two bytes of
// the accented letter. The cut therefore moves back to 1023. A text of exactly 1024 bytes is kept
// whole, without the note.
TEST(MessageLogTextTest, CutNeverSplitsAUtf8Character) {
    // "bc" is a literal of its own because b and c are hexadecimal digits and would otherwise be
    // read as part of the \xA9 escape.
    const std::string text = std::string(1023, 'a') + "\xC3\xA9" + "bc";
    EXPECT_EQ(boundedForLog(text), std::string(1023, 'a') + " [... 1027 bytes in all]");
    EXPECT_EQ(boundedForLog(std::string(1024, 'a')), std::string(1024, 'a'));
}

} // namespace
