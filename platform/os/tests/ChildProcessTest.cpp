#include "platform/os/ChildProcess.h"
#include "platform/os/Pipe.h"

#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <system_error>

namespace {

// Runs the program with its standard output in a pipe; returns the output.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder = {}) {
    os::Pipe output;
    os::SpawnOptions options;
    options.standardOutput = output.writeEnd();
    options.workingFolder = folder;
    const pid_t child = os::spawnProcess(program, arguments, options);
    output.closeWriteEnd();
    std::string text = os::readAll(output.readEnd());
    EXPECT_EQ(os::waitForExit(child), 0);
    return text;
}

}  // namespace

TEST(ChildProcess, ArgumentsReachTheChildVerbatim) {
    const std::vector<std::string> arguments = {
        "printf", "[%s]\\n", "two words", "quote\"inside", "semi;colon rm -rf x", "$(echo no)", "'single'", ""};
    EXPECT_EQ(outputOf("/usr/bin/printf", arguments),
              "[two words]\n[quote\"inside]\n[semi;colon rm -rf x]\n[$(echo no)]\n['single']\n[]\n");
}

TEST(ChildProcess, RunsInTheGivenWorkingFolder) {
    const testsupport::TemporaryDirectory folder;
    EXPECT_EQ(outputOf("/bin/pwd", {"pwd", "-P"}, folder.path()),
              std::filesystem::canonical(folder.path()).string() + "\n");
}

TEST(ChildProcess, ExitStatusIsReported) {
    EXPECT_EQ(os::waitForExit(os::spawnProcess("/bin/true", {})), 0);
    EXPECT_EQ(os::waitForExit(os::spawnProcess("/bin/false", {})), 1);
}

TEST(ChildProcess, MissingProgramThrows) {
    EXPECT_THROW(os::spawnProcess("/nonexistent/program", {}), std::system_error);
}

TEST(ChildProcess, ProgramNameIsNotLookedUpOnPath) {
    EXPECT_THROW(os::spawnProcess("true", {}), std::system_error);
}

TEST(Pipe, WriteToAVanishedReaderFailsWithoutEndingTheProcess) {
    os::Pipe pipe;
    pipe.closeReadEnd();
    EXPECT_FALSE(os::writeAll(pipe.writeEnd(), "lost"));
}

TEST(Pipe, LargeTextRoundTripsThroughAChild) {
    std::string text(300000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(i * 7 % 251);
    }
    os::Pipe input;
    os::Pipe output;
    os::SpawnOptions options;
    options.standardInput = input.readEnd();
    options.standardOutput = output.writeEnd();
    const pid_t child = os::spawnProcess("/bin/cat", {"cat"}, options);
    input.closeReadEnd();
    output.closeWriteEnd();
    std::string received;
    std::thread reader([&] { received = os::readAll(output.readEnd()); });
    EXPECT_TRUE(os::writeAll(input.writeEnd(), text));
    input.closeWriteEnd();
    reader.join();
    EXPECT_EQ(os::waitForExit(child), 0);
    EXPECT_EQ(received, text);
}
