/*
 * Checks version numbers, system information and thread names against the running test program and
 * the Linux system it runs on. Results come back through reference parameters, which start from
 * values the calls must replace.
 */
#include "commonkit/SystemUtilities.h"

#include "platform/os/UserFolders.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <future>
#include <thread>

TEST(Version, RunningProgramHasTheSuiteVersion) {
    // Zero is a valid part of a version, so starting from -1 shows that each number was really
    // written.
    short major = -1, minor = -1, release = -1, build = -1;
    CommonKit::getVersion(major, minor, release, build);
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(release, 0);
    EXPECT_EQ(build, 0);
    short a = -1, b = -1, c = -1, d = -1;
    CommonKit::getVersion(os::executablePath(), a, b, c, d);
    EXPECT_EQ(std::vector<short>({a, b, c, d}), std::vector<short>({major, minor, release, build}));
}

// A file without a suite version and a file that does not exist both give four zeros; neither
// leaves the old values or throws.
TEST(Version, OtherFilesHaveNone) {
    short a = -1, b = -1, c = -1, d = -1;
    CommonKit::getVersion("/bin/true", a, b, c, d);
    EXPECT_EQ(std::vector<short>({a, b, c, d}), std::vector<short>({0, 0, 0, 0}));
    CommonKit::getVersion("/nonexistent", a, b, c, d);
    EXPECT_EQ(std::vector<short>({a, b, c, d}), std::vector<short>({0, 0, 0, 0}));
}

TEST(System, NameAndWordSize) {
    EXPECT_FALSE(CommonKit::getOsVersion().empty());
    EXPECT_FALSE(CommonKit::isWow64());
}

TEST(System, ThreadNames) {
    char name[32] = {};
    std::thread worker([&name] {
        CommonKit::setThreadDescription(static_cast<unsigned long>(pthread_self()), "processing");
        pthread_getname_np(pthread_self(), name, sizeof name);
    });
    worker.join();
    EXPECT_STREQ(name, "processing");

    std::promise<void> named;
    // The thread waits on the promise so that it is still alive while its name is set and read
    // from outside.
    std::thread other([done = named.get_future()]() mutable { done.wait(); });
    EXPECT_TRUE(CommonKit::setThreadName(other, "pipeline-stage-2"));
    char otherName[32] = {};
    pthread_getname_np(other.native_handle(), otherName, sizeof otherName);
    named.set_value();
    other.join();
    // Linux keeps 15 characters of a thread name. The name given has 16, so the final 2 is cut off
    // and the call still reports success.
    EXPECT_STREQ(otherName, "pipeline-stage-");
}
