#include "viewer/panes/core/valuerows/TimeWindowRows.h"

#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace valuerowstests;

struct SecondsCase {
    const char* name;
    const char* text;
    double seconds;
};

class EditedSeconds : public testing::TestWithParam<SecondsCase> {};

TEST_P(EditedSeconds, ReadTheWholeText) {
    EXPECT_EQ(editedSeconds(GetParam().text), HighPrecisionTime(GetParam().seconds));
}

// An empty text counts as zero, not as an error, and "20.250" shows that a text written by the
// rows can be read back.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditedSeconds,
    testing::Values(SecondsCase{"Decimal", "12.5", 12.5}, SecondsCase{"AsShown", "20.250", 20.25},
                    SecondsCase{"Empty", "", 0.0}, SecondsCase{"Negative", "-3.25", -3.25},
                    SecondsCase{"Exponent", "1e3", 1000.0}),
    [](const testing::TestParamInfo<SecondsCase>& info) { return info.param.name; });

struct BadSecondsCase {
    const char* name;
    const char* text;
};

class EditedSecondsRefused : public testing::TestWithParam<BadSecondsCase> {};

TEST_P(EditedSecondsRefused, WithTheTextFollowedByNotANumber) {
    try {
        editedSeconds(GetParam().text);
        // Reached only when nothing was thrown; an exception of a type other than runtime_error
        // would also fail the test, as no handler here takes it.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), std::string(GetParam().text) + " not a number");
    }
}

// "1.2.3" and "12a" begin with a valid number, so reading must reach the end of the text. "inf"
// and "nan" are accepted by the standard number parsers and have to be refused separately.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditedSecondsRefused,
    testing::Values(BadSecondsCase{"TwoPoints", "1.2.3"}, BadSecondsCase{"TrailingLetters", "12a"},
                    BadSecondsCase{"Letters", "abc"}, BadSecondsCase{"CommaDecimal", "1,5"},
                    BadSecondsCase{"NotFinite", "inf"}, BadSecondsCase{"NotANumber", "nan"}),
    [](const testing::TestParamInfo<BadSecondsCase>& info) { return info.param.name; });

// 1 700 000 012.5 s less the start of 1 700 000 000 s leaves 12.5 s; without a reference the
// instant comes back unchanged, as seconds since the epoch.
TEST(EditedSecondsOfInstant, CountFromTheReferenceStartOrTheEpoch) {
    const auto reference = std::make_shared<const HighPrecisionTime>(1'700'000'000, 0);
    const HighPrecisionTime instant(1'700'000'012, 500'000'000);
    EXPECT_EQ(editedSecondsOfInstant(instant, reference), HighPrecisionTime(12.5));
    EXPECT_EQ(editedSecondsOfInstant(instant, nullptr), instant);
}

// The survey's starts: I and V from 1 700 000 000 s for 60 s; the I unit
// keeps UTC + 1 h, the V unit UTC.
class TimeRows : public surveydocument::SurveyDocumentTest {
protected:
    // Differs from the V unit's offset of 0, so the offset recorded with a time tells which clock
    // was used.
    static constexpr int iOffset = 3600;
    static HighPrecisionTime second(std::int64_t s) { return HighPrecisionTime(s, 0); }

    RecordingSink sink;
};

TEST_F(TimeRows, WithoutSelectionShowZero) {
    openSurvey(false, 1, iOffset);
    writeSelectionTimeRows(*document, sink);
    // Comparing the whole map also proves that no other text row was written. The zeros are a bare
    // "0", without decimals.
    EXPECT_EQ(sink.texts, (std::map<unsigned, std::string>{{valuerow::tMinSeconds, "0"},
                                                           {valuerow::tMaxSeconds, "0"}}));
    EXPECT_TRUE(sink.times.empty());
}

TEST_F(TimeRows, OfAPairSpanTheSelectionOnTheVClock) {
    openSurvey(false, 1, iOffset);
    selectPair(iChannels().front(), vChannels().front());
    writeSelectionTimeRows(*document, sink);
    // The window begins at the reference start itself and shows a bare "0", while its end 60 s
    // later has three decimals.
    EXPECT_EQ(sink.texts[valuerow::tMinSeconds], "0");
    EXPECT_EQ(sink.texts[valuerow::tMaxSeconds], "60.000");
    EXPECT_EQ(sink.times[valuerow::tMinDate], std::make_pair(second(1'700'000'000), 0));
    EXPECT_EQ(sink.times[valuerow::tMaxDate], std::make_pair(second(1'700'000'060), 0));
}

TEST_F(TimeRows, OfAnIChannelAloneUseTheIClock) {
    openSurvey(false, 1, iOffset);
    selectPair(iChannels().front(), COmbrel2Doc::none);
    writeSelectionTimeRows(*document, sink);
    EXPECT_EQ(sink.times[valuerow::tMinDate], std::make_pair(second(1'700'000'000), iOffset));
    EXPECT_EQ(sink.times[valuerow::tMaxDate], std::make_pair(second(1'700'000'060), iOffset));
}

TEST_F(TimeRows, AWindowIsShownFromTheReferenceStart) {
    openSurvey(false, 1, iOffset);
    selectPair(iChannels().front(), COmbrel2Doc::none);
    ASSERT_TRUE(writeTimeWindow(*document, HighPrecisionTime(1.5), HighPrecisionTime(20.25), sink));
    EXPECT_EQ(sink.texts[valuerow::tMinSeconds], "1.500");
    EXPECT_EQ(sink.texts[valuerow::tMaxSeconds], "20.250");
    EXPECT_EQ(sink.times[valuerow::tMinDate],
              std::make_pair(HighPrecisionTime(1'700'000'001, 500'000'000), iOffset));
    EXPECT_EQ(sink.times[valuerow::tMaxDate],
              std::make_pair(HighPrecisionTime(1'700'000'020, 250'000'000), iOffset));
}

TEST_F(TimeRows, AWindowNeedsAReferenceStart) {
    openSurvey(false, 1, iOffset);
    // With nothing selected there is no start to count from: the call returns false and writes no
    // row, not even the seconds, which it was given.
    EXPECT_FALSE(writeTimeWindow(*document, HighPrecisionTime(1.5), HighPrecisionTime(2.5), sink));
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_TRUE(sink.times.empty());
}

TEST_F(TimeRows, OfAResultSpanItsStacksOnItsVClock) {
    openSurvey(true, 1, iOffset);
    selectPair(iChannels().front(), vChannels().front());
    // Must succeed before going on, since the result is dereferenced next.
    ASSERT_TRUE(document->loadInjectionResult(false));
    const InjectionResult& result = *document->injectionResult;
    writeResultTimeRows(*document, result, sink);
    const HighPrecisionTime start = result.getVStartTime();
    const HighPrecisionTime stop = result.getVStopTime();
    // The stacks have to begin strictly after the survey does; otherwise the window could not be
    // told from that of the whole selection, which starts at 0.
    ASSERT_LT(second(1'700'000'000), start);
    ASSERT_LT(start, stop);
    EXPECT_EQ(sink.times[valuerow::tMinDate], std::make_pair(start, 0));
    EXPECT_EQ(sink.times[valuerow::tMaxDate], std::make_pair(stop, 0));
    // The seconds count from the start of the survey, not from the start of the result's own
    // stacks.
    EXPECT_EQ(sink.texts[valuerow::tMinSeconds],
              printed((start - second(1'700'000'000)).toSeconds(), 3));
    EXPECT_EQ(sink.texts[valuerow::tMaxSeconds],
              printed((stop - second(1'700'000'000)).toSeconds(), 3));
}

} // namespace
