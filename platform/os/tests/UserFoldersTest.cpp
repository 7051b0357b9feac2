#include "platform/os/UserFolders.h"

#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FolderCase {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string roaming;
    std::string local;
};

class XdgFolders : public testing::TestWithParam<FolderCase> {};

}  // namespace

TEST_P(XdgFolders, FollowTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", c.xdg);
    const testsupport::ScopedEnvironment data("XDG_DATA_HOME", c.xdg);
    const testsupport::ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(os::roamingAppDataFolder(), c.roaming);
    EXPECT_EQ(os::localAppDataFolder(), c.local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XdgFolders,
    testing::Values(FolderCase{"/x/conf", "/home/u", "/x/conf", "/x/conf"},
                    FolderCase{std::nullopt, "/home/u", "/home/u/.config", "/home/u/.local/share"},
                    // a relative value is ignored, as the base-directory rules say
                    FolderCase{"relative/conf", "/home/u", "/home/u/.config", "/home/u/.local/share"},
                    FolderCase{std::nullopt, std::nullopt, "", ""}));

TEST(UserFolders, RuntimeFolderFallsBackToTheTemporaryFolder) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const testsupport::ScopedEnvironment temporary("TMPDIR", std::nullopt);
    EXPECT_EQ(os::runtimeFolder(), "/tmp");
}

TEST(UserFolders, ExecutableFolderHoldsThisTest) {
    EXPECT_TRUE(os::executablePath().is_absolute());
    EXPECT_EQ(os::executablePath().filename(), "platform_os_tests");
    EXPECT_EQ(os::executableFolder(), os::executablePath().parent_path());
}
