/*
 * Runs the built SettingsPurge program against folder trees made for each test, then checks its
 * exit code, its output and what is left on disk. The environment variables, and for relative
 * paths the working directory, decide which folder the program picks, so they are set before each
 * run. Every tree also holds files or links' targets that must survive, except where only the
 * program's report or a repeated run matters.
 */
#include "platform/os/UserFolders.h"
#include "settingspurge/tests/ConfigFolderCases.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

using configfoldercases::ConfigFolderCase;

// The parent folders come first because an output stream does not create them, and its failure to
// open would go unnoticed here.
void writeFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "content";
}

void writeFiles(std::initializer_list<fs::path> files) {
    for (const fs::path& file : files) {
        writeFile(file);
    }
}

// Looks at the entry itself without following links. A dangling link therefore still counts as
// present, and one left behind by the program would be noticed.
bool present(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

// Runs the real program, built beside this test, in the environment of the
// moment.
testsupport::ProgramOutput runPurge() {
    return testsupport::runProgram({(os::executableFolder() / "SettingsPurge").string()});
}

void expectSilentSuccess(const testsupport::ProgramOutput& output) {
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(output.err, "");
}

// The failure report is one line on the standard error stream.
void expectReportedFailure(const testsupport::ProgramOutput& output) {
    EXPECT_NE(output.exitCode, 0);
    EXPECT_EQ(output.out, "");
    // Has to stop here on empty text: find() would give npos and size() - 1 would wrap round to
    // the same value, so the check below would pass.
    ASSERT_FALSE(output.err.empty());
    // The first line break must also be the last character, which rules out both a second line and
    // a missing line end.
    EXPECT_EQ(output.err.find('\n'), output.err.size() - 1) << output.err;
}

// Both variables point into a private folder, so a run touches nothing of the
// real user's.
class SettingsPurgeTest : public testing::Test {
protected:
    fs::path configHome() const { return m_base.path() / "config"; }
    fs::path ombrel2() const { return configHome() / "Ombrel2"; }
    fs::path configFolder() const { return ombrel2() / "Config"; }
    fs::path outside() const { return m_base.path() / "outside"; }

    // Must be declared before the two environment members, whose initialisers already use its
    // path. Destruction runs the other way, so the folder outlives both settings.
    testsupport::TemporaryDirectory m_base;
    testsupport::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", configHome().string()};
    // HOME is the fallback when XDG_CONFIG_HOME is not used, so it has to point into the private
    // folder as well.
    testsupport::ScopedEnvironment m_home{"HOME", (m_base.path() / "home").string()};
};

// The parent folder exists here but the configuration folder does not: the program must treat that
// as success and must not create it.
TEST_F(SettingsPurgeTest, WithoutFolderDoesNothing) {
    const fs::path log = ombrel2() / "Logs" / "2026-12-19.log";
    const fs::path otherApplication = configHome() / "OtherApp" / "settings";
    writeFiles({log, otherApplication});
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(configFolder()));
    EXPECT_TRUE(present(log));
    EXPECT_TRUE(present(otherApplication));
}

TEST_F(SettingsPurgeTest, RemovesTheWholeTreeAndNothingBeside) {
    // A hidden file, a nested tree and an empty folder are included so that removing only plain
    // files at the top level would not be enough.
    writeFiles({configFolder() / "default", configFolder() / "custom", configFolder() / ".hidden",
                configFolder() / "sub" / "deeper" / "file.cfg"});
    fs::create_directories(configFolder() / "empty");
    // Near misses: a sibling folder whose name begins with Config, a file that does, and a folder
    // called Config under another application. A match by prefix or at the wrong level would
    // delete one of them.
    const fs::path kept[] = {ombrel2() / "Logs" / "2026-12-19.log",
                             ombrel2() / "ConfigBackup" / "custom", ombrel2() / "Config.old",
                             configHome() / "OtherApp" / "Config" / "custom"};
    for (const fs::path& file : kept) {
        writeFile(file);
    }
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(configFolder()));
    for (const fs::path& file : kept) {
        EXPECT_TRUE(present(file)) << file;
    }
}

TEST_F(SettingsPurgeTest, SecondRunFindsNothing) {
    writeFile(configFolder() / "custom");
    expectSilentSuccess(runPurge());
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(configFolder()));
    // Only the Config folder goes; its parent stays even when nothing else is in it.
    EXPECT_TRUE(fs::is_directory(ombrel2()));
}

TEST_F(SettingsPurgeTest, LinksInsideAreRemovedAndTheirTargetsKept) {
    writeFiles({outside() / "folder" / "precious", outside() / "file"});
    fs::create_directories(configFolder());
    fs::create_directory_symlink(outside() / "folder", configFolder() / "toFolder");
    fs::create_symlink(outside() / "file", configFolder() / "toFile");
    // This link has no target, so removal must act on the link and not depend on what it points
    // to.
    fs::create_symlink(outside() / "missing", configFolder() / "dangling");
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(configFolder()));
    EXPECT_TRUE(present(outside() / "folder" / "precious"));
    EXPECT_TRUE(present(outside() / "file"));
}

