/*
 * Follows Journal messages to the log view and to the log file. The first tests give a LogFile
 * text directly and compare the raw bytes on disk, the parameterized test fixes the colour or
 * hiding of a severity, and the last one sends queued messages through drainLog to both targets.
 * The journal is reached through one shared instance, so a test that reads it drains it first, or
 * messages left by another test would be counted.
 */
#include "batch/core/report/LogFile.h"

#include "batch/core/report/LogDrain.h"
#include "batch/core/report/LogSeverityStyle.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Binary mode matters: on Windows a text stream would turn CR LF into a bare line feed, and the
// line break tests could no longer tell the two apart.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class LogFileInFolder : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    // Must stay below m_folder, since members are initialized in order of declaration and this
    // path is built from the folder's.
    std::filesystem::path m_path = m_folder.path() / "line1.log";
};

TEST_F(LogFileInFolder, WritesLineBreaksAsCrLf) {
    LogFile log(m_path);
    log.append("first\n");
    log.append("two\nlines\n");
    log.append("no line break");
    // An existing CR LF is kept, not widened to CR CR LF. The break after "no line break" in the
    // expected bytes comes from the start of this message, so text without a break gets none
    // added.
    log.append("\r\nalready CR LF\r\n");
    EXPECT_EQ(fileBytes(m_path), "first\r\ntwo\r\nlines\r\nno line break\r\nalready CR LF\r\n");
}

// Unlike other text without a break, which is written as it is, an empty message still takes up a
// line.
TEST_F(LogFileInFolder, EmptyMessageIsOneLineBreak) {
    LogFile log(m_path);
    log.append("");
    log.append("");
    EXPECT_EQ(fileBytes(m_path), "\r\n\r\n");
}

TEST_F(LogFileInFolder, SecondRunAppendsToTheFirst) {
    // The temporary LogFile is gone at the end of the statement, so the second one meets an
    // existing file and has to extend it rather than truncate it.
    LogFile(m_path).append("run 1\n");
    LogFile(m_path).append("run 2\n");
    EXPECT_EQ(fileBytes(m_path), "run 1\r\nrun 2\r\n");
}

TEST_F(LogFileInFolder, FileThatCannotBeOpenedLosesTheMessageQuietly) {
    drainJournal();
    LogFile log(m_folder.path() / "missing folder" / "line1.log");
    log.append("lost\n");
    // The parent folder does not exist, and append neither creates it nor throws nor queues a
    // message about the failure.
    EXPECT_FALSE(std::filesystem::exists(log.path()));
    EXPECT_TRUE(drainJournal().empty());
}

struct StyleCase {
    const char* name;
    Journal::Severity severity;
    // Empty for a severity that the log view hides.
    std::optional<COLORREF> colour;
};

class SeverityStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(SeverityStyle, ColourOrHidden) {
    EXPECT_EQ(logViewColour(GetParam().severity), GetParam().colour);
    EXPECT_EQ(isShownInLogView(GetParam().severity), GetParam().colour.has_value());
}

// The last case casts a plain number to the enumeration, which pins the fallback: a severity
// without its own rule is shown in black, not hidden. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Severities, SeverityStyle,
    testing::Values(StyleCase{"SuccessGreen", Journal::Severity::success, color::rgb(0, 128, 0)},
                    StyleCase{"InfoBlack", Journal::Severity::info, color::rgb(0, 0, 0)},
                    StyleCase{"WarningOrange", Journal::Severity::warning, color::rgb(255, 128, 0)},
                    StyleCase{"DebugHidden", Journal::Severity::debug, std::nullopt},
                    StyleCase{"ErrorRed", Journal::Severity::error, color::rgb(255, 0, 0)},
                    StyleCase{"EventHidden", Journal::Severity::event, std::nullopt},
                    StyleCase{"TimerHidden", Journal::Severity::timer, std::nullopt},
                    StyleCase{"FileBlack", Journal::Severity::file, color::rgb(0, 0, 0)},
                    StyleCase{"BeyondFileBlack", static_cast<Journal::Severity>(9),
                              color::rgb(0, 0, 0)}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

TEST_F(LogFileInFolder, DrainShowsAndWritesOnlyTheShownSeverities) {
    drainJournal();
    Journal::success() << "done" << std::endl;
    Journal::debug() << "hidden debug" << std::endl;
    Journal::file() << "a file" << std::endl;
    Journal::event() << "hidden event" << std::endl;
    Journal::warning() << std::flush << std::endl; // an empty message, then a line break
    Journal::timer() << "hidden timer" << std::endl;
    Journal::error() << "failed" << std::endl;

    LogFile log(m_path);
    std::vector<std::pair<Journal::Severity, std::string>> shown;
    drainLog(log, [&shown](Journal::Severity severity, const std::string& text) {
        shown.emplace_back(severity, text);
    });

    const std::vector<std::pair<Journal::Severity, std::string>> expected = {
        {Journal::Severity::success, "done\n"},
        {Journal::Severity::file, "a file\n"},
        {Journal::Severity::warning, ""},
        {Journal::Severity::warning, "\n"},
        {Journal::Severity::error, "failed\n"}};
    EXPECT_EQ(shown, expected);
    // The empty warning and the warning holding only a line break each give one CR LF, hence the
    // two blank lines after "a file". The callback above still received the text with bare line
    // feeds.
    EXPECT_EQ(fileBytes(m_path), "done\r\na file\r\n\r\n\r\nfailed\r\n");
    // Hidden messages are taken off the queue too, although they reach neither the view nor the
    // file.
    EXPECT_FALSE(Journal::getInstance()->has_log());
}

} // namespace
