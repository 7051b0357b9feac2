/*
 * Tests the hand-over to Dornel from the BINX path to the message or the started process. Each
 * fixture test gets its own temporary folder, which holds the preference store and is also the
 * working folder. A shell script plays the Dornel executable and writes down its arguments, while
 * the test process itself plays a running Dornel by opening message receivers. FakePrompt stands
 * for the user, so a test sets the stored path and the dialog's answer, calls handOverToDornel,
 * and then compares prompts, store, journal and arguments.
 */
#include "batch/core/handover/DornelHandover.h"

#include "commonkit/tests/JournalCapture.h"
#include "hiveaccess/HiveAccess.h"
#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers the file dialog with a fixed path (empty: cancel) and records
// every question.
class FakePrompt : public UserPrompt {
public:
    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        return false;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::string chooseExistingFile(const FileChoice& choice) override {
        fileChoices.push_back(choice);
        return chosenFile;
    }

    std::string chosenFile;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<FileChoice> fileChoices;
};

// The stream is a temporary that closes at the end of its statement. That matters for the scripts:
// Linux refuses to execute a file that is still open for writing.
void writeFile(const fs::path& path, const std::string& content, fs::perms permissions) {
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, permissions);
}

// Mode 0755, which passes the execute check; s_readable below is 0644 and fails it.
constexpr fs::perms s_executable = fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec;
constexpr fs::perms s_readable =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

// A private preference store, endpoint folder and working folder for each
// test; the registry store appears under config once anything touches it.
class DornelHandoverTest : public testing::Test {
protected:
    // The members are already set up when this body runs, so the environment points into the
    // temporary folder. Draining the journal discards lines left by earlier tests, which would
    // otherwise show up in the exact comparisons.
    DornelHandoverTest() {
        fs::create_directories(m_config);
        fs::current_path(m_temp.path());
        drainJournal();
    }
    // The body of a destructor runs before the members are destroyed, so the process has left the
    // temporary folder by the time m_temp goes away.
    ~DornelHandoverTest() override { fs::current_path(m_previousFolder); }

    // The default "<missing>" tells an absent value from a stored empty one: a test that expects
    // "" proves that the empty path was really written.
    static std::string storedDornelPath() {
        return HiveAccess::getValue(s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                                    "<missing>", HKEY_CURRENT_USER);
    }
    static void storeDornelPath(const std::string& path) {
        HiveAccess::setValue(path, s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                             HKEY_CURRENT_USER);
    }

    // A stand-in Dornel: writes its argument vector, one argument per line,
    // to a file that appears whole (written aside, then renamed).
    fs::path writeStubDornel(const fs::path& path) const {
        // $0 is the path under which the script was executed, so the first line shows which file
        // ran. The temporary paths stand in single quotes within the script and must not contain
        // one themselves.
        writeFile(path,
                  "#!/bin/sh\n"
                  "for argument in \"$0\" \"$@\"; do printf '%s\\n' \"$argument\"; done > '" +
                      (m_temp.path() / "arguments.part").string() + "'\nmv '" +
                      (m_temp.path() / "arguments.part").string() + "' '" +
                      argumentsFile().string() + "'\n",
                  s_executable);
        return path;
    }
    fs::path argumentsFile() const { return m_temp.path() / "arguments.txt"; }

    // The arguments the stand-in Dornel was started with. It is not waited
    // for, so its file is awaited (a minute at most, for a loaded machine).
    std::vector<std::string> stubArguments() const {
        // After the deadline the file cannot be opened and the result is empty, so a start that
        // did not happen fails the comparison instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!fs::exists(argumentsFile()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(argumentsFile());
        std::vector<std::string> arguments;
        for (std::string line; std::getline(in, line);) {
            arguments.push_back(line);
        }
        return arguments;
    }

    // The order of the members matters: the paths and environment values below are built from
    // m_temp, which is therefore created first and destroyed last. m_previousFolder is read before
    // the constructor's body changes the working folder.
    testsupport::TemporaryDirectory m_temp;
    fs::path m_config = m_temp.path() / "config";
    testsupport::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_config.string()};
    testsupport::ScopedEnvironment m_runtime{"XDG_RUNTIME_DIR", (m_temp.path() / "run").string()};
    fs::path m_previousFolder = fs::current_path();
    // Left at its defaults, the session has no positive Dornel process id, so a hand-over takes
    // the way through the executable.
    BatchSession m_session;
    FakePrompt m_prompt;
};

