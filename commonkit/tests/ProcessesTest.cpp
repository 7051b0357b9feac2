/*
 * Checks starting programs, finding processes by window class, sending them messages and
 * collecting a command's output, with real child processes and real pipes. The runtime directory
 * is redirected to a temporary one, so window endpoints of other programs on the machine stay out
 * of sight. The test process plays the receiving program itself by opening a window receiver and
 * looking up its own process id. Several tests read the journal, which they empty first so that
 * only their own messages are compared.
 */
#include "commonkit/ProcessCommunication.h"
#include "commonkit/Processes.h"

#include "commonkit/tests/JournalCapture.h"
#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <mutex>

namespace {

class Processes : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_temp;
    // Initialised from m_temp, so it must stay declared after it. It is also destroyed first,
    // which ends the redirection before the directory goes.
    testsupport::ScopedEnvironment m_runtime{"XDG_RUNTIME_DIR", m_temp.path().string()};
};

}  // namespace

TEST_F(Processes, ArgumentsWithQuotesBlanksAndSemicolonsArriveVerbatim) {
    // A shell would split this at the blanks, end the command at the semicolon and expand $HOME.
    // The file appears under exactly this name only if the arguments reach the program without a
    // shell in between.
    const std::string name = "a \"quoted\" name; rm -rf $HOME 'x'";
    const auto file = m_temp.path() / name;
    drainJournal();
    // The list begins with the program's own name, as argv does. The last argument makes the call
    // wait for the child's end; without that, the check for the file could run before touch has
    // made it.
    const int id = CommonKit::launchProcess("/usr/bin/touch", {"touch", file.string()}, true);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"CommonKit::launchProcess : /usr/bin/touch touch " +
                                                       file.string() + "\n"});
}

TEST_F(Processes, FailedStartThrowsItsMessage) {
    try {
        CommonKit::launchProcess("/nonexistent/Dornel", {"Dornel", "-load", "x.binx"}, false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& failure) {
        // The arguments are joined with single blanks, the program's own name included, so the
        // message shows the whole command.
        EXPECT_STREQ(failure.what(), "CreateProcess failed : path = /nonexistent/Dornel arg = Dornel -load x.binx");
    }
}

TEST_F(Processes, EmptyClassListsEveryProcessButZero) {
    const std::set<unsigned int> ids = CommonKit::getProcessID("");
    EXPECT_TRUE(ids.contains(static_cast<unsigned int>(getpid())));
    // Process 1 exists on any running Linux system, even inside a container, so it serves as a
    // process other than the test itself.
    EXPECT_TRUE(ids.contains(1U));
    EXPECT_FALSE(ids.contains(0U));
}

TEST_F(Processes, MessageReachesTheWindowsOfTheProcess) {
    // The callback may run on a thread of the receiver, so both it and the checks below take this
    // lock before touching the list.
    std::mutex lock;
    std::vector<std::pair<std::uint32_t, std::string>> received;
    const os::WindowMessageReceiver viewer("CMainFrmOM2", [&](std::uint32_t tag, const std::string& bytes) {
        const std::lock_guard<std::mutex> guard(lock);
        received.emplace_back(tag, bytes);
    });
    EXPECT_EQ(CommonKit::getProcessID("CMainFrmOM2"), std::set<unsigned int>{static_cast<unsigned int>(getpid())});
    EXPECT_TRUE(CommonKit::getProcessID("Dornel").empty());

    const std::string path = "/data/project.h5";
    // The length counts the ending zero byte that c_str supplies: 16 characters make 17 bytes. The
    // receiver gets exactly those, hence the '\0' in the last check.
    const COPYDATASTRUCT data{1, static_cast<std::uint32_t>(path.size() + 1), path.c_str()};
    // No process has the id -1, so this message must reach nobody; the single entry expected below
    // comes from the next call. The checks follow at once, so sendMessage has to return only after
    // the callback has run.
    CommonKit::sendMessage(-1, data, "CMainFrmOM2");
    CommonKit::sendMessage(getpid(), data, "CMainFrmOM2");
    const std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].first, 1U);
    EXPECT_EQ(received[0].second, path + '\0');
}

