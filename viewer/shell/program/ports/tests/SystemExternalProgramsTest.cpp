/*
 * Tries the real process launching and message sending against the system. Programs are started by
 * path, and the desktop opener is looked up on a PATH that the test controls. For messages, the
 * fixture puts a receiver into the test process itself, which then sends to its own process id and
 * looks at what the receiver's callback stored.
 */
#include "viewer/shell/program/ports/SystemExternalPrograms.h"

#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(SystemExternalPrograms, StartsAnExistingProgramAndRefusesAMissingOne) {
    SystemExternalPrograms programs;
    EXPECT_TRUE(programs.launch("/bin/true", {"-r", "a b"}));
    EXPECT_FALSE(programs.launch("/nowhere/Duvid", {}));
}

TEST(SystemExternalPrograms, WithoutXdgOpenOnThePathNothingOpens) {
    testsupport::TemporaryDirectory emptyFolder;
    // PATH names just an empty folder until the end of the test, so the outcome doesn't depend on
    // what the machine has installed.
    const testsupport::ScopedEnvironment path("PATH", emptyFolder.path().string());
    SystemExternalPrograms programs;
    EXPECT_FALSE(programs.openWithDesktop("/tmp/electrodes.kml"));
}

class MessagesToAProcess : public testing::Test {
protected:
    testsupport::TemporaryDirectory runtimeFolder;
    // Declared after the folder it names and before the receiver: members are built in this order,
    // so the receiver starts with the private folder in force, and is destroyed before the
    // variable and the folder go.
    testsupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", runtimeFolder.path().string()};
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, std::string>> received;
    os::WindowMessageReceiver receiver{"TestViewerClass",
                                       [this](std::uint32_t tag, const std::string& bytes) {
                                           // The callback and the test body both take the mutex,
                                           // so the list may be filled from another thread.
                                           const std::lock_guard lock(mutex);
                                           received.emplace_back(tag, bytes);
                                       }};
    SystemExternalPrograms programs;
};

TEST_F(MessagesToAProcess, TheTextReachesTheWindowsOfTheProcessWithTagOne) {
    EXPECT_TRUE(programs.sendToProcess(::getpid(), "TestViewerClass", "/p/survey.h5"));
    const std::lock_guard lock(mutex);
    // Checked with no waiting, so the message has to be stored by the time sendToProcess returns.
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received.front(), (std::pair<std::uint32_t, std::string>{1, "/p/survey.h5"}));
}

TEST_F(MessagesToAProcess, NoWindowOfThatClassOrProcessReceivesNothing) {
    EXPECT_FALSE(programs.sendToProcess(::getpid(), "OtherClass", "text"));
    // The class name matches here, so the process id alone has to rule the receiver out.
    EXPECT_FALSE(programs.sendToProcess(-1, "TestViewerClass", "text"));
    EXPECT_FALSE(programs.sendToProcess(0, "TestViewerClass", "text"));
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(received.empty());
}

} // namespace