// The file dialog that asks for the executable, in English.
void expectDornelFileDialog(const FakePrompt& prompt) {
    // Guards the access to element 0. A failed ASSERT leaves just this helper; the calling test
    // goes on with its own checks.
    ASSERT_EQ(prompt.fileChoices.size(), 1U);
    const FileChoice& choice = prompt.fileChoices[0];
    EXPECT_EQ(choice.title, "Select Dornel executable");
    EXPECT_EQ(choice.filterName, "Executable (*.exe)");
    EXPECT_EQ(choice.filterPattern, "*.exe");
    EXPECT_EQ(choice.defaultExtension, ".exe");
    EXPECT_EQ(choice.initialFileName, "DornelIII.exe");
}

const std::string s_cannot_open = "Invalid path. Cannot open Dornel";

} // namespace

struct BinxCase {
    const char* name;
    const char* project;
    const char* binx;
};

void PrintTo(const BinxCase& c, std::ostream* out) {
    *out << c.name;
}

class BinxPath : public testing::TestWithParam<BinxCase> {};

TEST_P(BinxPath, ExtensionOfTheFileNameIsReplaced) {
    EXPECT_EQ(binxPathOf(GetParam().project), GetParam().binx);
}

// The dot of "v1.2" belongs to a folder and does not count, so "/data/v1.2/survey" gets the
// extension appended. Of two dots in the file name the last one decides: "survey.old.h5" becomes
// "survey.old.binx".
INSTANTIATE_TEST_SUITE_P(
    Cases, BinxPath,
    testing::Values(
        BinxCase{"Project", "/data/survey.h5", "/data/survey.binx"},
        BinxCase{"NoExtension", "/data/survey", "/data/survey.binx"},
        BinxCase{"DotInAFolder", "/data/v1.2/survey", "/data/v1.2/survey.binx"},
        BinxCase{"DotInAFolderAndExtension", "/data/v1.2/survey.h5", "/data/v1.2/survey.binx"},
        BinxCase{"OnlyTheLastDotCounts", "/data/survey.old.h5", "/data/survey.old.binx"},
        BinxCase{"BlanksAndQuotes", "/data/my \"best\" survey.h5", "/data/my \"best\" survey.binx"},
        BinxCase{"Relative", "survey.h5", "survey.binx"}),
    [](const testing::TestParamInfo<BinxCase>& info) { return std::string(info.param.name); });

TEST_F(DornelHandoverTest, RunningDornelGetsTheLoadTextAndTheRegistryIsLeftAlone) {
    std::mutex lock;
    std::vector<std::pair<std::uint32_t, std::string>> received;
    // Both receivers share this callback, and the lock keeps received intact if they call it from
    // threads other than the test's.
    const auto record = [&](std::uint32_t tag, const std::string& bytes) {
        const std::lock_guard<std::mutex> guard(lock);
        received.emplace_back(tag, bytes);
    };
    // No class is asked for: every receiver of the process gets the text.
    const os::WindowMessageReceiver mainFrame("DornelMainFrame", record);
    const os::WindowMessageReceiver other("DornelOther", record);
    // The test process poses as the running Dornel, so the message comes back to the two receivers
    // above.
    m_session.dornelProcessId = getpid();

    handOverToDornel("/c/data/survey.h5", m_session, m_prompt);

    const std::string expected = "-load \"/c/data/survey.binx\"";
    // "-load " has 6 bytes, the two quotes 2 and the path 19, which makes 27; a terminating zero
    // would make it 28.
    EXPECT_EQ(expected.size(), 27U);
    const std::lock_guard<std::mutex> guard(lock);
    // No waiting is needed here, because sending returns after the receivers have handled the
    // message.
    ASSERT_EQ(received.size(), 2U);
    for (const auto& [tag, bytes] : received) {
        EXPECT_EQ(tag, 1U);
        EXPECT_EQ(bytes, expected);
    }
    EXPECT_EQ(drainJournal(Journal::Severity::event),
              std::vector<std::string>{"Run Dornel : /c/data/survey.binx\n"});
    EXPECT_TRUE(fs::is_empty(m_config)) << "the registry store was touched";
    EXPECT_TRUE(m_prompt.fileChoices.empty());
    EXPECT_TRUE(m_prompt.messages.empty());
}

