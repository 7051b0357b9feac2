/*
 * Checks the wording of durations in two places: the closing line of a run, given in seconds and
 * read back from the journal, and the caption with the remaining time, given in milliseconds and
 * returned as a string. Both are driven by tables of named cases that sit on the borders between
 * units and at the extremes of the range.
 */
#include "batch/core/report/ElapsedTime.h"
#include "batch/core/report/RemainingTimeCaption.h"
#include "commonkit/tests/JournalCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One duration in seconds and the text expected after the label.
struct ElapsedCase {
    const char* name;
    std::int64_t seconds;
    const char* line;
};

class ElapsedTimeLine : public testing::TestWithParam<ElapsedCase> {};

// Expects exactly two info messages in this order, the rule of 74 hyphens and then the duration.
TEST_P(ElapsedTimeLine, WritesRuleThenDuration) {
    drainJournal();
    writeElapsedTime(AppLanguage::English, GetParam().seconds);
    const std::vector<std::string> expected = {std::string(74, '-') + "\n",
                                               std::string("Duvid ended, process time : ") +
                                                   GetParam().line + "\n"};
    EXPECT_EQ(drainJournal(Journal::Severity::info), expected);
}

// The cases lie on both sides of a minute and of an hour. Once a larger unit appears, the smaller
// ones stay even at 0, as in "1 h 0 min 0 s". Hours are not turned into days: 90061 s is 25 times
// 3600 plus 61, hence 25 h 1 min 1 s. A negative duration keeps its sign and is shown in seconds.
INSTANTIATE_TEST_SUITE_P(Durations, ElapsedTimeLine,
                         testing::Values(ElapsedCase{"Zero", 0, "0 s"},
                                         ElapsedCase{"FortyTwoSeconds", 42, "42 s"},
                                         ElapsedCase{"FiftyNineSeconds", 59, "59 s"},
                                         ElapsedCase{"OneMinute", 60, "1 min 0 s"},
                                         ElapsedCase{"TwoMinutesFive", 125, "2 min 5 s"},
                                         ElapsedCase{"JustUnderAnHour", 3599, "59 min 59 s"},
                                         ElapsedCase{"OneHour", 3600, "1 h 0 min 0 s"},
                                         ElapsedCase{"OneHourTwoMinutes", 3725, "1 h 2 min 5 s"},
                                         ElapsedCase{"MoreThanADay", 90061, "25 h 1 min 1 s"},
                                         ElapsedCase{"FarBeyond32BitMilliseconds",
                                                     100LL * 86400 + 7, "2400 h 0 min 7 s"},
                                         ElapsedCase{"ClockSetBack", -5, "-5 s"}),
                         [](const testing::TestParamInfo<ElapsedCase>& info) {
                             // GoogleTest appends this name to that of the test, so it must be
                             // unique within the table and made of letters, digits or underscores.
                             return info.param.name;
                         });

// One estimate in milliseconds and the whole caption expected for it.
struct CaptionCase {
    const char* name;
    std::int64_t milliseconds;
    const char* caption;
};

class RemainingTimeCaptionText : public testing::TestWithParam<CaptionCase> {};

// The caption is returned and not logged, so the journal needs no draining here.
TEST_P(RemainingTimeCaptionText, FormatsTheEstimate) {
    EXPECT_EQ(remainingTimeCaption(AppLanguage::English, GetParam().milliseconds),
              GetParam().caption);
}

// Milliseconds show only below one second; above that they are cut off and not rounded, so 1999
// gives 1 s. 5025000 ms is 5025 s, that is 3600 + 23 times 60 + 45. The largest count leaves 775 s
// beyond its full hours, which is 12 min 55 s. In the 30-day case the LL suffix makes the
// multiplication 64 bits wide; in a 32-bit int it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Estimates, RemainingTimeCaptionText,
    testing::Values(
        CaptionCase{"Zero", 0, "Duvid (Estimated time : 0 ms)"},
        CaptionCase{"JustUnderASecond", 999, "Duvid (Estimated time : 999 ms)"},
        CaptionCase{"OneSecond", 1000, "Duvid (Estimated time : 1 s)"},
        CaptionCase{"OneSecondTruncated", 1999, "Duvid (Estimated time : 1 s)"},
        CaptionCase{"JustUnderAMinute", 59999, "Duvid (Estimated time : 59 s)"},
        CaptionCase{"OneMinute", 60000, "Duvid (Estimated time : 1 min 0 s)"},
        CaptionCase{"OneMinuteOneAndAHalf", 61500, "Duvid (Estimated time : 1 min 1 s)"},
        CaptionCase{"JustUnderAnHour", 3599999, "Duvid (Estimated time : 59 min 59 s)"},
        CaptionCase{"OneHour", 3600000, "Duvid (Estimated time : 1 h 0 min 0 s)"},
        CaptionCase{"HoursMinutesSeconds", 5025000, "Duvid (Estimated time : 1 h 23 min 45 s)"},
        CaptionCase{"MoreThanADay", 90061000, "Duvid (Estimated time : 25 h 1 min 1 s)"},
        CaptionCase{"BarBeyondItsMaximum", -5, "Duvid (Estimated time : -5 ms)"},
        // 30 days do not fit a signed 32-bit count of milliseconds.
        CaptionCase{"ThirtyDays", 30LL * 86400000, "Duvid (Estimated time : 720 h 0 min 0 s)"},
        CaptionCase{"LargestCount", INT64_MAX,
                    "Duvid (Estimated time : 2562047788015 h 12 min 55 s)"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

} // namespace