// A configuration folder that is itself a link is removed as a link: the
// folder it points to keeps its contents.
TEST_F(SettingsPurgeTest, FolderThatIsALinkIsRemovedAsALink) {
    writeFile(outside() / "custom");
    // Only the parent is created, because the link itself has to take the name Config.
    fs::create_directories(ombrel2());
    fs::create_directory_symlink(outside(), configFolder());
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(configFolder()));
    EXPECT_TRUE(present(outside() / "custom"));
}

TEST_F(SettingsPurgeTest, FolderThatCannotBeInspectedFails) {
    // A single name of 5000 characters is beyond what common file systems accept, so the status
    // query fails with an error other than "not found". The path is still absolute, so the run
    // gets past that check and reaches the inspection.
    const std::string tooLong = configHome().string() + "/" + std::string(5000, 'x');
    // From here on this object hides the fixture's configHome(), which is why the long path is
    // built on the line before.
    const testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", tooLong);
    expectReportedFailure(runPurge());
}

// ---- The folder the setup library uses -------------------------------------

class PurgedFolder : public testing::TestWithParam<ConfigFolderCase> {};

// The setup library's folder is checked against the same table.
TEST_P(PurgedFolder, IsTheSetupLibrarysFolder) {
    const ConfigFolderCase& c = GetParam();
    // These tests do not use the fixture above, so each case brings its own base folder. For
    // HomeWithoutConfigHome, "/home" becomes home below the base and the expected folder is
    // home/.config/Ombrel2/Config there.
    const testsupport::TemporaryDirectory base;
    const testsupport::ScopedEnvironment configHome(
        "XDG_CONFIG_HOME", configfoldercases::belowBase(base.path(), c.configHome));
    const testsupport::ScopedEnvironment home("HOME",
                                              configfoldercases::belowBase(base.path(), c.home));
    const fs::path expected = configfoldercases::expectedFolder(base.path(), c);
    // A neighbour under the same parent shows that the program stops at the Config folder.
    const fs::path sibling = expected.parent_path() / "Logs" / "file.log";
    writeFiles({expected / "custom", sibling});
    expectSilentSuccess(runPurge());
    EXPECT_FALSE(present(expected));
    EXPECT_TRUE(present(sibling));
}

INSTANTIATE_TEST_SUITE_P(Cases, PurgedFolder, testing::ValuesIn(configfoldercases::s_cases),
                         [](const testing::TestParamInfo<ConfigFolderCase>& info) {
                             return info.param.name;
                         });

// ---- No usable base folder -------------------------------------------------

struct BaseCase {
    const char* name;
    // An absent value and an empty string are separate cases: NeitherVariable has no value at all,
    // BothEmpty has two empty ones.
    std::optional<std::string> configHome;
    std::optional<std::string> home;
};

void PrintTo(const BaseCase& c, std::ostream* out) {
    *out << c.name;
}

// Sets the working directory for the lifetime of the object.
class ScopedWorkingDirectory {
public:
    // The old folder is stored in the initialiser list, before the body changes it.
    explicit ScopedWorkingDirectory(const fs::path& folder) : m_old(fs::current_path()) {
        fs::current_path(folder);
    }
    // A copy would set the old folder a second time when it is destroyed, perhaps after another
    // change.
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;
    ~ScopedWorkingDirectory() { fs::current_path(m_old); }

private:
    fs::path m_old;
};

class UnusableBase : public testing::TestWithParam<BaseCase> {};

// Without an absolute base every candidate path is relative to the working
// directory; the program refuses instead of deleting there.
TEST_P(UnusableBase, IsRefusedAndNothingRemoved) {
    const BaseCase& c = GetParam();
    const testsupport::TemporaryDirectory work;
    // One file for each place a relative base could lead to: no base at all, "conf", an empty home
    // with .config, and "home" with .config. All four are written in every case, so a deletion in
    // any of them is seen.
    const fs::path candidates[] = {work.path() / "Ombrel2" / "Config" / "custom",
                                   work.path() / "conf" / "Ombrel2" / "Config" / "custom",
                                   work.path() / ".config" / "Ombrel2" / "Config" / "custom",
                                   work.path() / "home" / ".config" / "Ombrel2" / "Config" /
                                       "custom"};
    for (const fs::path& file : candidates) {
        writeFile(file);
    }
    // Declared after the temporary folder, so the working directory is set back before that folder
    // is destroyed.
    const ScopedWorkingDirectory inWork(work.path());
    const testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
    const testsupport::ScopedEnvironment home("HOME", c.home);
    expectReportedFailure(runPurge());
    for (const fs::path& file : candidates) {
        EXPECT_TRUE(present(file)) << file;
    }
}

// No case has an absolute value in either variable. A relative XDG_CONFIG_HOME beside an absolute
// HOME does not belong here, since it falls back to HOME and succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableBase,
    testing::Values(BaseCase{"NeitherVariable", std::nullopt, std::nullopt},
                    BaseCase{"BothEmpty", "", ""},
                    BaseCase{"RelativeConfigHomeWithoutHome", "conf", std::nullopt},
                    BaseCase{"RelativeHome", std::nullopt, "home"},
                    BaseCase{"BothRelative", "conf", "home"}),
    [](const testing::TestParamInfo<BaseCase>& info) { return info.param.name; });

} // namespace
