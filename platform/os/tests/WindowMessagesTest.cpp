/*
 * Exercises message passing between processes over Unix sockets: a WindowMessageReceiver owns an
 * endpoint in a per-user folder, listWindows finds it by class, and sendCopyData delivers a tag
 * and bytes and waits for the acknowledgement. The tests also cover the choice and access mode of
 * that folder, endpoints left behind, size limits, slow senders and senders of another user.
 * Handlers run on the receiver's thread, so whatever they write is locked or atomic. Because a
 * successful send means the handler has run, the tests read the results right after it without
 * sleeping.
 */
#include "platform/os/WindowMessages.h"

#include "journal/Journal.h"
#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Takes the entries out of the journal for good, so a message returned here is not seen by a later
// call.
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
    // The steady clock keeps the five seconds right even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // Each round looks at new entries only, since the earlier ones were drained. Other
        // messages found on the way are lost, so two expected messages cannot be awaited by two
        // calls in a row.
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

    // The handler keeps a pointer to the fixture and is called on the receiver's thread. The
    // receiver must therefore end before the fixture does, which holds for receivers that are
    // local to a test body.
    os::WindowMessageReceiver::Handler recorder() {
        return [this](std::uint32_t tag, const std::string& bytes) {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_received.push_back({tag, bytes});
        };
    }
    // Returns a copy made under the lock, so the test can inspect it while the receiver is still
    // running.
    std::vector<Received> received() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }

    // The order of these two members matters: the environment guard is built from the path of the
    // folder, and as members are destroyed in reverse it also goes before the folder.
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
        // The group is changed first, because after setuid the process no longer has the right to
        // change it. Status 3 keeps a failed switch apart from a refused message, which gives 1.
        if (setgid(user) != 0 || setuid(user) != 0) {
            _exit(3);
        }
        os::WindowHandle window{"AnyClass", 1, endpoint};
        // _exit skips the exit handlers and stream buffers inherited from the test process, which
        // would otherwise run or be written twice.
        _exit(os::sendCopyData(window, 1, "intruder") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WEXITSTATUS(status);
}

} // namespace

TEST_F(WindowMessages, MessageArrivesWithItsTagAndBytes) {
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    // The length is given because the text holds a zero byte at which a plain conversion would
    // stop: 18 characters, the zero and 10 more make 29.
    const std::string bytes("path with \"quotes\"\0and a zero", 29);
    ASSERT_TRUE(os::sendCopyData(receiver.window(), 1, bytes));
    // Covers both edges at once: the largest 32-bit tag and a message without bytes.
    ASSERT_TRUE(os::sendCopyData(receiver.window(), 0xFFFFFFFFU, ""));
    const auto messages = received(); // the sender waited: both are handled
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
    // An empty class name matches receivers of every class, here the two above.
    EXPECT_EQ(os::listWindows("").size(), 2U);
    EXPECT_TRUE(os::listWindows("Nobody").empty());
}

TEST_F(WindowMessages, EndpointGoesWithTheReceiver) {
    std::filesystem::path endpoint;
    {
        const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
        // The path is kept outside the block, so that it can be checked after the receiver has
        // been destroyed.
        endpoint = receiver.window().endpoint;
        EXPECT_TRUE(std::filesystem::exists(endpoint));
    }
    EXPECT_FALSE(std::filesystem::exists(endpoint));
    EXPECT_TRUE(os::listWindows("CMainFrmOM2").empty());
}

