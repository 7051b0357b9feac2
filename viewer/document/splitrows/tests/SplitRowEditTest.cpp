/*
 * Checks what happens to two chained rows when the end of the first is changed by a spin button, a
 * typed text or a picked date, and how cell texts turn into instants and back. The row tests set
 * bounds, add a second row, change the first row's end and expect the second row's start to
 * follow. A MirroredList receives the model's callbacks, so the result on the document's side can
 * be compared with the model's own split list.
 */
#include "testsupport/ScopedEnvironment.h"
#include "viewer/document/splitrows/IsoDate.h"
#include "viewer/document/splitrows/tests/SplitRowsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using namespace splitrowstests;

// --- Spin buttons of an end -------------------------------------------------------

// Two rows in the zone GMT+1: the first ends at `end` (UTC), which the
// second row starts at.
struct SpinCase {
    std::string name;
    HighPrecisionTime end;
    // Also serves as the index of the cell to compare, so the enumerator values have to follow the
    // order of the texts in a row's end.
    DateTimeCell cell;
    bool up;
    std::string text;
};

// 2023-11-14 22:13:20.000000250 UTC is 23:13:20.000000250 on the clock.
const std::vector<SpinCase> s_spins{
    {"HourUp", s_lower - HighPrecisionTime(3600, 0), DateTimeCell::Hours, true, "23"},
    {"HourUpStaysAt23", s_lower, DateTimeCell::Hours, true, "23"},
    {"HourDownStopsAt0", s_lower + HighPrecisionTime(3600, 0), DateTimeCell::Hours, false, "00"},
    {"MinuteUpStaysAt59", s_lower + HighPrecisionTime(46 * 60, 0), DateTimeCell::Minutes, true,
     "59"},
    {"MinuteDownStopsAt0", s_lower - HighPrecisionTime(13 * 60, 0), DateTimeCell::Minutes, false,
     "00"},
    {"SecondUpKeepsTheFraction", s_lower + HighPrecisionTime(38, 500'000'000),
     DateTimeCell::Seconds, true, "59.50000025"},
    {"SecondUpStaysAt59", s_lower + HighPrecisionTime(39, 0), DateTimeCell::Seconds, true, "59"},
    {"SecondDownStopsAt0", s_lower - HighPrecisionTime(20, 0), DateTimeCell::Seconds, false, "00"},
};

class SplitRowSpinTest : public testing::TestWithParam<SpinCase> {};

// Spins one cell once and expects its text to stop at the limit of the field. HourDownStopsAt0
// ends at 23:13:20 UTC, which is 00:13:20 on the GMT+1 clock, so the hour stays 00.
// SecondUpKeepsTheFraction goes from 58.50000025 to 59.50000025, while 59.00000025 has no room for
// another second and becomes a plain 59.
TEST_P(SplitRowSpinTest, ClampsAndMovesTheNextStart) {
    const SpinCase& spin = GetParam();
    MirroredList list;
    SplitDateTimeRowModel model(list.callbacks());
    // The lower bound lies a day before s_lower because some cases end the first row up to an hour
    // before s_lower.
    model.setBounds(s_lower - HighPrecisionTime(86400, 0), s_upper, 3600, true);
    model.addRow();
    model.setRow(0, model.getLowerBound(), spin.end, false);
    model.setRow(1, spin.end, s_upper, false);

    model.spinEnd(0, spin.cell, spin.up);

    const std::size_t cell = static_cast<std::size_t>(spin.cell);
    EXPECT_EQ(model.row(0).end.at(cell), spin.text);
    EXPECT_EQ(model.row(1).start, model.row(0).end);
    EXPECT_EQ(list.entries, model.getSplitList());
    // A missed removal would mean that the model asked to remove a start under a time it had never
    // reported, which leaves a stale entry in the list.
    EXPECT_EQ(list.missedRemovals, 0);
}

// The case name becomes part of the gtest name, so names within a table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cells, SplitRowSpinTest, testing::ValuesIn(s_spins),
                         [](const auto& info) { return info.param.name; });

// --- Typing into an end --------------------------------------------------------------

struct EditCase {
    std::string name;
    Kind kind;
    std::size_t cell;
    std::string text;
    bool accepted;
};

// Cells of the DateTime kind count from 0 for the date to 3 for the seconds; the Seconds kind has
// cell 0 alone. PastTheTimeRange is a well-formed number and is refused only because its time does
// not fit, which isValidEndText learns from the exception of timeOf.
const std::vector<EditCase> s_edits{
    {"HourInRange", Kind::DateTime, 1, "23", true},
    {"HourTooLarge", Kind::DateTime, 1, "24", false},
    {"MinuteTooLarge", Kind::DateTime, 2, "60", false},
    {"MinuteEmpty", Kind::DateTime, 2, "", false},
    {"SecondWithFraction", Kind::DateTime, 3, "59.999999999", true},
    {"SecondSixty", Kind::DateTime, 3, "60", false},
    {"SecondNotANumber", Kind::DateTime, 3, "5x", false},
    {"NegativeSeconds", Kind::Seconds, 0, "-2.5", true},
    {"FractionalSeconds", Kind::Seconds, 0, "0.000000001", true},
    {"TwoDecimalPoints", Kind::Seconds, 0, "1.5.2", false},
    {"LoneMinus", Kind::Seconds, 0, "-", false},
    {"PastTheTimeRange", Kind::Seconds, 0, "99999999999999999999", false},
};

