#include "commonkit/tests/JournalCapture.h"
#include "signalcore/processing/driver/tests/FailingExtractor.h"
#include "signalcore/processing/driver/tests/SingleChannelRoads.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace drivertest;

// The V recorder of the generated recordings is device 00001-00008; its
// start (start 1) is at 1,700,000,000 s, shown in its own time zone (UTC).
const std::string s_start = "V start 1 of 00001-00008 (2023-11-14 22:13:20.000)";

// The line of a start that gives no result.
std::string noResultLine(const std::string& start, const std::string& reason) {
    return "no result for " + start + ": " + reason + "\n";
}

std::string seconds(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The V recording's span in seconds, at 100 samples a second.
double spanOf(const Recording& recording) {
    return static_cast<double>(recording.setup.voltageRecorder.sampleCount) / 100.0;
}

std::string noFront(const std::string& signal, double span) {
    return "no front found: the front detector found no injection front in the " + signal +
           " signal over the " + seconds(span) +
           " s searched; a span shorter than two injection periods, or a square wave whose "
           "switches fall exactly on sample boundaries (no sample in transition), shows it none";
}

std::size_t resultCount(const Processor::VStartResults& results) {
    std::size_t count = 0;
    for (const auto& [number, list] : results)
        count += list.size();
    return count;
}

// A factor-2 wave whose switches all fall on the 10 ms grid of both
// recorders: every sample lies on one level or the other.
Recording switchingOnSampleBoundaries() {
    recordings::SurveySetup setup = setupOf(Shape{});
    setup.injection.waveform = recordings::Waveform::Factor2;
    for (recordings::Sequence& sequence : setup.injection.sequences)
        sequence.start = std::round(sequence.start);
    return Recording(std::move(setup));
}

// A factor-4 wave of 0.5 s switches every 0.125 s, which no entry of the
// injection list times.
Recording halfSecondFactorFour() {
    Shape shape;
    shape.period = 0.5;
    shape.periods = 40;
    shape.silence = 2.0;
    return Recording(shape);
}

Recording currentOf(double value) {
    Recording recording{Shape{}};
    std::fill(recording.model.currentChannel->data.begin(),
              recording.model.currentChannel->data.end(), value);
    return recording;
}

// A V recorder that ran for `periods` periods of the 8 s wave from 12 s on,
// inside the first sequence.
Recording vOfPeriods(double periods) {
    recordings::SurveySetup setup = setupOf(Shape{});
    setup.voltageRecorder.start = setup.injection.origin + HighPrecisionTime::s_second * 12;
    setup.voltageRecorder.sampleCount = static_cast<std::uint64_t>(periods * 800.0);
    return Recording(std::move(setup));
}

const std::string s_short_start = "V start 1 of 00001-00008 (2023-11-14 22:13:32.000)";

// A window of 100 s, `from` seconds after the recordings' start.
Processor::Options windowFrom(double from) {
    Processor::Options options;
    options.ignoreSyncWindow = false;
    const HighPrecisionTime start = HighPrecisionTime(1'700'000'000, 0) + HighPrecisionTime(from);
    options.sync.windowStart = start;
    options.sync.windowStop = start + HighPrecisionTime::s_second * 100;
    return options;
}

struct ReasonCase {
    std::string name;
    Road road;
    std::function<Recording()> recording;
    std::function<Processor::Options()> options;
    // The start the line names and its reason, from the recording.
    std::string start;
    std::function<std::string(const Recording&)> reason;
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << c.name;
}

Processor::Options defaults() {
    return {};
}

Recording plain() {
    return Recording{Shape{}};
}

// A reason that does not depend on the recording.
std::function<std::string(const Recording&)> told(std::string reason) {
    return [reason = std::move(reason)](const Recording&) { return reason; };
}

class NoResultReasonTest : public testing::TestWithParam<ReasonCase> {};

// The start gives no result, and one error line names it and says why.
TEST_P(NoResultReasonTest, TheStartThatGivesNoResultIsToldWithItsReason) {
    const ReasonCase& c = GetParam();
    const Recording recording = c.recording();
    drainJournal();
    const auto results = startResultsOf(recording, c.road, c.options());
    EXPECT_EQ(resultCount(results), 0u);
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{noResultLine(c.start, c.reason(recording))});
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NoResultReasonTest,
    testing::Values(
        ReasonCase{"SwitchesOnSampleBoundariesWithI", Road::WithI, switchingOnSampleBoundaries,
                   defaults, s_start, [](const Recording& r) { return noFront("I", spanOf(r)); }},
        ReasonCase{"SwitchesOnSampleBoundariesVAlone", Road::VAlone, switchingOnSampleBoundaries,
                   defaults, s_start, [](const Recording& r) { return noFront("V", spanOf(r)); }},
        ReasonCase{"UnsupportedPeriodWithI", Road::WithI, halfSecondFactorFour, defaults, s_start,
                   told("unsupported injection period 0.5 s: its injection "
                        "time 0.125 s (duty-cycle factor 4) is not in the "
                        "injection list")},
        ReasonCase{"NaNCurrent", Road::WithI,
                   [] { return currentOf(std::numeric_limits<double>::quiet_NaN()); }, defaults,
                   s_start, told("I channel 1 of 00001-00007 holds no finite sample")},
        ReasonCase{"InfiniteCurrent", Road::WithI,
                   [] { return currentOf(-std::numeric_limits<double>::infinity()); }, defaults,
                   s_start, told("I channel 1 of 00001-00007 holds no finite sample")},
        ReasonCase{"OnePeriodWithI", Road::WithI, [] { return vOfPeriods(1.0); }, defaults,
                   s_short_start, told(noFront("I", 8.0))},
        ReasonCase{"OneAndAHalfPeriodsWithI", Road::WithI, [] { return vOfPeriods(1.5); }, defaults,
                   s_short_start, told(noFront("I", 12.0))},
        ReasonCase{"OnePeriodVAlone", Road::VAlone, [] { return vOfPeriods(1.0); }, defaults,
                   s_short_start, told(noFront("V", 8.0))},
        ReasonCase{"OneAndAHalfPeriodsVAlone", Road::VAlone, [] { return vOfPeriods(1.5); },
                   defaults, s_short_start, told(noFront("V", 12.0))},
        ReasonCase{"WindowAfterTheRecordingsWithI", Road::WithI, plain,
                   [] { return windowFrom(10'000.0); }, s_start,
                   told("the window from 2023-11-15 01:00:00.000 to "
                        "2023-11-15 01:01:40.000 holds no time that both the "
                        "V and the I recordings cover")},
        ReasonCase{"WindowBeforeTheRecordingsWithI", Road::WithI, plain,
                   [] { return windowFrom(-200.0); }, s_start,
                   told("the window from 2023-11-14 22:10:00.000 to "
                        "2023-11-14 22:11:40.000 holds no time that both the "
                        "V and the I recordings cover")},
        ReasonCase{"WindowAfterTheRecordingVAlone", Road::VAlone, plain,
                   [] { return windowFrom(10'000.0); }, s_start,
                   told("the window from 2023-11-15 01:00:00.000 to "
                        "2023-11-15 01:01:40.000 holds no time of the V "
                        "recording")},
        ReasonCase{"NoSample", Road::WithI,
                   [] {
                       Recording recording{Shape{}};
                       recording.model.voltageStatus->nsample = 0;
                       return recording;
                   },
                   defaults, s_start, told("it holds no sample")}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return info.param.name; });

// The synchronisation answers why it found no start, and nothing once it
// found one: recordings that share no time are not even searched.
TEST(NoResultReason, TheSynchronisationSaysWhyItFoundNoStart) {
    recordings::SurveySetup setup = setupOf(Shape{});
    setup.currentRecorder.start = setup.injection.origin - HighPrecisionTime::s_second * 1000;
    const Recording apart(std::move(setup));
    Processor::SynchronizedStarts starts;
    EXPECT_EQ(Processor::syncVChannels(starts, apart.model.currentChannel,
                                       apart.model.voltageChannels, {}, false, noProgress()),
              "the V and the I recordings cover no common time");
    EXPECT_TRUE(starts.empty());

    const Recording recording{Shape{}};
    EXPECT_EQ(Processor::syncVChannels(starts, recording.model.currentChannel,
                                       recording.model.voltageChannels, {}, false, noProgress()),
              "");
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(Processor::syncVChannels(starts, recording.model.voltageChannels, {}, noProgress()),
              "");
    EXPECT_EQ(starts.size(), 3u);
}

// The search for a sequence after the last one finds none: the normal end
// of a start, which is not told.
TEST(NoResultReason, AStartWithResultsTellsNothing) {
    for (const Road road : {Road::WithI, Road::VAlone}) {
        SCOPED_TRACE(nameOf(road));
        const Recording recording{Shape{}};
        drainJournal();
        EXPECT_EQ(resultCount(startResultsOf(recording, road)), 6u);
        EXPECT_EQ(drainJournal(Journal::Severity::error), std::vector<std::string>{});
    }
}

// A sequence whose stacks cannot be processed is told by its time; the
// sequences of the generated recording start 10, 74 and 138 s after it.
TEST(NoResultReason, ASequenceWhoseStacksFailIsToldByItsTime) {
    const Recording recording{Shape{}};
    Processor::Options options;
    options.square.psExtractor = std::make_shared<FailingOnLongSequences>(0);
    drainJournal();
    EXPECT_EQ(resultCount(startResultsOf(recording, Road::WithI, options)), 0u);
    std::vector<std::string> told;
    for (const std::string& line : drainJournal(Journal::Severity::error))
        if (line.starts_with("no result for "))
            told.push_back(line);
    ASSERT_EQ(told.size(), 3u);
    const char* const times[] = {"22:13:30.0", "22:14:34.0", "22:15:38.0"};
    for (std::size_t k = 0; k < told.size(); ++k) {
        SCOPED_TRACE(told[k]);
        EXPECT_TRUE(told[k].starts_with("no result for the injection sequence at 2023-11-14 " +
                                        std::string(times[k])));
        EXPECT_TRUE(told[k].ends_with(" of " + s_start + ": cannot extract PS\n"));
    }
}

} // namespace
