/*
 * Checks the model behind a date and time editor: it shows a start time on its device's clock,
 * clamps what is typed, and turns the edited fields back into a time. Each zone case runs under
 * two settings of the TZ variable, since the result may depend on the start's own offset only. The
 * round trip is compared in nanoseconds, because the fields stop at milliseconds and the rest of
 * the time must survive an edit.
 */
#include "viewer/document/timecorrection/ChangeDateModel.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Field = ChangeDateModel::Field;
using Date = ChangeDateModel::Date;

// 1'700'000'000 s is 2023-11-14 22:13:20 UTC, 1'690'000'000 s is
// 2023-07-22 04:26:40 UTC (summer time in Paris).
struct ShownCase {
    const char* name;
    std::int64_t seconds;
    std::int64_t nanoseconds;
    // Seconds east of UTC, negative to the west.
    int gmtOffset;
    Date date;
    int hour, minute, second, millisecond;
};

// Failures name the case.
void PrintTo(const ShownCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The fields are cut and not rounded: 999'999'999 ns shows as 999 ms and 500'000 ns as 0. With
// 7200 s, 22:13:20 becomes 00:13:20 of the next day; with 19800 s it becomes 03:43:20.
const ShownCase s_shownCases[] = {
    {"WinterUtc", 1'700'000'000, 123'456'789, 0, {2023, 11, 14}, 22, 13, 20, 123},
    {"TwoHoursEastCrossesMidnight",
     1'700'000'000,
     123'456'789,
     7200,
     {2023, 11, 15},
     0,
     13,
     20,
     123},
    {"FiveHoursWest", 1'700'000'000, 999'999'999, -18000, {2023, 11, 14}, 17, 13, 20, 999},
    {"HalfHourZone", 1'700'000'000, 500'000, 19800, {2023, 11, 15}, 3, 43, 20, 0},
    {"SummerOneHourEast", 1'690'000'000, 7'000'001, 3600, {2023, 7, 22}, 5, 26, 40, 7},
    {"WholeSecond", 1'690'000'000, 0, -3600, {2023, 7, 22}, 3, 26, 40, 0},
};

// The fields and the round trip must not depend on the process's zone.
class ChangeDateZoneTest : public testing::TestWithParam<std::tuple<ShownCase, const char*>> {
protected:
    // A member, so that the TZ setting is made before the test body and lasts as long as the
    // fixture.
    ChangeDateZoneTest() : m_zone("TZ", std::string(std::get<1>(GetParam()))) {}

    const ShownCase& shown() const { return std::get<0>(GetParam()); }
    HighPrecisionTime startTime() const {
        return HighPrecisionTime(shown().seconds, shown().nanoseconds);
    }

private:
    testsupport::ScopedEnvironment m_zone;
};

TEST_P(ChangeDateZoneTest, ShowsTheDeviceClock) {
    const ChangeDateModel model(startTime(), shown().gmtOffset);
    EXPECT_EQ(model.date(), shown().date);
    EXPECT_EQ(model.text(Field::Hour), std::to_string(shown().hour));
    EXPECT_EQ(model.text(Field::Minute), std::to_string(shown().minute));
    EXPECT_EQ(model.text(Field::Second), std::to_string(shown().second));
    EXPECT_EQ(model.text(Field::Millisecond), std::to_string(shown().millisecond));
}

TEST_P(ChangeDateZoneTest, UneditedOkGivesZeroShift) {
    const ChangeDateModel model(startTime(), shown().gmtOffset);
    // WinterUtc shows 123 ms of 123'456'789 ns; a time rebuilt from the fields alone would lose
    // the 456'789 ns.
    EXPECT_EQ(model.editedTime().toNanoseconds(), startTime().toNanoseconds());
}

TEST_P(ChangeDateZoneTest, EditsShiftByWhatWasEdited) {
    ChangeDateModel model(startTime(), shown().gmtOffset);
    model.setText(Field::Minute, std::to_string((shown().minute + 1) % 60));
    model.setText(Field::Millisecond, "500");
    Date nextDay = shown().date;
    nextDay.day += 1; // no case falls on the last day of a month
    model.setDate(nextDay);
    // At minute 59 the edit wraps to 0, which takes 59 minutes off the time instead of adding one.
    const std::int64_t minuteShift = shown().minute == 59 ? -59 * 60 : 60;
    // For WinterUtc this is 86'460 s and 500 - 123 = 377 ms, so 86'460'377'000'000 ns.
    const std::int64_t expected =
        (86'400 + minuteShift) * 1'000'000'000 + (500 - shown().millisecond) * 1'000'000;
    EXPECT_EQ((model.editedTime() - startTime()).toNanoseconds(), expected);
}

INSTANTIATE_TEST_SUITE_P(Zones, ChangeDateZoneTest,
                         testing::Combine(testing::ValuesIn(s_shownCases),
                                          testing::Values("UTC", "Europe/Paris")),
                         [](const auto& info) {
                             // A std::string, so that == compares characters and not pointers.
                             // Test names may hold no slash, so Europe/Paris cannot be used as it
                             // is.
                             const std::string zone = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (zone == "UTC" ? "_UnderUtc" : "_UnderParis");
                         });

struct TypingCase {
    const char* name;
    Field field;
    const char* typed;
    const char* shown;
};

// Failures name the case.
void PrintTo(const TypingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Clamping rewrites the text: 75 becomes 59 and -3 becomes 0. Text that is no whole number, and a
// number in range such as 007, stays as typed, so a field can be empty or hold a lone minus
// halfway through typing.
const TypingCase s_typingCases[] = {
    {"MinuteAboveMaximum", Field::Minute, "75", "59"},
    {"MillisecondAboveMaximum", Field::Millisecond, "1500", "999"},
    {"HourAboveMaximum", Field::Hour, "24", "23"},
    {"SecondAtMaximum", Field::Second, "59", "59"},
    {"NegativeHour", Field::Hour, "-3", "0"},
    {"NumberBeyond64Bits", Field::Hour, "99999999999999999999", "23"},
    {"LeadingZerosKept", Field::Minute, "007", "007"},
    {"NotANumberKept", Field::Second, "4x", "4x"},
    {"EmptyKept", Field::Second, "", ""},
    {"LoneMinusKept", Field::Minute, "-", "-"},
};

class ChangeDateTypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(ChangeDateTypingTest, ClampsWholeNumbersToTheSpinRange) {
    ChangeDateModel model(HighPrecisionTime(1'700'000'000, 0), 0);
    model.setText(GetParam().field, GetParam().typed);
    EXPECT_EQ(model.text(GetParam().field), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Fields, ChangeDateTypingTest, testing::ValuesIn(s_typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeDateModelTest, FieldThatIsNotANumberCountsAsZeroOnOk) {
    const HighPrecisionTime start(1'700'000'000, 123'000'000); // 22:13:20.123 UTC
    ChangeDateModel model(start, 0);
    model.setText(Field::Second, "");
    model.setText(Field::Hour, "ab");
    // Hour and second both count as 0, so 22 h and 20 s are taken off, 79'220 s in all, giving
    // 00:13:00.123. Minute and millisecond are untouched.
    EXPECT_EQ(model.editedTime(), HighPrecisionTime(1'700'000'000 - 22 * 3600 - 20, 123'000'000));
}

TEST(ChangeDateModelTest, SpinMaximums) {
    EXPECT_EQ(ChangeDateModel::maximum(Field::Hour), 23);
    EXPECT_EQ(ChangeDateModel::maximum(Field::Minute), 59);
    EXPECT_EQ(ChangeDateModel::maximum(Field::Second), 59);
    EXPECT_EQ(ChangeDateModel::maximum(Field::Millisecond), 999);
}

TEST(ChangeDateModelTest, EnglishTexts) {
    const ChangeDateModel::Texts texts = ChangeDateModel::texts(AppLanguage::English);
    EXPECT_EQ(texts.date, "Date");
    EXPECT_EQ(texts.time, "Time");
    EXPECT_EQ(texts.ok, "OK");
    EXPECT_EQ(texts.cancel, "Cancel");
    // Also fails if looking up the texts logs an error.
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

} // namespace