// A stored relative file name (a Windows path is one on Linux) names no
// executable: a file of that name in the working folder is not run, the user
// is asked.
TEST_F(DornelHandoverTest, RelativePathIsNeverResolvedAgainstTheWorkingFolder) {
    const std::string windowsPath = "C:\\Program Files (x86)\\DornelIII\\DornelIII.exe";
    // A backslash is an ordinary character on Linux, so this creates one file with that long name
    // directly in the working folder. It would be found and run if the relative path were
    // accepted.
    writeStubDornel(m_temp.path() / windowsPath);
    storeDornelPath(windowsPath);

    handOverToDornel("/data/survey.h5", m_session, m_prompt);

    EXPECT_FALSE(fs::exists(argumentsFile()));
    expectDornelFileDialog(m_prompt);
    EXPECT_EQ(storedDornelPath(), "");
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{s_cannot_open});
}

// With no stored value the default applies, which fails the executable check, and the unset
// chosenFile acts as a cancel. The value read afterwards is "" and not "<missing>", so the cancel
// was stored.
TEST_F(DornelHandoverTest, MissingPathAndNoDefaultAsksForTheExecutable) {
    handOverToDornel("/data/survey.h5", m_session, m_prompt);
    expectDornelFileDialog(m_prompt);
    EXPECT_EQ(storedDornelPath(), "");
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{s_cannot_open});
}

struct ArgumentCase {
    const char* name;
    const char* executableName;
    const char* project;
    const char* binx;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture is a plain Test without a parameter, so WithParamInterface adds GetParam to it.
class DornelArguments : public DornelHandoverTest,
                        public testing::WithParamInterface<ArgumentCase> {};

// The blank in the folder name puts one into each executable path, whatever the case. Waiting for
// the arguments comes first among the checks, since the hand-over returns without waiting for the
// script.
TEST_P(DornelArguments, StoredExecutableGetsTheBinxPathAsOneArgument) {
    const ArgumentCase& c = GetParam();
    fs::create_directories(m_temp.path() / "Dornel dir");
    const std::string executable =
        writeStubDornel(m_temp.path() / "Dornel dir" / c.executableName).string();
    storeDornelPath(executable);

    handOverToDornel(c.project, m_session, m_prompt);

    EXPECT_EQ(stubArguments(), (std::vector<std::string>{executable, c.binx}));
    EXPECT_EQ(storedDornelPath(), executable);
    EXPECT_TRUE(m_prompt.fileChoices.empty());
    EXPECT_TRUE(m_prompt.messages.empty());
}

// Splitting at blanks would tear "/data/my survey 2.binx" into three arguments, and a shell would
// expand $HOME and the backquotes. The expected two lines therefore show that the strings reach
// the process unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, DornelArguments,
    testing::Values(
        ArgumentCase{"Plain", "DornelIII", "/data/survey.h5", "/data/survey.binx"},
        ArgumentCase{"Blanks", "Dornel III", "/data/my survey 2.h5", "/data/my survey 2.binx"},
        ArgumentCase{"DoubleQuotes", "Dornel \"III\"", "/data/a\" \"b.h5", "/data/a\" \"b.binx"},
        ArgumentCase{"ShellCharacters", "Dornel's;$x", "/data/x; rm -rf $HOME `y`.h5",
                     "/data/x; rm -rf $HOME `y`.binx"}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

// The stored path is still absolute but names no file, so it fails the regular-file test and is
// handled like a missing value; the cancel then overwrites it.
TEST_F(DornelHandoverTest, DeletedExecutableAsksAndACancelStoresTheEmptyPath) {
    const fs::path deleted = writeStubDornel(m_temp.path() / "DornelIII");
    storeDornelPath(deleted.string());
    fs::remove(deleted);

    handOverToDornel("/data/survey.h5", m_session, m_prompt);

    expectDornelFileDialog(m_prompt);
    EXPECT_EQ(storedDornelPath(), "");
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{s_cannot_open});
}

// The stale stored path leads to the dialog, and the chosen script passes the second check and is
// started. The new path replaces the old one in the store, so the dialog is not needed again while
// the file stays executable.
TEST_F(DornelHandoverTest, ChosenExecutableIsStoredAndStarted) {
    storeDornelPath((m_temp.path() / "gone").string());
    m_prompt.chosenFile = writeStubDornel(m_temp.path() / "DornelIII").string();

    handOverToDornel("/data/survey.h5", m_session, m_prompt);

    expectDornelFileDialog(m_prompt);
    EXPECT_EQ(stubArguments(),
              (std::vector<std::string>{m_prompt.chosenFile, "/data/survey.binx"}));
    EXPECT_EQ(storedDornelPath(), m_prompt.chosenFile);
    EXPECT_TRUE(m_prompt.messages.empty());
}

// What stands at the stored path, and is no executable.
struct NonExecutableCase {
    const char* name;
    // A plain function pointer suffices, because the lambdas of the cases capture nothing.
    void (*make)(const fs::path& path);
};

void PrintTo(const NonExecutableCase& c, std::ostream* out) {
    *out << c.name;
}

class NotAnExecutable : public DornelHandoverTest,
                        public testing::WithParamInterface<NonExecutableCase> {};

// The file dialog is cancelled here, so the unusable stored path is replaced by the empty one.
TEST_P(NotAnExecutable, StoredPathIsTreatedAsMissing) {
    const fs::path stored = m_temp.path() / "DornelIII";
    GetParam().make(stored);
    storeDornelPath(stored.string());

    handOverToDornel("/data/survey.h5", m_session, m_prompt);

    EXPECT_FALSE(isDornelExecutable(stored.string()));
    expectDornelFileDialog(m_prompt);
    EXPECT_EQ(storedDornelPath(), "");
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{s_cannot_open});
}