TEST_F(Processes, WindowListIsAppendedTo) {
    const os::WindowMessageReceiver viewer("CMainFrmOM2", [](std::uint32_t, const std::string&) {});
    std::vector<HWND> windows{HWND{"Earlier", 1, "/earlier"}};
    CommonKit::getAllWindowsFromProcessID(static_cast<unsigned long>(getpid()), windows, "CMainFrmOM2");
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_EQ(windows[0].windowClass, "Earlier");
    EXPECT_EQ(windows[1], viewer.window());
    // An empty class matches any window, but process 1 has none in the redirected directory, so
    // the list keeps its two entries.
    CommonKit::getAllWindowsFromProcessID(1, windows, "");
    EXPECT_EQ(windows.size(), 2U);
}

TEST_F(Processes, UnusableEndpointFolderFindsNoWindowQuietly) {
    namespace fs = std::filesystem;
    // The folder name carries the effective user id and must match the one the library builds, or
    // the obstacle below would not be in its way.
    const fs::path folder = m_temp.path() / ("ombrel2suite-windows-" + std::to_string(geteuid()));
    // A file where the folder should be cannot be mended into one.
    std::ofstream(folder) << "not a folder";
    drainJournal();
    EXPECT_TRUE(CommonKit::getProcessID("CMainFrmOM2").empty());
    std::vector<HWND> windows{HWND{"Earlier", 1, "/earlier"}};
    CommonKit::getAllWindowsFromProcessID(static_cast<unsigned long>(getpid()), windows, "CMainFrmOM2");
    EXPECT_EQ(windows.size(), 1U);
    const COPYDATASTRUCT data{1, 0, nullptr};
    EXPECT_NO_THROW(CommonKit::sendMessage(getpid(), data, "CMainFrmOM2"));
    const std::vector<std::string> logged = drainJournal();
    // One message for each of the three calls: the process lookup, the window listing and the
    // send. None of them throws, and the entry already in the list stays.
    ASSERT_EQ(logged.size(), 3U);
    EXPECT_TRUE(logged[0].starts_with("CommonKit : no window can be listed: ")) << logged[0];
}

namespace {

// Keeps the child's output; succeeds when it is not empty.
class OutputKeeper : public ProcessCommunication {
public:
    using ProcessCommunication::launchCommand;
    using ProcessCommunication::ProcessCommunication;
    bool readOutput(std::string& output) override {
        kept = output;
        // False stands for success here: a command that prints something gives false from this
        // method and true from launchCommand.
        return output.empty();
    }
    std::string kept;
};

}  // namespace

TEST_F(Processes, CommandOutputIsCollected) {
    OutputKeeper keeper("/usr/bin/python3", m_temp.path().string());
    EXPECT_EQ(keeper.getPathExe(), "/usr/bin/python3");
    std::string output;
    // Both streams end up in one text. Python buffers its standard output when it goes to a pipe,
    // so without the flush the error line could arrive before the folder.
    EXPECT_TRUE(keeper.launchCommand(
        {"python3", "-c", "import os, sys; print(os.getcwd(), flush=True); sys.stderr.write('err\\n')"}, output));
    // The child reports its working folder with links resolved, so the expected path has to be
    // made canonical as well.
    EXPECT_EQ(keeper.kept, std::filesystem::canonical(m_temp.path()).string() + "\nerr\n");
}

TEST_F(Processes, CommandThatCannotStartReportsItsError) {
    OutputKeeper keeper("/nonexistent/tool", "");
    std::string output;
    EXPECT_FALSE(keeper.launchCommand({"tool"}, output));
    // Error 2 is ENOENT. With no child to read from, the output carries the reason for the failure
    // instead.
    EXPECT_EQ(output, "failed with error 2: No such file or directory\n(error launch process)");
}

TEST(PipeHelpers, WrittenTextEndsWithOneZeroByte) {
    for (const std::string& text : {std::string(), std::string("abc"), std::string(4096, 'x'),
                                    std::string(10000, 'y')}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::string received;
        // The reader has to run while the text is being written, because a pipe holds a limited
        // amount and a writer blocks once it is full.
        std::thread reader([&] { received = processHelper::readFromPipe(ends[0]); });
        EXPECT_EQ(processHelper::writeToPipe(ends[1], text), text);
        reader.join();
        close(ends[0]);
        EXPECT_EQ(received, text + '\0') << text.size();
    }
}
