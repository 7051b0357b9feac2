#include "platform/os/WindowMessageReceiver.h"
#include "platform/os/WindowMessages.h"

#include "journal/Journal.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::vector<std::string> drainJournal() {
    std::vector<std::string> messages;
    while (Journal::getInstance()->has_log()) {
        messages.push_back(Journal::getInstance()->pop_log().second.second);
    }
    return messages;
}

// The receiver logs on its own thread, possibly after the sender is done:
// waits up to five seconds for the message to reach the journal.
bool journalReceives(const std::string& message) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto logged = drainJournal();
        if (std::find(logged.begin(), logged.end(), message) != logged.end()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Each test gets its own runtime folder, so that endpoints of other test
// processes are never seen.
class WindowMessages : public testing::Test {
protected:
    struct Received {
        std::uint32_t tag;
        std::string bytes;
    };

    os::WindowMessageReceiver::Handler recorder() {
        return [this](std::uint32_t tag, const std::string& bytes) {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_received.push_back({tag, bytes});
        };
    }
    std::vector<Received> received() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }

    testsupport::TemporaryDirectory m_runtime;
    testsupport::ScopedEnvironment m_environment{"XDG_RUNTIME_DIR", m_runtime.path().string()};

private:
    std::mutex m_lock;
    std::vector<Received> m_received;
};

// Connects to the endpoint as another user and sends a message; the exit
// status is 0 when the receiver acknowledged it.
int sendAsUser(const std::filesystem::path& endpoint, uid_t user) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(user) != 0 || setuid(user) != 0) {
            _exit(3);
        }
        os::WindowHandle window{"AnyClass", 1, endpoint};
        _exit(os::sendCopyData(window, 1, "intruder") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WEXITSTATUS(status);
}

}  // namespace

TEST_F(WindowMessages, MessageArrivesWithItsTagAndBytes) {
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    const std::string bytes("path with \"quotes\"\0and a zero", 29);
    ASSERT_TRUE(os::sendCopyData(receiver.window(), 1, bytes));
    ASSERT_TRUE(os::sendCopyData(receiver.window(), 0xFFFFFFFFU, ""));
    const auto messages = received();  // the sender waited: both are handled
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].tag, 1U);
    EXPECT_EQ(messages[0].bytes, bytes);
    EXPECT_EQ(messages[1].tag, 0xFFFFFFFFU);
    EXPECT_EQ(messages[1].bytes, "");
}

TEST_F(WindowMessages, ReceiversAreListedByClass) {
    const os::WindowMessageReceiver viewer("CMainFrmOM2", recorder());
    const os::WindowMessageReceiver other("OtherClass", recorder());
    const auto viewers = os::listWindows("CMainFrmOM2");
    ASSERT_EQ(viewers.size(), 1U);
    EXPECT_EQ(viewers[0], viewer.window());
    EXPECT_EQ(viewers[0].processId, getpid());
    EXPECT_EQ(os::listWindows("").size(), 2U);
    EXPECT_TRUE(os::listWindows("Nobody").empty());
}

TEST_F(WindowMessages, EndpointGoesWithTheReceiver) {
    std::filesystem::path endpoint;
    {
        const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
        endpoint = receiver.window().endpoint;
        EXPECT_TRUE(std::filesystem::exists(endpoint));
    }
    EXPECT_FALSE(std::filesystem::exists(endpoint));
    EXPECT_TRUE(os::listWindows("CMainFrmOM2").empty());
}

TEST_F(WindowMessages, FolderIsPrivate) {
    const auto folder = os::windowEndpointFolder();
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
    chmod(folder.c_str(), 0755);
    EXPECT_THROW(os::windowEndpointFolder(), std::runtime_error);
    chmod(folder.c_str(), 0700);
}

TEST_F(WindowMessages, EndpointOfAnEndedProcessIsNotListed) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // a socket left behind by the ended child
    const auto stale = os::windowEndpointFolder() / ("CMainFrmOM2." + std::to_string(child) + ".sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(listener);
    EXPECT_TRUE(os::listWindows("CMainFrmOM2").empty());
}

TEST_F(WindowMessages, OversizedMessageIsRefused) {
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    EXPECT_FALSE(os::sendCopyData(receiver.window(), 1, std::string(os::s_max_message_bytes + 1, 'x')));
    EXPECT_TRUE(os::sendCopyData(receiver.window(), 1, std::string(os::s_max_message_bytes, 'x')));
    EXPECT_EQ(received().size(), 1U);
}

TEST_F(WindowMessages, SendToAVanishedWindowFails) {
    os::WindowHandle gone{"CMainFrmOM2", getpid(), os::windowEndpointFolder() / "CMainFrmOM2.1.sock"};
    EXPECT_FALSE(os::sendCopyData(gone, 1, "lost"));
}

TEST_F(WindowMessages, InvalidClassIsRefused) {
    for (const std::string& bad : std::vector<std::string>{"", "../escape", "with space", "a/b", std::string(65, 'c')}) {
        EXPECT_THROW(os::WindowMessageReceiver(bad, recorder()), std::invalid_argument) << bad;
    }
}

TEST_F(WindowMessages, MessageFromAnotherUserIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    // Let the other user reach the socket, so that only the peer check stops it.
    const auto folder = os::windowEndpointFolder();
    chmod(m_runtime.path().c_str(), 0711);
    chmod(folder.c_str(), 0711);
    chmod(receiver.window().endpoint.c_str(), 0777);
    drainJournal();
    const int status = sendAsUser(receiver.window().endpoint, 65534);
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(journalReceives("WindowMessageReceiver : message from another user refused\n"));
}
