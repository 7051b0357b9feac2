#include "viewer/shell/core/messages/DuvidHandover.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/RecordingPorts.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

TEST(DuvidArgumentsTest, ProjectArgumentsWithoutExtendedMode) {
    EXPECT_EQ(duvidArguments("/data/line 1/a\"b.h5", "/data/line 1/a\"b.binx", false, 4321),
              (Arguments{"/data/line 1/a\"b.h5", "-r", "-p", "/data/line 1/a\"b.binx", "-idViewer",
                         "4321"}));
}

TEST(DuvidArgumentsTest, ProjectArgumentsInExtendedMode) {
    EXPECT_EQ(
        duvidArguments("/data/survey.h5", "/data/survey.binx", true, 77),
        (Arguments{"/data/survey.h5", "-r", "-e", "-p", "/data/survey.binx", "-idViewer", "77"}));
}

TEST(DuvidArgumentsTest, WithoutProject) {
    EXPECT_EQ(duvidArgumentsWithoutProject(false), Arguments{});
    EXPECT_EQ(duvidArgumentsWithoutProject(true), Arguments{"-e"});
}

TEST(DuvidArgumentsTest, DefaultProgramIsBesideTheViewer) {
    EXPECT_EQ(defaultDuvidProgram("/opt/ombrel/bin/Ombrel2"), fs::path("/opt/ombrel/bin/Duvid"));
}

class DuvidProgramTest : public testing::Test {
protected:
    DuvidProgramTest() {
        writeProgram("Duvid", fs::perms::owner_all);
        writeProgram("Duvid.txt", fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directories(folder() / "DuvidFolder");
        fs::create_symlink(folder() / "Duvid", folder() / "DuvidLink");
        drainJournal();
    }

    fs::path folder() const { return m_folder.path(); }

    ExternalProgramsRecorder m_programs;

private:
    void writeProgram(const char* name, fs::perms permissions) {
        std::ofstream(folder() / name) << "#!/bin/sh\n";
        fs::permissions(folder() / name, permissions);
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(DuvidProgramTest, ProblemOfEachKindOfProgram) {
    EXPECT_EQ(duvidProgramProblem(folder() / "Duvid"), "");
    EXPECT_EQ(duvidProgramProblem(folder() / "DuvidLink"), "");
    EXPECT_EQ(duvidProgramProblem(""), "no program given");
    EXPECT_EQ(duvidProgramProblem("Duvid"), "not an absolute path");
    EXPECT_EQ(duvidProgramProblem(folder() / "missing"), "no such file");
    EXPECT_EQ(duvidProgramProblem(folder() / "DuvidFolder"), "not a regular file");
    EXPECT_EQ(duvidProgramProblem(folder() / "Duvid.txt"), "not executable");
}

TEST_F(DuvidProgramTest, UsableProgramIsLaunchedWithTheArguments) {
    const Arguments arguments = duvidArguments("/data/survey.h5", "/data/survey.binx", true, 77);

    EXPECT_TRUE(startDuvid(m_programs, folder() / "Duvid", arguments));

    ASSERT_EQ(m_programs.launches.size(), 1U);
    EXPECT_EQ(m_programs.launches[0].program, folder() / "Duvid");
    EXPECT_EQ(m_programs.launches[0].arguments, arguments);
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

TEST_F(DuvidProgramTest, RefusedProgramIsNotLaunchedAndLogged) {
    const fs::path programs[] = {"", "Duvid", folder() / "missing", folder() / "DuvidFolder",
                                 folder() / "Duvid.txt"};
    const char* problems[] = {"no program given", "not an absolute path", "no such file",
                              "not a regular file", "not executable"};
    for (std::size_t index = 0; index < std::size(programs); ++index) {
        EXPECT_FALSE(startDuvid(m_programs, programs[index], {}));
        EXPECT_EQ(drainJournal(Journal::Severity::error),
                  std::vector<std::string>{"CMainFrame::OnBatch : Duvid program " +
                                           programs[index].string() + " : " + problems[index] +
                                           "\n"});
    }
    EXPECT_TRUE(m_programs.launches.empty());
}

TEST_F(DuvidProgramTest, FailedStartIsLogged) {
    m_programs.launchResult = false;

    EXPECT_FALSE(startDuvid(m_programs, folder() / "Duvid", {}));

    EXPECT_EQ(m_programs.launches.size(), 1U);
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"CMainFrame::OnBatch : Duvid program " +
                                       (folder() / "Duvid").string() + " : cannot be started\n"});
}

} // namespace