class SplitRowEditTest : public testing::TestWithParam<EditCase> {};

// An accepted text must appear exactly as typed in both rows, so "-2.5" is not rewritten with 12
// decimals. A refused one must leave the rows and the list untouched.
TEST_P(SplitRowEditTest, ChecksTheTextAndPassesItOn) {
    const EditCase& edit = GetParam();
    MirroredList list;
    const auto model = makeModel(edit.kind, list);
    model->setBounds(s_lower, s_upper, 0, true);
    model->addRow();
    // Copies rather than references, since the comparison after a refused edit needs the state
    // from before it.
    const SplitRow first = model->row(0);
    const SplitRow second = model->row(1);
    const auto entries = list.entries;

    EXPECT_EQ(model->finishEndEdit(0, edit.cell, edit.text), edit.accepted);

    if (edit.accepted) {
        EXPECT_EQ(model->row(0).end.at(edit.cell), edit.text);
        EXPECT_EQ(model->row(1).start.at(edit.cell), edit.text);
        EXPECT_EQ(list.entries, model->getSplitList());
    } else {
        EXPECT_EQ(model->row(0).end, first.end);
        EXPECT_EQ(model->row(1).start, second.start);
        EXPECT_EQ(list.entries, entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitRowEditTest, testing::ValuesIn(s_edits),
                         [](const auto& info) { return info.param.name; });

// Before the edit the second row starts at s_upper. Typing -2.5 moves that start to 2.5 seconds
// before the lower bound, and the entry at s_upper has to disappear from the list.
TEST(SplitRowEditTest, SecondsOfAnEndMoveTheNextRowFromTheLowerBound) {
    MirroredList list;
    SplitSecondRowModel model(list.callbacks());
    model.setBounds(s_lower, s_upper, 0, true);
    model.addRow();
    ASSERT_TRUE(model.finishEndEdit(0, 0, "-2.5"));
    EXPECT_EQ(model.getRowStart(1), s_lower - HighPrecisionTime(2, 500'000'000));
    EXPECT_EQ(list.entries,
              (std::map<HighPrecisionTime, bool>{
                  {s_lower, true}, {s_lower - HighPrecisionTime(2, 500'000'000), true}}));
}

struct CharacterCase {
    std::string name;
    Kind kind;
    std::size_t cell;
    char character;
    bool accepted;
};

// The filter for single characters is separate from the check of the finished text: a point is
// refused while typing into the DateTime seconds, although finishEndEdit accepts "59.999999999"
// there. Codes 8 and 127 are backspace and delete, which must pass or the text could not be
// corrected.
const std::vector<CharacterCase> s_characters{
    {"DigitInHours", Kind::DateTime, 1, '7', true},
    {"BackspaceInMinutes", Kind::DateTime, 2, 8, true},
    {"DeleteInSeconds", Kind::DateTime, 3, 127, true},
    {"PointInSeconds", Kind::DateTime, 3, '.', false},
    {"DigitInTheDate", Kind::DateTime, 0, '1', false},
    {"MinusInSeconds", Kind::Seconds, 0, '-', true},
    {"PointInSecondsKind", Kind::Seconds, 0, '.', true},
    {"LetterInSecondsKind", Kind::Seconds, 0, 'e', false},
};

class SplitRowCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(SplitRowCharacterTest, AcceptsOnlyTheKindsCharacters) {
    const CharacterCase& typed = GetParam();
    MirroredList list;
    // No bounds are set, so the answer must not depend on the model having rows.
    EXPECT_EQ(makeModel(typed.kind, list)->acceptsCharacter(typed.cell, typed.character),
              typed.accepted);
}

INSTANTIATE_TEST_SUITE_P(Characters, SplitRowCharacterTest, testing::ValuesIn(s_characters),
                         [](const auto& info) { return info.param.name; });

// Only the date changes and the clock time stays: 2023-11-14 23:13:20 becomes 2023-11-13 23:13:20,
// exactly 86400 seconds earlier, even though that lies before the lower bound. A date in another
// format throws and leaves the picked one in place.
TEST(SplitRowDateTest, PickedDateBecomesTheNextStartDate) {
    MirroredList list;
    SplitDateTimeRowModel model(list.callbacks());
    model.setBounds(s_lower, s_upper, 0, true);
    model.addRow();
    model.pickEndDate(0, "2023-11-13");
    EXPECT_EQ(model.getRowStart(1), s_upper - HighPrecisionTime(86400, 0));
    EXPECT_EQ(list.entries, model.getSplitList());
    EXPECT_THROW(model.pickEndDate(0, "13/11/2023"), std::runtime_error);
    EXPECT_EQ(model.row(0).end.front(), "2023-11-13");
}

// --- Dates and times on the clock of the offset --------------------------------------

struct DateCase {
    std::string text;
    std::int64_t seconds; // since the epoch; -1 when refused
};

// The accepted dates stand for midnight UTC: 1'699'920'000 is 80'000 seconds, or 22:13:20, before
// 1'700'000'000. The trailing blank is refused, so the whole text has to match.
const std::vector<DateCase> s_dates{{"2023-11-14", 1'699'920'000},
                                    {"2024-02-29", 1'709'164'800},
                                    {"1970-01-01", 0},
                                    {"2023-02-29", -1},
                                    {"2023-13-01", -1},
                                    {"14/11/2023", -1},
                                    {"2023-11-14 ", -1},
                                    {"", -1}};

class ParseDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTest, ReadsIsoDatesOnly) {
    const DateCase& date = GetParam();
    if (date.seconds >= 0) {
        EXPECT_EQ(parseDate(date.text), at(date.seconds));
        return;
    }
    // Caught by hand instead of with EXPECT_THROW because the message is compared too.
    try {
        parseDate(date.text);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "\"" + date.text + "\" not a valid date");
    }
}

// Numbered names are used because the dates contain characters that gtest does not allow in a test
// name.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDateTest, testing::ValuesIn(s_dates),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct RoundTrip {
    std::string name;
    int gmtOffset;
    std::vector<std::string> cells;
};

// 2023-11-14 22:13:20.123456789 UTC.
const HighPrecisionTime s_shown = at(1'700'000'000, 123'456'789);

// The offsets cover a change of day and parts of an hour. At 19800 seconds, or 5:30 hours, 22:13
// becomes 03:43 on the next day; at -13500, or 3:45 hours west, it becomes 18:28 on the same day.
const std::vector<RoundTrip> s_roundTrips{
    {"Utc", 0, {"2023-11-14", "22", "13", "20.123456789"}},
    {"TwoHoursEast", 7200, {"2023-11-15", "00", "13", "20.123456789"}},
    {"ThreeHoursWest", -10800, {"2023-11-14", "19", "13", "20.123456789"}},
    {"FiveThirtyEast", 19800, {"2023-11-15", "03", "43", "20.123456789"}},
    {"ThreeFortyFiveWest", -13500, {"2023-11-14", "18", "28", "20.123456789"}},
};

class DateTimeRoundTripTest : public testing::TestWithParam<std::tuple<std::string, RoundTrip>> {};

TEST_P(DateTimeRoundTripTest, ReadsBackTheInstantShown) {
    const auto& [zone, trip] = GetParam();
    // Set before the model is built. The expected cells are the same for both zones, so the
    // conversion may depend on the GMT offset alone and not on the time zone of the process.
    testsupport::ScopedEnvironment timeZone("TZ", zone);
    MirroredList list;
    SplitDateTimeRowModel model(list.callbacks());
    model.setBounds(s_shown, s_shown + HighPrecisionTime(60, 0), trip.gmtOffset, true);
    EXPECT_EQ(model.row(0).start, trip.cells);
    EXPECT_EQ(model.getRowStart(0), s_shown);
    EXPECT_EQ(model.getRowEnd(0), s_shown + HighPrecisionTime(60, 0));
    EXPECT_EQ(model.getSplitList(), (std::map<HighPrecisionTime, bool>{{s_shown, true}}));
}

// Combine runs each of the five offsets in both zones, which gives ten tests.
INSTANTIATE_TEST_SUITE_P(Zones, DateTimeRoundTripTest,
                         testing::Combine(testing::Values("UTC", "Europe/Paris"),
                                          testing::ValuesIn(s_roundTrips)),
                         [](const auto& info) {
                             std::string zone = std::get<0>(info.param);
                             // The slash is not allowed in a gtest name; "Europe/Paris" with "Utc"
                             // becomes "EuropeParisUtc".
                             std::erase(zone, '/');
                             return zone + std::get<1>(info.param).name;
                         });

TEST(SecondsRoundTripTest, KeepsTheNanosecondsOfAnInnerBoundary) {
    testsupport::ScopedEnvironment timeZone("TZ", "Europe/Paris");
    MirroredList list;
    SplitSecondRowModel model(list.callbacks());
    model.setBounds(s_shown, s_shown + HighPrecisionTime(86400, 0), 3600, true);
    model.addRow();
    const HighPrecisionTime boundary = s_shown + HighPrecisionTime(43210, 987'654'321);
    model.setRow(1, boundary, model.getUpperBound(), true);
    // The difference is 43'210'987'654'321 nanoseconds; cellsOf divides it into 43210 and
    // 987654321 and appends three zeros.
    EXPECT_EQ(model.row(1).start, (std::vector<std::string>{"43210.987654321000"}));
    EXPECT_EQ(model.getRowStart(1), boundary);
}

} // namespace
