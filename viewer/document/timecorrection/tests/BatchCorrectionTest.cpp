/*
 * Runs the two batch corrections, a shift in seconds added to start times and a count of hours
 * stored as a zone in seconds, on a survey file on disk. openWithTree opens the survey, fills the
 * check tree and keeps the times and zones from before the change. A test then applies a
 * correction and drains the journal before it calls reopen, so that readTimes and readZones
 * compare what reached the file. The parameterised suites go through the dialogs' OK step with
 * typed text, while the unknown-start tests pass records straight to the apply functions.
 */
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "viewer/document/timecorrection/BatchGmtOffset.h"
#include "viewer/document/timecorrection/BatchTimeOffset.h"
#include "viewer/document/timecorrection/tests/SurveyStarts.h"

#include <array>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using Channel = Channel_Data_t;

// The survey's four starts: I start 1, I start 2, V start 1, V start 2.
struct StartKey {
    Channel kind;
    // Counted from 0, so start 1 has index 0; the tree shows it in row 1, below its device row.
    std::uint64_t index;
};
constexpr std::array<StartKey, 4> s_starts{
    {{Channel::I, 0}, {Channel::I, 1}, {Channel::V, 0}, {Channel::V, 1}}};

// Must stay above s_gmtCases, which takes c_str() of both strings during static initialisation;
// objects of one source file are built in the order of their definitions.
const std::string s_notWholeNumber = "The value must be a whole number";
const std::string s_outOfRange = "The value must lie between -100 and 100";

class BatchCorrectionTest : public SurveyStartsTest {
protected:
    // Call it once per test: times and zones are appended to, and the expectations index them in
    // the order of s_starts.
    void openWithTree(int iGmtOffset) {
        openSurvey(iGmtOffset);
        SynchronousProgressRunner runner;
        tree = StartCheckTree::fillInProgressWindow(*project, AppLanguage::English, runner);
        for (const StartKey& start : s_starts) {
            times.push_back(status(start.kind, start.index)->getStartTime());
            zones.push_back(status(start.kind, start.index)->getGmtOffset());
        }
        // Drops what opening and filling logged, so that a test's next drain holds the lines of
        // the correction alone.
        drainJournal();
    }

    std::vector<HighPrecisionTime> readTimes() {
        std::vector<HighPrecisionTime> read;
        for (const StartKey& start : s_starts)
            read.push_back(status(start.kind, start.index)->getStartTime());
        return read;
    }

    std::vector<int> readZones() {
        std::vector<int> read;
        for (const StartKey& start : s_starts)
            read.push_back(status(start.kind, start.index)->getGmtOffset());
        return read;
    }

    StartCheckTree tree{AppLanguage::English};
    std::vector<HighPrecisionTime> times; // as the survey was written
    std::vector<int> zones;
};

// The time-offset dialog's OK with V start 2 unchecked.
struct TimeOffsetCase {
    const char* name;
    const char* field;
    // In seconds. A shift of 0 is accepted and changes nothing, which differs from none, where
    // closeWithOk is false and a message is given.
    std::optional<std::int64_t> shift; // none: refused
};

