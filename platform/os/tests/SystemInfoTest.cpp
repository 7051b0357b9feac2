/*
 * Checks how the system name is read from an os-release file, what replaces it when the file is
 * missing, and how a long thread name is shortened.
 */
#include "platform/os/SystemInfo.h"

#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

struct OsReleaseCase {
    std::string content;
    std::string name;
};

class OsRelease : public testing::TestWithParam<OsReleaseCase> {};

}  // namespace

TEST_P(OsRelease, GivesTheSystemName) {
    const testsupport::TemporaryDirectory folder;
    const auto path = folder.path() / "os-release";
    std::ofstream(path) << GetParam().content;
    EXPECT_EQ(os::operatingSystemName(path), GetParam().name);
}

// PRETTY_NAME wins when present; otherwise NAME and VERSION are joined by a blank, and NAME stands
// alone without a VERSION. Double and single quotes are both removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsRelease,
    testing::Values(OsReleaseCase{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                                  "Debian GNU/Linux 12 (bookworm)"},
                    OsReleaseCase{"# comment\nNAME='Some OS'\nVERSION=3\n", "Some OS 3"},
                    OsReleaseCase{"NAME=Plain\n", "Plain"}));

TEST(OsRelease, MissingFileFallsBackToTheKernelName) {
    EXPECT_EQ(os::operatingSystemName("/nonexistent/os-release").rfind("Linux ", 0), 0U);
}

TEST(ThreadName, IsCutToFifteenBytes) {
    char name[32] = {};
    std::thread worker([&name] {
        os::nameThread(pthread_self(), "a-very-long-thread-name");
        pthread_getname_np(pthread_self(), name, sizeof name);
    });
    worker.join();
    // Linux keeps 16 bytes for a thread name including the closing zero, which leaves 15
    // characters.
    EXPECT_STREQ(name, "a-very-long-thr");
}
