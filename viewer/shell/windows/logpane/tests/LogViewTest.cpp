/*
 * Drives a log pane through the journal: a test writes to a stream, calls OnTimer itself instead
 * of waiting for the timer, and then compares the runs of text in the pane and the content of the
 * day's log file. The fixture gives the pane a temporary configuration folder and a fixed time
 * zone, so neither the user's files nor the machine's zone matter. The helpers turn the document,
 * a time and today's date into values that can be compared.
 */
#include "viewer/shell/windows/logpane/LogView.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::system_clock;

// One run of text of the pane: its characters, colour and boldness.
struct ShownText {
    std::string text;
    QColor colour;
    bool bold;
};

// A fragment is a stretch of a block with one character format, so a log line gives two entries,
// its time and its text. The empty block after a final line break gives none.
std::vector<ShownText> shownTexts(const QTextEdit& pane) {
    std::vector<ShownText> texts;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            texts.push_back({fragment.fragment().text().toStdString(), format.foreground().color(),
                             format.fontWeight() == QFont::Bold});
        }
    }
    return texts;
}

// "YYYY-MM-DD hh:mm:ss.mmm" in local time.
std::string localTimeText(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The remainder is the part below one second: 1700000000123 milliseconds since the epoch give
    // ".123".
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() %
        1000;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(milliseconds));
    return std::string(text) + fraction;
}

// "DD_MM_YYYY.log" of today's local date.
std::string todaysFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    std::strftime(name, sizeof name, "%d_%m_%Y.log", &local);
    return name;
}

class LogViewTest : public testing::Test {
protected:
    // Runs after the members are constructed, so the pane exists already; what earlier tests left
    // in the queue is removed before this test writes its own messages.
    void SetUp() override { drainJournal(); }

    QTextEdit& pane() { return *m_view.findChild<QTextEdit*>(); }
    std::string fileText() const {
        // Read while the pane still exists, so the lines must have reached the file by the time
        // OnTimer returns.
        return testsupport::readFileBytes(m_config.path() / "Ombrel2" / "Logs" / todaysFileName());
    }
    static std::string pid() { return std::to_string(getpid()); }

    // The order of these members matters. The application must exist before the widget, and the
    // time zone and configuration folder must be set before the pane opens its log file.
    // Destruction runs in reverse, so the pane goes first.
    QApplication& m_application = offscreenApplication();
    // A POSIX rule needs no zone database. Its sign is reversed, so "NZST-12" is twelve hours
    // ahead of UTC.
    testsupport::ScopedEnvironment m_zone{"TZ", "NZST-12NZDT,M9.5.0,M4.1.0/3"};
    testsupport::TemporaryDirectory m_config;
    testsupport::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_config.path().string()};
    LogView m_view{AppLanguage::English};
};

TEST_F(LogViewTest, AQueuedWarningShowsGreyBoldTimeAndOrangeTextAfterOneTick) {
    // This reading and the one after the tick enclose the moment at which the message is stamped.
    const Clock::time_point before = Clock::now();
    Journal::warning() << "abc" << std::endl;

    m_view.OnTimer();
    const Clock::time_point after = Clock::now();

    const std::vector<ShownText> texts = shownTexts(pane());
    ASSERT_EQ(texts.size(), 2U);
    const std::string time = texts[0].text;
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )")))
        << time;
    // With fixed widths and the largest unit first, the texts sort as their times do within one
    // UTC offset, so plain string comparison is enough. The added blank matches the one that ends
    // the pane's time.
    EXPECT_LE(localTimeText(before) + " ", time);
    EXPECT_LE(time, localTimeText(after) + " ");
    EXPECT_EQ(texts[0].colour, QColor(128, 128, 128));
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[1].text, "abc");
    EXPECT_EQ(texts[1].colour, QColor(255, 128, 0));
    EXPECT_FALSE(texts[1].bold);
    EXPECT_EQ(pane().toPlainText().toStdString(), time + "abc\n");
    // The file has the same time in brackets, without the blank that ends it in the pane; substr
    // cuts that off.
    EXPECT_EQ(fileText(),
              "[" + time.substr(0, time.size() - 1) + "] (" + pid() + ") warning : abc\n");
    // One tick has to leave the queue empty.
    EXPECT_FALSE(Journal::getInstance()->has_log());
}