// Nothing is stored beforehand, so the dialog opens and its answer is written to the store before
// handOverToDornel checks it. The message therefore appears although the store now holds the
// chosen path.
TEST_P(NotAnExecutable, ChosenPathIsStoredButNotStarted) {
    const fs::path chosen = m_temp.path() / "DornelIII";
    GetParam().make(chosen);
    m_prompt.chosenFile = chosen.string();

    handOverToDornel("/data/survey.h5", m_session, m_prompt);

    EXPECT_EQ(storedDornelPath(), chosen.string());
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{s_cannot_open});
}

// The two cases fail at different steps: the 0644 file is a regular file but access denies X_OK,
// while the folder normally has execute permission and is turned down by the regular-file test.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotAnExecutable,
    testing::Values(NonExecutableCase{"FileWithoutExecutePermission",
                                      [](const fs::path& path) {
                                          writeFile(path, "#!/bin/sh\nexit 0\n", s_readable);
                                      }},
                    NonExecutableCase{"Folder",
                                      [](const fs::path& path) { fs::create_directory(path); }}),
    [](const testing::TestParamInfo<NonExecutableCase>& info) {
        return std::string(info.param.name);
    });

// The file is regular and has execute permission, so it passes the check. The start itself fails
// because the interpreter named in its first line does not exist, which is the way into the catch
// block of startDornel.
TEST_F(DornelHandoverTest, FailedStartIsShownAndLoggedWithoutThrowing) {
    const fs::path broken = m_temp.path() / "DornelIII";
    writeFile(broken, "#!/nonexistent/interpreter\n", s_executable);
    storeDornelPath(broken.string());

    EXPECT_NO_THROW(handOverToDornel("/data/survey.h5", m_session, m_prompt));

    // The argument part lists the whole vector, so the executable's path appears twice: once as
    // the path and once as the first argument. The journal line is the same text plus the newline
    // of std::endl.
    const std::string failure = "CreateProcess failed : path = " + broken.string() +
                                " arg = " + broken.string() + " /data/survey.binx";
    EXPECT_EQ(m_prompt.messages, std::vector<std::string>{failure});
    EXPECT_EQ(drainJournal(Journal::Severity::error), std::vector<std::string>{failure + "\n"});
    EXPECT_TRUE(m_prompt.fileChoices.empty());
}
