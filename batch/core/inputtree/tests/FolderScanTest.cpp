/*
 * Scans real temporary folders and checks which files are found, in what order, and how a folder
 * that cannot be listed is reported. Each test creates its files with touch, runs scanFolder or
 * the InputTree calls addFolder and addAssociatedJnr, and compares full paths built with at.
 * Problems come back as texts and are also written to the journal, which is emptied before each
 * test. The case of a forbidden sub-folder runs in a child process that gives up its rights and
 * sends its result back through a pipe.
 */
#include "batch/core/inputtree/FolderScan.h"

#include "batch/core/inputtree/InputTree.h"
#include "batch/core/inputtree/tests/InputTreeFakes.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using inputtreetests::childTexts;

namespace {

class FolderScanTest : public testing::Test {
protected:
    // Entries left by earlier tests would otherwise show up in the journal checks below.
    void SetUp() override { drainJournal(); }

    // Creates missing parent folders too, so a test can name nested files directly. The single
    // byte of content is enough, since the scan goes by names.
    fs::path touch(const std::string& relative) const {
        const fs::path file = m_folder.path() / relative;
        fs::create_directories(file.parent_path());
        testsupport::writeFileBytes(file, "x");
        return file;
    }
    std::string at(const std::string& relative) const {
        return (m_folder.path() / relative).string();
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(FolderScanTest, AcceptedFilesInByteOrderOfTheirPaths) {
    // The names include an upper-case extension, which is taken, and three that are not: another
    // extension, no extension, and .bak after .vmn, where only the last extension counts.
    for (const char* name : {"b.vmn", "c/x.iab", "\xC3\xA9t\xC3\xA9.vmn", "A.vmn", "notes.txt",
                             "c/deeper/r.TMQ", "c/deeper/plain", "line.vmn.bak"}) {
        touch(name);
    }
    const FolderScan scan = scanFolder(m_folder.path().string());
    // Upper case before lower case, then the folder c, then the UTF-8 name.
    EXPECT_EQ(scan.files, (std::set<std::string>{at("A.vmn"), at("b.vmn"), at("c/deeper/r.TMQ"),
                                                 at("c/x.iab"), at("\xC3\xA9t\xC3\xA9.vmn")}));
    // Comparing two sets says nothing about their order, so the first element is checked on its
    // own: 'A' is 0x41 and sorts before 'b', 0x62.
    EXPECT_EQ(std::vector<std::string>(scan.files.begin(), scan.files.end()).front(), at("A.vmn"));
    EXPECT_TRUE(scan.problems.empty());
}

TEST_F(FolderScanTest, EveryAcceptedExtensionIsTaken) {
    const std::vector<std::string> names{"a.iab", "a.irw", "b.vmn", "c.vrw", "d.jnr",
                                         "e.tmq", "f.bin", "g.vom", "h.h5",  "i.binx"};
    std::set<std::string> expected;
    for (const std::string& name : names) {
        touch(name);
        expected.insert(at(name));
    }
    EXPECT_EQ(scanFolder(m_folder.path().string()).files, expected);
}

// A missing folder counts as empty here, with no problem and no journal entry, unlike a path that
// exists but is not a folder.
TEST_F(FolderScanTest, AMissingFolderGivesNothing) {
    const FolderScan scan = scanFolder(at("nowhere"));
    EXPECT_TRUE(scan.files.empty());
    EXPECT_TRUE(scan.problems.empty());
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

TEST_F(FolderScanTest, ALinkBackToTheFolderIsNotFollowed) {
    touch("line1.vmn");
    // Following this link would list line1.vmn again as loop/line1.vmn, and so on without end.
    fs::create_directory_symlink(m_folder.path(), m_folder.path() / "loop");
    const FolderScan scan = scanFolder(m_folder.path().string());
    EXPECT_EQ(scan.files, std::set<std::string>{at("line1.vmn")});
}

// The files are created in another order than they are listed. A.vmn sorts first, so Voltage is
// the first branch, and c/x.iab brings in Current afterwards.
TEST_F(FolderScanTest, TheTreeAddsTheFilesInTheScanOrder) {
    for (const char* name : {"b.vmn", "c/x.iab", "A.vmn"}) {
        touch(name);
    }
    inputtreetests::RecordingPrompt prompt;
    InputTree tree(AppLanguage::English, prompt);
    EXPECT_TRUE(tree.addFolder(m_folder.path().string()).empty());
    EXPECT_EQ(childTexts(tree.items(), s_no_item),
              (std::vector<std::string>{"Voltage", "Current"}));
    EXPECT_EQ(childTexts(tree.items(), tree.branchRoot(InputBranch::Voltage)),
              (std::vector<std::string>{at("A.vmn"), at("b.vmn")}));
    EXPECT_EQ(childTexts(tree.items(), tree.branchRoot(InputBranch::Current)),
              std::vector<std::string>{at("c/x.iab")});
}

// What a scan run without the right to read one sub-folder gives: the
// number of problems, then the files found, one per line.
std::string scanWithoutRights(const fs::path& folder) {
    // The scan runs in a child because giving up the super-user's ids cannot be undone, and the
    // test process still needs its rights to clean up the folder.
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The super-user reads any folder: the scan runs as nobody.
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) {
            // Leaving through _exit keeps the child from running the rest of the tests or the
            // destructors that would remove the temporary folder of the parent.
            _exit(2);
        }
        inputtreetests::RecordingPrompt prompt;
        InputTree tree(AppLanguage::English, prompt);
        std::string told = std::to_string(tree.addFolder(folder.string()).size()) + "\n";
        for (const std::string& file :
             childTexts(tree.items(), tree.branchRoot(InputBranch::Voltage))) {
            told += file + "\n";
        }
        const bool written =
            write(channel[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        _exit(written ? 0 : 3);
    }
    // While the parent holds its own writing end open, read never reports the end of the data and
    // the loop below would wait forever.
    close(channel[1]);
    std::string told;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading: a child blocked on a full pipe could not finish while the
    // parent waited for it. The exit status then tells a complete answer from a failed one.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? told : "child failed";
}

TEST_F(FolderScanTest, AnUnreadableSubFolderIsReportedAndTheOtherFilesAreAdded) {
    touch("a.vmn");
    touch("locked/hidden.vmn");
    touch("z/b.vmn");
    // The child may run as another user, who must be able to enter the temporary folder and z.
    // Only locked may refuse it.
    chmod(m_folder.path().c_str(), 0755);
    chmod((m_folder.path() / "z").c_str(), 0755);
    chmod((m_folder.path() / "locked").c_str(), 0);
    const std::string told = scanWithoutRights(m_folder.path());
    // Gives the owner access again, so that the folder can be emptied and removed after the test.
    chmod((m_folder.path() / "locked").c_str(), 0700);
    // One problem for locked, then the two readable files. z/b.vmn sorts after locked, so the
    // refusal must not end the scan.
    EXPECT_EQ(told, "1\n" + at("a.vmn") + "\n" + at("z/b.vmn") + "\n");
}

TEST_F(FolderScanTest, TheProblemNamesTheFolderAndTheReason) {
    touch("file.vmn");
    // A file where a folder is expected cannot be listed, even by the
    // super-user.
    const FolderScan scan = scanFolder(at("file.vmn"));
    ASSERT_EQ(scan.problems.size(), 1U);
    EXPECT_EQ(scan.problems[0], "cannot list the folder " + at("file.vmn") + " : Not a directory");
    // The journal receives the same text as the caller, with a line end added.
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{scan.problems[0] + "\n"});
}

TEST_F(FolderScanTest, OnlyTheJnrFilesThatBelongToTheTmqAreAdded) {
    // Only names that start with line1@ belong to line1.tmq: line10@x has a 0 where the @ should
    // be, and LINE1@3 differs in case. The .tmq itself is not added, so no Result branch appears.
    for (const char* name :
         {"line1.tmq", "line1@2.jnr", "line1@1.jnr", "line10@x.jnr", "LINE1@3.jnr", "other.jnr"}) {
        touch(name);
    }
    inputtreetests::RecordingPrompt prompt;
    InputTree tree(AppLanguage::English, prompt);
    EXPECT_TRUE(tree.addAssociatedJnr(at("line1.tmq")).empty());
    EXPECT_EQ(childTexts(tree.items(), s_no_item), std::vector<std::string>{"Voltage"});
    EXPECT_EQ(childTexts(tree.items(), tree.branchRoot(InputBranch::Voltage)),
              (std::vector<std::string>{at("line1@1.jnr"), at("line1@2.jnr")}));
}

// Here a missing folder is a problem, while scanFolder passes over it in silence.
TEST_F(FolderScanTest, TheJnrSearchInAMissingFolderIsReported) {
    inputtreetests::RecordingPrompt prompt;
    InputTree tree(AppLanguage::English, prompt);
    const std::vector<std::string> problems = tree.addAssociatedJnr(at("gone/line1.tmq"));
    ASSERT_EQ(problems.size(), 1U);
    // rfind with position 0 tests for a prefix, which leaves the system's wording of the reason
    // open.
    EXPECT_EQ(problems[0].rfind("cannot list the JNR files of " + at("gone/line1.tmq") + " : ", 0),
              0U);
    EXPECT_EQ(drainJournal(Journal::Severity::error).size(), 1U);
    EXPECT_TRUE(tree.items().topLevel().empty());
}

} // namespace