struct SeverityCase {
    const char* name;
    // Points to the static journal function that gives the stream of this severity.
    MTostream (*stream)();
    QColor colour;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class LogViewSeverity : public LogViewTest, public testing::WithParamInterface<SeverityCase> {};

TEST_P(LogViewSeverity, ShowsTheTextInTheSeveritysColourAndNamesItInTheFile) {
    // A newline and a separate flush do the same as the std::endl of the other tests.
    GetParam().stream() << "line of " << GetParam().name << "\n" << std::flush;

    m_view.OnTimer();

    const std::vector<ShownText> texts = shownTexts(pane());
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[1].text, "line of " + std::string(GetParam().name));
    EXPECT_EQ(texts[1].colour, GetParam().colour);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_EQ(pane().toPlainText().toStdString(),
              texts[0].text + "line of " + GetParam().name + "\n");
    const std::string file = fileText();
    EXPECT_TRUE(file.ends_with(") " + std::string(GetParam().name) + " : line of " +
                               GetParam().name + "\n"))
        << file;
}

// "info" and "file" are both black in the pane, so only the name in the log file tells these two
// apart.
INSTANTIATE_TEST_SUITE_P(
    Severities, LogViewSeverity,
    testing::Values(SeverityCase{"success", &Journal::success, QColor(0, 128, 0)},
                    SeverityCase{"info", &Journal::info, QColor(0, 0, 0)},
                    SeverityCase{"warning", &Journal::warning, QColor(255, 128, 0)},
                    SeverityCase{"debug", &Journal::debug, QColor(0, 0, 255)},
                    SeverityCase{"error", &Journal::error, QColor(255, 0, 0)},
                    SeverityCase{"event", &Journal::event, QColor(176, 0, 147)},
                    SeverityCase{"timer", &Journal::timer, QColor(0, 251, 255)},
                    SeverityCase{"file", &Journal::file, QColor(0, 0, 0)}),
    [](const testing::TestParamInfo<SeverityCase>& info) { return std::string(info.param.name); });

TEST_F(LogViewTest, ShowsAndWritesTheMessagesOfOneTickInTheirOrder) {
    Journal::info() << "first" << std::endl;
    Journal::error() << "second" << std::endl;
    Journal::success() << "third" << std::endl;

    m_view.OnTimer();

    const QStringList lines = pane().toPlainText().split('\n');
    // Three lines that end in a break split into four parts, the last of them empty.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(" first"));
    EXPECT_TRUE(lines[1].endsWith(" second"));
    EXPECT_TRUE(lines[2].endsWith(" third"));
    EXPECT_EQ(lines[3], "");
    const std::string file = fileText();
    const std::size_t first = file.find("info : first\n");
    const std::size_t second = file.find("error : second\n");
    const std::size_t third = file.find("success : third\n");
    // Checking the third position is enough. A missing text gives npos, the largest value, so a
    // missing first or second line makes one of the comparisons below fail.
    ASSERT_NE(third, std::string::npos) << file;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST_F(LogViewTest, ClearEmptiesThePaneOnlyAndLaterMessagesShowAgain) {
    Journal::info() << "before" << std::endl;
    m_view.OnTimer();

    // click() runs the connected slot before it returns, so the pane can be checked at once.
    m_view.findChild<QPushButton*>()->click();

    EXPECT_TRUE(pane().toPlainText().isEmpty());
    Journal::info() << "after" << std::endl;
    m_view.OnTimer();
    EXPECT_TRUE(pane().toPlainText().endsWith(" after\n")) << pane().toPlainText().toStdString();
    // Clearing must really drop the old line, not just scroll it away, while the file below keeps
    // both.
    EXPECT_FALSE(pane().toPlainText().contains("before"));
    const std::string file = fileText();
    EXPECT_NE(file.find("info : before\n"), std::string::npos) << file;
    EXPECT_NE(file.find("info : after\n"), std::string::npos) << file;
}

TEST_F(LogViewTest, DrainsFourTimesASecondWithAReadOnlyPaneAndAClearButton) {
    // The timer is a member of the pane, but findChild sees it because the pane is also its
    // parent.
    const QTimer* timer = m_view.findChild<QTimer*>();

    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_TRUE(pane().isReadOnly());
    EXPECT_EQ(m_view.findChild<QPushButton*>()->text(), "Clear Log");
}

} // namespace