// What may stand where the socket folder goes before its first use.
struct FolderCase {
    const char* name;
    bool (*prepare)(const std::filesystem::path& folder); // false: not possible here
    bool usable;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one of WindowMessages.
class EndpointFolder : public WindowMessages, public testing::WithParamInterface<FolderCase> {};

TEST_P(EndpointFolder, OnlyAFolderOfThisUserIsUsedAndItsModeIsMended) {
    const FolderCase& c = GetParam();
    // The name must match the one windowEndpointFolder builds, including the effective user id, or
    // the prepared obstacle would stand beside the real folder and test nothing.
    const auto folder = m_runtime.path() / ("ombrel2suite-windows-" + std::to_string(geteuid()));
    if (!c.prepare(folder)) {
        GTEST_SKIP() << "cannot prepare the case here (a folder of another user needs root)";
    }
    if (!c.usable) {
        EXPECT_THROW(os::windowEndpointFolder(), std::runtime_error);
        return;
    }
    EXPECT_EQ(os::windowEndpointFolder(), folder);
    struct stat status {};
    // lstat does not follow links, so a symbolic link to a folder would fail the S_ISDIR check
    // below.
    ASSERT_EQ(lstat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask drops the file type bits. Modes 0777 and 0500 must both have become 0700 by now.
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

// Wrong modes on an own folder are mended, whether too open (0777) or lacking write access (0500).
// A link, a plain file or a folder of another user is refused instead.
INSTANTIATE_TEST_SUITE_P(
    States, EndpointFolder,
    testing::Values(FolderCase{"Missing", [](const std::filesystem::path&) { return true; }, true},
                    FolderCase{"OpenToOthers",
                               [](const std::filesystem::path& f) {
                                   // The umask takes bits away from the mode given to mkdir, for
                                   // instance 022 turns 0777 into 0755, so the open mode is set by
                                   // a separate chmod.
                                   return mkdir(f.c_str(), 0700) == 0 &&
                                          chmod(f.c_str(), 0777) == 0;
                               },
                               true},
                    FolderCase{
                        "NotWritable",
                        [](const std::filesystem::path& f) { return mkdir(f.c_str(), 0500) == 0; },
                        true},
                    FolderCase{"SymbolicLinkToAPrivateFolder",
                               [](const std::filesystem::path& f) {
                                   // The target alone would be acceptable, being private and owned
                                   // by this user. The refusal is thus due to the link itself.
                                   const auto target = f.parent_path() / "target";
                                   return mkdir(target.c_str(), 0700) == 0 &&
                                          symlink(target.c_str(), f.c_str()) == 0;
                               },
                               false},
                    FolderCase{"File",
                               [](const std::filesystem::path& f) {
                                   return static_cast<bool>(std::ofstream(f) << "x");
                               },
                               false},
                    FolderCase{"FolderOfAnotherUser",
                               [](const std::filesystem::path& f) {
                                   // Giving a folder away needs root. Under another account this
                                   // returns false and the test is skipped.
                                   return mkdir(f.c_str(), 0700) == 0 && geteuid() == 0 &&
                                          chown(f.c_str(), 65534, 65534) == 0;
                               },
                               false}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// Without a runtime folder the sockets go below the user's own cache folder,
// never into the shared temporary folder, where another user could take the
// name first.
struct FallbackCase {
    const char* name;
    bool cacheHomeSet;
    const char* below; // the folder below the test's folder that holds the sockets
};

void PrintTo(const FallbackCase& c, std::ostream* out) {
    *out << c.name;
}

class EndpointFallback : public testing::TestWithParam<FallbackCase> {};

// A folder of the expected name is planted in the temporary folder as bait, then the sockets must
// still go below the cache folder. The second half sends a real message to show that the fallback
// folder works and is not merely named.
TEST_P(EndpointFallback, IsBelowTheUsersCacheFolder) {
    const FallbackCase& c = GetParam();
    const testsupport::TemporaryDirectory root;
    const auto shared = root.path() / "shared";
    const std::string name = "ombrel2suite-windows-" + std::to_string(geteuid());
    // Somebody else's folder of that name in the shared temporary folder.
    std::filesystem::create_directories(shared / name);
    chmod((shared / name).c_str(), 0777);
    // Only root can hand the bait to another user. Otherwise it stays with the current user, and
    // the test still shows that it is not chosen.
    if (geteuid() == 0) {
        ASSERT_EQ(chown((shared / name).c_str(), 65534, 65534), 0);
    }
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const testsupport::ScopedEnvironment temporary("TMPDIR", shared.string());
    const testsupport::ScopedEnvironment home("HOME", (root.path() / "home").string());
    const testsupport::ScopedEnvironment cache(
        "XDG_CACHE_HOME", c.cacheHomeSet
                              ? std::optional<std::string>((root.path() / "cache").string())
                              : std::nullopt);
    // With below "home/.cache" and user id 1000 this is home/.cache/ombrel2suite-windows-1000
    // under the test's folder. HOME is set in both cases, so "cache" also shows that
    // XDG_CACHE_HOME comes first.
    const auto expected = root.path() / c.below / name;
    // The test creates neither the cache folder nor its parents, so this call has to make the
    // whole chain.
    EXPECT_EQ(os::windowEndpointFolder(), expected);
    struct stat status {};
    ASSERT_EQ(lstat(expected.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);

    // Atomic because the handler counts on the receiver's thread while the test reads on its own.
    std::atomic<int> messages = 0;
    const os::WindowMessageReceiver receiver(
        "CMainFrmOM2", [&](std::uint32_t, const std::string&) { ++messages; });
    EXPECT_EQ(receiver.window().endpoint.parent_path(), expected);
    EXPECT_TRUE(os::sendCopyData(receiver.window(), 1, "hello"));
    EXPECT_EQ(messages, 1);
}

INSTANTIATE_TEST_SUITE_P(Environments, EndpointFallback,
                         testing::Values(FallbackCase{"CacheHome", true, "cache"},
                                         FallbackCase{"HomeCache", false, "home/.cache"}),
                         [](const testing::TestParamInfo<FallbackCase>& info) {
                             return info.param.name;
                         });

TEST(WindowMessageFolder, WithoutRuntimeOrHomeFolderThereIsNone) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const testsupport::ScopedEnvironment cache("XDG_CACHE_HOME", std::nullopt);
    const testsupport::ScopedEnvironment home("HOME", std::nullopt);
    EXPECT_THROW(os::windowEndpointFolder(), std::runtime_error);
}

TEST_F(WindowMessages, EndpointOfAnEndedProcessIsNotListed) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child remains as a zombie and its process id still exists.
    // After this call the id belongs to no process, unless the system hands it out again.
    waitpid(child, nullptr, 0);
    // a socket left behind by the ended child
    const auto stale =
        os::windowEndpointFolder() / ("CMainFrmOM2." + std::to_string(child) + ".sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing a bound Unix socket leaves its file in the folder, which is just what a process that
    // ended without cleaning up leaves behind.
    close(listener);
    EXPECT_TRUE(os::listWindows("CMainFrmOM2").empty());
}

TEST_F(WindowMessages, OversizedMessageIsRefused) {
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    // The limit is inclusive: one byte more is refused and exactly s_max_message_bytes passes. The
    // refused message must not reach the handler, hence the count of one.
    EXPECT_FALSE(
        os::sendCopyData(receiver.window(), 1, std::string(os::s_max_message_bytes + 1, 'x')));
    EXPECT_TRUE(os::sendCopyData(receiver.window(), 1, std::string(os::s_max_message_bytes, 'x')));
    EXPECT_EQ(received().size(), 1U);
}

TEST_F(WindowMessages, SendToAVanishedWindowFails) {
    // The process id is that of a living process, so the failure comes from the endpoint, which
    // nobody has bound in this test's own folder.
    os::WindowHandle gone{"CMainFrmOM2", getpid(),
                          os::windowEndpointFolder() / "CMainFrmOM2.1.sock"};
    EXPECT_FALSE(os::sendCopyData(gone, 1, "lost"));
}

// Connects to the endpoint, announces a message of 1000 bytes and then sends
// one of them every 100 ms until the receiver hangs up (true) or stop is set.
bool trickle(const std::filesystem::path& endpoint, const std::atomic<bool>& stop,
             std::promise<void>& connected) {
    const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", endpoint.c_str());
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        // The promise is fulfilled on failure too, as the test would otherwise wait for the
        // connection forever.
        connected.set_value();
        return false;
    }
    connected.set_value();
    // Two 32-bit numbers with the low byte first: the tag 1, then the length 0x03E8, which is
    // 1000.
    const unsigned char header[8] = {1, 0, 0, 0, 0xE8, 0x03, 0, 0};
    bool hungUp = send(connection, header, sizeof header, MSG_NOSIGNAL) != sizeof header;
    while (!hungUp && !stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Once the receiver has closed its end, send fails. MSG_NOSIGNAL makes that a return value
        // instead of a signal that ends the process.
        hungUp = send(connection, "x", 1, MSG_NOSIGNAL) != 1;
    }
    close(connection);
    return hungUp;
}

// The receiver serves one connection at a time, so a slow sender could hold up the others. The
// test passes when the second message gets through while the first is still incomplete, and when
// the first never reaches the handler.
TEST_F(WindowMessages, TricklingSenderIsDroppedAtTheMessageDeadline) {
    const os::WindowMessageReceiver receiver("CMainFrmOM2", recorder());
    std::atomic<bool> stop = false;
    std::promise<void> connected;
    auto trickler = std::async(
        std::launch::async, [&] { return trickle(receiver.window().endpoint, stop, connected); });
    // The receiver takes connections in order: this one waits behind the trickler.
    connected.get_future().wait();
    auto sender = std::async(std::launch::async,
                             [&] { return os::sendCopyData(receiver.window(), 7, "served"); });
    // Trickled out, the message would take 100 s.
    const bool servedInTime =
        sender.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Set before the checks, so that the trickler ends even if the receiver never hangs up.
    // Otherwise its future would block the test until all connections failed.
    stop = true;
    EXPECT_TRUE(servedInTime) << "the trickling sender held the receiver";
    EXPECT_TRUE(trickler.get()) << "the receiver did not hang up on the trickling sender";
    EXPECT_TRUE(sender.get());
    const auto messages = received();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].tag, 7U);
    EXPECT_EQ(messages[0].bytes, "served");
}

TEST_F(WindowMessages, InvalidClassIsRefused) {
    // The class name becomes part of a file name in the socket folder, so separators and parent
    // steps must not get through. The last entry shows that 65 characters are too many.
    for (const std::string& bad :
         std::vector<std::string>{"", "../escape", "with space", "a/b", std::string(65, 'c')}) {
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
    // Mode 0711 lets others pass through a folder to a path they know without listing it.
    // Connecting to a Unix socket also needs write permission on the socket file, which the 0777
    // below grants.
    chmod(m_runtime.path().c_str(), 0711);
    chmod(folder.c_str(), 0711);
    chmod(receiver.window().endpoint.c_str(), 0777);
    // Empties the journal, so that the refusal found at the end must come from this sender.
    drainJournal();
    const int status = sendAsUser(receiver.window().endpoint, 65534);
    chmod(folder.c_str(), 0700);
    // Exactly 1 is expected: the child did change its user, and its message was not acknowledged.
    // A 3 would mean that it never got as far as sending.
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(journalReceives("WindowMessageReceiver : message from another user refused\n"));
}
