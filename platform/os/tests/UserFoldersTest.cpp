/*
 * Checks which folders the os functions derive from the XDG variables and HOME, and where the
 * running executable lies. Each parameterized test sets the environment through scoped guards
 * first and calls the os functions while these are alive. The expected values are plain text, so
 * the paths need not exist on the machine.
 */
#include "platform/os/UserFolders.h"

#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// An empty optional stands for a variable that is not set, which differs from one set to a
// relative value.
struct FolderCase {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string roaming;
    std::string local;
    std::string cache;
};

class XdgFolders : public testing::TestWithParam<FolderCase> {};

} // namespace

TEST_P(XdgFolders, FollowTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    // All three variables get the same value, so one xdg field serves the three folders. Without
    // it each function falls back to its own folder below HOME, which the second case tells apart.
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", c.xdg);
    const testsupport::ScopedEnvironment data("XDG_DATA_HOME", c.xdg);
    const testsupport::ScopedEnvironment cache("XDG_CACHE_HOME", c.xdg);
    const testsupport::ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(os::roamingAppDataFolder(), c.roaming);
    EXPECT_EQ(os::localAppDataFolder(), c.local);
    EXPECT_EQ(os::cacheFolder(), c.cache);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XdgFolders,
    testing::Values(FolderCase{"/x/conf", "/home/u", "/x/conf", "/x/conf", "/x/conf"},
                    FolderCase{std::nullopt, "/home/u", "/home/u/.config", "/home/u/.local/share",
                               "/home/u/.cache"},
                    // a relative value is ignored, as the base-directory rules say
                    FolderCase{"relative/conf", "/home/u", "/home/u/.config",
                               "/home/u/.local/share", "/home/u/.cache"},
                    FolderCase{std::nullopt, std::nullopt, "", "", ""}));

struct RuntimeCase {
    const char* name;
    std::optional<std::string> runtime;
    std::optional<std::string> cache;
    std::optional<std::string> home;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const RuntimeCase& c, std::ostream* out) {
    *out << c.name;
}

class RuntimeFolder : public testing::TestWithParam<RuntimeCase> {};

// The fallback is a folder of the user's own, never the shared temporary
// folder.
TEST_P(RuntimeFolder, FallsBackToTheUsersCacheFolder) {
    const RuntimeCase& c = GetParam();
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.runtime);
    const testsupport::ScopedEnvironment cache("XDG_CACHE_HOME", c.cache);
    const testsupport::ScopedEnvironment home("HOME", c.home);
    // TMPDIR is set on purpose: a fallback to the temporary folder would give /tmp, which no case
    // expects.
    const testsupport::ScopedEnvironment temporary("TMPDIR", "/tmp");
    EXPECT_EQ(os::runtimeFolder(), c.expected);
}

// The cases walk down the order of choice: the runtime folder, the cache folder, .cache below
// HOME, and at last an empty path. A relative runtime value such as "run" is passed over like a
// missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeFolder,
    testing::Values(
        RuntimeCase{"RuntimeSet", "/run/user/7", "/c", "/home/u", "/run/user/7"},
        RuntimeCase{"CacheSet", std::nullopt, "/c", "/home/u", "/c"},
        RuntimeCase{"HomeOnly", std::nullopt, std::nullopt, "/home/u", "/home/u/.cache"},
        RuntimeCase{"RelativeRuntimeIgnored", "run", std::nullopt, "/home/u", "/home/u/.cache"},
        RuntimeCase{"Nothing", std::nullopt, std::nullopt, std::nullopt, ""}),
    [](const testing::TestParamInfo<RuntimeCase>& info) { return info.param.name; });

TEST(UserFolders, ExecutableFolderHoldsThisTest) {
    EXPECT_TRUE(os::executablePath().is_absolute());
    // This is the file name of the test program, so renaming the build target means changing it
    // here too.
    EXPECT_EQ(os::executablePath().filename(), "platform_os_tests");
    EXPECT_EQ(os::executableFolder(), os::executablePath().parent_path());
}
