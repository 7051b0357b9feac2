#include "viewer/shell/core/log/LogLineFormat.h"

#include "testsupport/ScopedEnvironment.h"
#include "viewer/shell/core/log/LogPaneStyle.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::chrono;
using Severity = Journal::Severity;

// 5 March 2026 13:07:09.045 UTC: 14:07:09.045 in Paris (winter time).
const Journal::Clock::time_point s_march_time =
    sys_days{year{2026} / 3 / 5} + hours{13} + minutes{7} + seconds{9} + milliseconds{45};

constexpr const char* s_paris = "CET-1CEST,M3.5.0,M10.5.0/3";

struct TimeCase {
    std::string name;
    std::string zone;
    Journal::Clock::time_point time;
    std::string expected;
};

class LogTimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(LogTimeText, IsTheLocalTimeToTheMillisecondAndASpace) {
    const testsupport::ScopedEnvironment zone("TZ", GetParam().zone);
    EXPECT_EQ(logTimeText(GetParam().time), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogTimeText,
    testing::Values(
        TimeCase{"WinterInParis", s_paris, s_march_time, "2026-03-05 14:07:09.045 "},
        TimeCase{"Utc", "UTC0", s_march_time, "2026-03-05 13:07:09.045 "},
        TimeCase{"SummerInParis", s_paris, sys_days{year{2026} / 7 / 1} + hours{22} + minutes{30},
                 "2026-07-02 00:30:00.000 "},
        TimeCase{"MicrosecondsAreCutNotRounded", "UTC0",
                 sys_days{year{2026} / 1 / 2} + hours{3} + seconds{4} + microseconds{999'999},
                 "2026-01-02 03:00:04.999 "},
        TimeCase{"BeforeNineteenSeventy", "UTC0", sys_days{year{1970} / 1 / 1} - milliseconds{1},
                 "1969-12-31 23:59:59.999 "}),
    [](const auto& info) { return info.param.name; });

struct FileLineCase {
    std::string name;
    Severity severity;
    std::string text;
    std::string expected; // after "[2026-03-05 14:07:09.045] (4321) "
};

class LogFileLine : public testing::TestWithParam<FileLineCase> {};

TEST_P(LogFileLine, HasTheTimeTheProcessTheSeverityAndOneLineEnd) {
    const testsupport::ScopedEnvironment zone("TZ", s_paris);
    const Journal::Message message{s_march_time, {GetParam().severity, GetParam().text}};
    EXPECT_EQ(logFileLine(message, 4321),
              "[2026-03-05 14:07:09.045] (4321) " + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogFileLine,
    testing::Values(
        FileLineCase{"Success", Severity::success, "abc", "success : abc\n"},
        FileLineCase{"Info", Severity::info, "abc", "info : abc\n"},
        FileLineCase{"Warning", Severity::warning, "abc", "warning : abc\n"},
        FileLineCase{"Debug", Severity::debug, "abc", "debug : abc\n"},
        FileLineCase{"Error", Severity::error, "abc", "error : abc\n"},
        FileLineCase{"Event", Severity::event, "abc", "event : abc\n"},
        FileLineCase{"Timer", Severity::timer, "abc", "timer : abc\n"},
        FileLineCase{"File", Severity::file, "abc", "file : abc\n"},
        FileLineCase{"UnknownSeverityHasNoName", static_cast<Severity>(9), "abc", " : abc\n"},
        FileLineCase{"EndingLineFeedIsKept", Severity::info, "abc\n", "info : abc\n"},
        FileLineCase{"EmptyTextIsALineEnd", Severity::info, "", "info : \n"},
        FileLineCase{"MultiLineTextKeepsItsLines", Severity::error, "first\nsecond",
                     "error : first\nsecond\n"},
        FileLineCase{"TwoEndingLineFeedsStay", Severity::info, "abc\n\n", "info : abc\n\n"},
        FileLineCase{"CarriageReturnIsNoLineEnd", Severity::info, "abc\r", "info : abc\r\n"}),
    [](const auto& info) { return info.param.name; });

struct ColourCase {
    std::string name;
    Severity severity;
    COLORREF colour;
};

class LogPaneColour : public testing::TestWithParam<ColourCase> {};

TEST_P(LogPaneColour, FollowsTheSeverity) {
    EXPECT_EQ(logPaneColour(GetParam().severity), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogPaneColour,
                         testing::Values(ColourCase{"SuccessGreen", Severity::success, 0x008000},
                                         ColourCase{"InfoBlack", Severity::info, 0x000000},
                                         ColourCase{"WarningOrange", Severity::warning, 0x0080FF},
                                         ColourCase{"DebugBlue", Severity::debug, 0xFF0000},
                                         ColourCase{"ErrorRed", Severity::error, 0x0000FF},
                                         ColourCase{"EventPurple", Severity::event, 0x9300B0},
                                         ColourCase{"TimerCyan", Severity::timer, 0xFFFB00},
                                         ColourCase{"FileBlack", Severity::file, 0x000000},
                                         ColourCase{"UnknownBlack", static_cast<Severity>(12),
                                                    0x000000}),
                         [](const auto& info) { return info.param.name; });

TEST(LogPaneTimeColour, IsGrey) {
    EXPECT_EQ(logPaneTimeColour, 0x808080U);
}

} // namespace
