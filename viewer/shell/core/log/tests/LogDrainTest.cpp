/*
 * Checks that draining gives the right pane lines and file lines, first with hand-made messages at
 * fixed times, then through the real journal queue. The time zone is fixed and the log file lies
 * in a temporary folder, so the expected texts do not depend on the machine's settings.
 */
#include "viewer/shell/core/log/LogDrain.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono;
using Severity = Journal::Severity;

// COLORREF keeps red in the lowest byte and blue in the third, so orange (255, 128, 0) reads
// 0x0080FF and purple (176, 0, 147) reads 0x9300B0.
constexpr COLORREF s_black = 0x000000;
constexpr COLORREF s_orange = 0x0080FF;
constexpr COLORREF s_red = 0x0000FF;
constexpr COLORREF s_purple = 0x9300B0;

class LogDrainTest : public testing::Test {
protected:
    // Runs after the members are constructed, so the journal is drained once the sink has been
    // opened.
    void SetUp() override { drainJournal(); }

    std::string fileText() const { return testsupport::readFileBytes(m_sink.path()); }
    static std::string pid() { return std::to_string(getpid()); }

    // In this notation "-1" means one hour ahead of UTC. Summer time begins on the last Sunday of
    // March, so 5 March still has winter time and 13:07 UTC prints as 14:07.
    testsupport::ScopedEnvironment m_zone{"TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
    testsupport::TemporaryDirectory m_folder;
    // Needs m_folder to be declared before it, as it opens its file there on construction.
    LogFileSink m_sink{m_folder.path(), "05_03_2026.log"};
};

TEST_F(LogDrainTest, GivesThePaneLinesAndWritesTheFileLinesInOrder) {
    const Journal::Clock::time_point time =
        sys_days{year{2026} / 3 / 5} + hours{13} + minutes{7} + seconds{9} + milliseconds{45};
    // The four texts cover the line-end cases: none, one already present, one only in the middle,
    // and an empty text, which becomes a lone line feed.
    const std::vector<Journal::Message> messages = {
        {time, {Severity::warning, "abc"}},
        {time + milliseconds{1}, {Severity::event, "opened\n"}},
        {time + seconds{1}, {Severity::error, "two\nlines"}},
        {time + seconds{2}, {Severity::info, ""}}};

    const std::vector<LogPaneLine> lines = takeLogMessages(messages, m_sink);

    EXPECT_EQ(lines, (std::vector<LogPaneLine>{{"2026-03-05 14:07:09.045 ", "abc\n", s_orange},
                                               {"2026-03-05 14:07:09.046 ", "opened\n", s_purple},
                                               {"2026-03-05 14:07:10.045 ", "two\nlines\n", s_red},
                                               {"2026-03-05 14:07:11.045 ", "\n", s_black}}));
    EXPECT_EQ(fileText(), "[2026-03-05 14:07:09.045] (" + pid() + ") warning : abc\n" +
                              "[2026-03-05 14:07:09.046] (" + pid() + ") event : opened\n" +
                              "[2026-03-05 14:07:10.045] (" + pid() + ") error : two\nlines\n" +
                              "[2026-03-05 14:07:11.045] (" + pid() + ") info : \n");
}

TEST_F(LogDrainTest, EmptiesTheJournalsQueueOldestFirst) {
    Journal::warning() << "abc" << std::endl;
    Journal::info() << "second" << std::endl;

    const std::vector<LogPaneLine> lines = drainLogQueue(*Journal::getInstance(), m_sink);

    EXPECT_FALSE(Journal::getInstance()->has_log());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "abc\n");
    EXPECT_EQ(lines[0].colour, s_orange);
    EXPECT_EQ(lines[1].text, "second\n");
    EXPECT_EQ(lines[1].colour, s_black);
    // These messages carry the real clock time, which the test cannot know beforehand. It rebuilds
    // each file prefix from the pane's time text, less its trailing space.
    const auto stamp = [](const LogPaneLine& line) {
        return "[" + line.timeText.substr(0, line.timeText.size() - 1) + "] (" + pid() + ") ";
    };
    EXPECT_EQ(fileText(),
              stamp(lines[0]) + "warning : abc\n" + stamp(lines[1]) + "info : second\n");
}

TEST_F(LogDrainTest, AnEmptyQueueGivesNothing) {
    EXPECT_TRUE(drainLogQueue(*Journal::getInstance(), m_sink).empty());
    // The file already exists here, because the sink opened it on construction, and it must still
    // have no bytes.
    EXPECT_EQ(fileText(), "");
}

} // namespace