// Failures name the case.
void PrintTo(const TimeOffsetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// An empty field counts as 0 here, whereas the GMT dialog refuses it. Text after the digits
// refuses the field as a whole, so 12abc is not read as 12.
const TimeOffsetCase s_timeOffsetCases[] = {
    {"MinusOneHour", "-3600", -3600},
    {"TwoHours", "7200", 7200},
    {"Zero", "0", 0},
    {"EmptyFieldIsZero", "", 0},
    {"NotANumber", "abc", std::nullopt},
    {"TrailingText", "12abc", std::nullopt},
    {"Decimal", "1.5", std::nullopt},
};

class TimeOffsetOkTest : public BatchCorrectionTest,
                         public testing::WithParamInterface<TimeOffsetCase> {};

TEST_P(TimeOffsetOkTest, MovesTheCheckedIAndVStarts) {
    openWithTree(0);
    // Row 0 is the V device and rows 1 and 2 are its starts, so this click unchecks V start 2
    // alone.
    tree.clickRow(Channel::V, 2);
    const BatchOutcome outcome =
        acceptTimeOffset(*project, tree, GetParam().field, AppLanguage::English);
    const std::vector<std::string> logged = drainJournal();

    // A refused field and a zero shift share the expectations on journal and times: no line and
    // nothing moved. They differ in closeWithOk and message.
    const std::int64_t shift = GetParam().shift.value_or(0);
    std::vector<std::string> events;
    for (std::size_t start = 0; start < 3 && shift != 0; ++start) {
        events.push_back("Change time offset : " + std::to_string(shift) + "s, status id : " +
                         std::to_string(statusId(s_starts[start].kind, s_starts[start].index)) +
                         "\n");
    }
    EXPECT_EQ(logged, events);
    EXPECT_EQ(outcome.closeWithOk, GetParam().shift.has_value());
    EXPECT_EQ(outcome.message, GetParam().shift ? "" : s_notWholeNumber);

    reopen();
    const HighPrecisionTime moved = HighPrecisionTime::s_second * shift;
    EXPECT_EQ(readTimes(), (std::vector<HighPrecisionTime>{times[0] + moved, times[1] + moved,
                                                           times[2] + moved, times[3]}));
    EXPECT_EQ(readZones(), zones);
}

INSTANTIATE_TEST_SUITE_P(Fields, TimeOffsetOkTest, testing::ValuesIn(s_timeOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The GMT dialog's OK with I start 2 unchecked; the I device keeps UTC + 1 h.
struct GmtCase {
    const char* name;
    const char* field;
    // The zone in seconds, 3600 times the typed hours: 2 gives 7200 and -5 gives -18000.
    std::optional<int> stored; // none: refused with `message`
    const char* message;
};

// Failures name the case.
void PrintTo(const GmtCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The limits themselves are accepted: 100 h is stored as 360000 s, while 101 is refused. A number
// too long for 64 bits still counts as a whole number and so gets the range message. A zero is
// written and logged, unlike a zero time shift.
const GmtCase s_gmtCases[] = {
    {"TwoHoursStores7200", "2", 7200, ""},
    {"MinusFiveHours", "-5", -18000, ""},
    {"ZeroIsWrittenToo", "0", 0, ""},
    {"SpinMaximum", "100", 360000, ""},
    {"SpinMinimum", "-100", -360000, ""},
    {"EmptyFieldWritesNothing", "", std::nullopt, s_notWholeNumber.c_str()},
    {"NotANumberWritesNothing", "abc", std::nullopt, s_notWholeNumber.c_str()},
    {"DecimalWritesNothing", "2.5", std::nullopt, s_notWholeNumber.c_str()},
    {"PlusSignWritesNothing", "+2", std::nullopt, s_notWholeNumber.c_str()},
    {"AboveSpinRange", "101", std::nullopt, s_outOfRange.c_str()},
    {"BelowSpinRange", "-101", std::nullopt, s_outOfRange.c_str()},
    {"Beyond64Bits", "99999999999999999999", std::nullopt, s_outOfRange.c_str()},
};

class GmtOkTest : public BatchCorrectionTest, public testing::WithParamInterface<GmtCase> {};

TEST_P(GmtOkTest, SetsTheZoneOfTheCheckedStarts) {
    openWithTree(3600);
    tree.clickRow(Channel::I, 2);
    const BatchOutcome outcome =
        acceptGmtOffset(*project, tree, GetParam().field, AppLanguage::English);
    const std::vector<std::string> logged = drainJournal();

    std::vector<std::string> events;
    for (const std::size_t start : {0u, 2u, 3u}) {
        if (GetParam().stored) {
            events.push_back(
                "Change GMT offset : " + std::string(GetParam().field) + "h, status id : " +
                std::to_string(statusId(s_starts[start].kind, s_starts[start].index)) + "\n");
        }
    }
    EXPECT_EQ(logged, events);
    EXPECT_EQ(outcome.closeWithOk, GetParam().stored.has_value());
    EXPECT_EQ(outcome.message, GetParam().message);

    reopen();
    const int stored = GetParam().stored.value_or(0);
    const std::vector<int> expected = GetParam().stored
                                          ? std::vector<int>{stored, 3600, stored, stored}
                                          : std::vector<int>{3600, 3600, 0, 0};
    EXPECT_EQ(readZones(), expected);
    EXPECT_EQ(readTimes(), times);
}

INSTANTIATE_TEST_SUITE_P(Fields, GmtOkTest, testing::ValuesIn(s_gmtCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchCorrectionTest, ShiftBeyondTheRangeOfTimesIsReportedPerStart) {
    openWithTree(0);
    // The shift is a valid whole number, so the OK step goes through and the dialog may close; the
    // failure shows up start by start, as one message line and one journal error for each of the
    // four.
    const BatchOutcome outcome =
        acceptTimeOffset(*project, tree, "9000000000", AppLanguage::English);
    EXPECT_TRUE(outcome.closeWithOk);
    EXPECT_EQ(outcome.icon, MessageIcon::Error);
    EXPECT_EQ(outcome.message, "These starts could not be changed :\n"
                               "00003-00077 Start (n°1) : time out of range\n"
                               "00003-00077 Start (n°2) : time out of range\n"
                               "00004-00078 Start (n°1) : time out of range\n"
                               "00004-00078 Start (n°2) : time out of range");
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>(
                  4, "BatchChangeDateSeconds::applyTimeOffset : time out of range\n"));
    reopen();
    EXPECT_EQ(readTimes(), times);
}

// A record of a start that the project does not hold, among two it does.
StartsByFile withUnknownStart(const StartsByFile& starts, std::uint32_t unknownId) {
    // Works on a copy, and needs at least one file with at least one record, as the first record
    // serves as the pattern. File path and device name stay as they are; the start number and
    // status id are changed.
    StartsByFile records = starts;
    Paths unknown = records.begin()->second.front();
    unknown.setStart(7);
    unknown.setIdStatus(unknownId);
    records.begin()->second.push_back(unknown);
    return records;
}

TEST_F(BatchCorrectionTest, UnreadableStartIsSkippedAndTheOthersAreMoved) {
    openWithTree(0);
    const StartsByFile starts = withUnknownStart(tree.listCheckedStarts(Channel::I), 999);
    const std::vector<FailedStart> failures = applyTimeOffset(*project, -60, starts);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].start.getStatusId(), 999u);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("BatchChangeDateSeconds::applyTimeOffset : ", 0), 0u);
    reopen();
    const HighPrecisionTime minute = HighPrecisionTime::s_second * 60;
    EXPECT_EQ(readTimes(), (std::vector<HighPrecisionTime>{times[0] - minute, times[1] - minute,
                                                           times[2], times[3]}));
}

TEST_F(BatchCorrectionTest, UnreadableStartIsSkippedByTheGmtChangeToo) {
    openWithTree(0);
    const StartsByFile starts = withUnknownStart(tree.listCheckedStarts(Channel::V), 999);
    const std::vector<FailedStart> failures = applyGmtOffset(*project, -2, starts);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].start.getStart(), 7);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("BatchChangeGMT::applyGmtOffset : ", 0), 0u);
    reopen();
    // -2 h is stored as -7200 s on both V starts; the failed record does not undo them.
    EXPECT_EQ(readZones(), (std::vector<int>{0, 0, -7200, -7200}));
}

TEST(BatchDialogTextsTest, EnglishTextsAndFieldStyles) {
    const BatchDialogTexts time = timeOffsetDialogTexts(AppLanguage::English);
    EXPECT_EQ(time.title, "Duvid change time");
    EXPECT_EQ(time.unit, "seconds");
    EXPECT_EQ(time.label, "Time :");
    EXPECT_FALSE(time.digitsOnly);
    const BatchDialogTexts gmt = gmtDialogTexts(AppLanguage::English);
    EXPECT_EQ(gmt.title, "Duvid change GMT");
    EXPECT_EQ(gmt.unit, "hours");
    EXPECT_EQ(gmt.label, "GMT :");
    EXPECT_TRUE(gmt.digitsOnly);
}

} // namespace
