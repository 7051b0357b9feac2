/*
 * Checks the process callback through what it leaves behind: journal lines, issues and counters in
 * the tally, and calls on the progress object. The fixture builds a project with one current and
 * one voltage start, and each test hands the callback a result, a failure, a skipped pair or a
 * shifted start. The parametrised result cases vary one plan and state the lines that follow the
 * heading; the test adds the heading, the indentation and the resistivity. Journal lines are
 * compared with their severity and in order. The journal is shared by the whole program, so the
 * fixture empties it before each test.
 */
#include "batch/core/callbacks/ProjectProcessorProcessCallbackCompare.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/callbacks/tests/CallbackTestResults.h"
#include "batch/core/startup/BatchSession.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "testsupport/ProgressSpy.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace callbacktests {
namespace {

using Severity = Journal::Severity;
// The id that stands for no channel, used for a voltage recorder without a current partner.
constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

const std::string s_currentHeading =
    "Current : 00000-00501 start 2023-11-14 22:13:10.000 (n°1) channel 1\n";
// The V stack's time, 1 s into the start.
const std::string s_voltageHeading =
    "Voltage : 00000-00601 start 2023-11-14 22:13:21.000 (n°3) channel 2\n";
// One level of indentation. The voltage heading stands one level below a current heading, and the
// lines of the block one level below the voltage heading.
const std::string s_indent = "    ";

// A run over the project: an I start (index 0, channel 0) 10 s before a V
// start (index 2, channel 1), their clocks at the GMT offsets given (seconds).
class ProcessCallbackTest : public testing::Test {
protected:
    // The starts are added after m_callback was built, which works because the callback shares the
    // project and looks channels up when it is called. The journal is drained last, so that
    // nothing logged during the set-up is taken for output of the callback.
    explicit ProcessCallbackTest(std::int32_t iGmtOffset = 0, std::int32_t vGmtOffset = 0) {
        m_iChannel = m_project.addStart(false, 0, -10, 0, iGmtOffset).second;
        const auto [status, channel] = m_project.addStart(true, 2, 0, 1, vGmtOffset);
        m_vStatus = status;
        m_vChannel = channel;
        drainLogged();
    }

    std::shared_ptr<ComputedInjectionResult> result(const ResultPlan& plan) {
        return resultOf(*m_project.file(), plan, m_vChannel, m_iChannel);
    }

    // The issue expected for the fixture's pair. Its voltage time is that of the start, 22:13:20,
    // while the heading of a result shows the time of the stack, 1 s later. Indices stay
    // zero-based here; they are raised by one when a table row is written.
    ChannelIssue issue(ChannelIssueKind kind, bool withCurrent, std::string detail = {}) const {
        if (!withCurrent) {
            return ChannelIssue(kind, "00000-00601", 2, "2023-11-14 22:13:20.000", 1, "", -1, "",
                                -1, std::move(detail));
        }
        return ChannelIssue(kind, "00000-00601", 2, "2023-11-14 22:13:20.000", 1, "00000-00501", 0,
                            "2023-11-14 22:13:10.000", 0, std::move(detail));
    }

    CallbackProject m_project;
    std::uint64_t m_iChannel = 0;
    std::uint64_t m_vStatus = 0;
    std::uint64_t m_vChannel = 0;
    RunTally m_tally;
    BatchSession m_session;
    testsupport::ProgressSpy m_progress;
    // Declared last because members are initialised in the order of declaration: the tally, the
    // session and the progress object it is given have to exist first. It is also destroyed before
    // them.
    ProjectProcessorProcessCallbackCompare m_callback{m_project.file(), m_tally, m_session,
                                                      &m_progress};
};

// Six decimals, as the callback writes the resistivity; the comparison is made on text, so the
// format has to match exactly.
std::string fixed6(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(6) << value;
    return text.str();
}

// The counters of a tally, in the order of the members.
struct Counts {
    int negativeRho = 0;
    int negativeM = 0;
    int lostPps = 0;
    int results = 0;
    bool operator==(const Counts&) const = default;
};

// Reads each atomic counter on its own. The values belong together only because no other thread is
// counting when the tests call this.
Counts countsOf(const RunTally& tally) {
    return {tally.m_nbNegativeRho, tally.m_nbNegativeM, tally.m_nbLostPps, tally.m_nbResults};
}

// GoogleTest finds this function by its name and argument type and uses it when a comparison
// fails, so that the message shows named counters.
void PrintTo(const Counts& counts, std::ostream* out) {
    *out << "{rho " << counts.negativeRho << ", M " << counts.negativeM << ", pps "
         << counts.lostPps << ", results " << counts.results << "}";
}

struct ResultCase {
    const char* name;
    ResultPlan plan;
    // The lines after the heading, all indented by the heading's level + 1,
    // and the resistivity line with "%K" for the resistivity R x K; a line
    // that starts with '=' is logged as it stands (by the result itself).
    std::vector<Logged> lines;
    // The kinds of the warnings in the order in which they have to reach the tally.
    std::vector<ChannelIssueKind> warnings;
    // The detail of the rhoError issue, with its leading blank; it is not used for the other
    // kinds.
    std::string rhoDetail;
    Counts counts;
};

class ResultBlockTest : public ProcessCallbackTest,
                        public testing::WithParamInterface<ResultCase> {};

// Hands over one computed result, then compares the whole block, the issues, the counters, the
// device names and the progress calls. A computed result must not leave an error issue, whatever
// its values.
TEST_P(ResultBlockTest, WritesItsLinesIssuesAndCounts) {
    const ResultCase& c = GetParam();
    const auto computed = result(c.plan);
    // The factor is taken from the result, so the expected value follows the electrode positions
    // of the project and no number is fixed here. Without a quadrupole it is 1, the value that the
    // warning in that case announces.
    const double k = c.plan.withQuadrupole ? computed->getQuadrupole().factorK() : 1.0;
    m_callback.processedVChannel(computed);

    // With a current heading the voltage heading is at level 1 and the lines are at level 2.
    // Without one, everything moves one level to the left.
    const std::string indent = c.plan.withCurrent ? s_indent + s_indent : s_indent;
    std::vector<Logged> expected;
    if (c.plan.withCurrent) {
        expected = {{Severity::info, s_currentHeading},
                    {Severity::info, s_indent + s_voltageHeading}};
    } else {
        expected = {{Severity::info, s_voltageHeading}};
    }
    // Taken by value, because the line is edited below and the parameter is shared and constant.
    for (Logged line : c.lines) {
        if (const auto at = line.second.find("%K"); at != std::string::npos) {
            // With the default plan this is 2.0 / 2.0 x K, hence K itself; a vp of -2.0 gives -K.
            line.second.replace(at, 2, fixed6(c.plan.vp / c.plan.in * k));
        }
        // Three forms of line are told apart by the first character. '=' is a marker that is
        // removed, and the rest is left without indentation. A blank begins the tail of the
        // resistivity line, which continues the message before it and so must not be indented.
        // Other lines get the indentation of the block.
        if (line.second.front() == '=') {
            line.second.erase(0, 1);
        } else if (line.second.front() != ' ') {
            line.second = indent + line.second;
        }
        expected.push_back(line);
    }
    EXPECT_EQ(drainLogged(), expected);

    std::vector<ChannelIssue> warnings;
    for (const ChannelIssueKind kind : c.warnings) {
        // Only a rhoError carries the percentage; the issues for lost PPS and for synchronisation
        // have an empty detail.
        warnings.push_back(
            issue(kind, c.plan.withCurrent, kind == ChannelIssueKind::rhoError ? c.rhoDetail : ""));
    }
    EXPECT_EQ(m_tally.warnings(), warnings);
    EXPECT_TRUE(m_tally.errors().empty());
    EXPECT_EQ(countsOf(m_tally), c.counts);
    // The name set records current recorders only: a result without one leaves it empty, although
    // the voltage recorder has a name too.
    EXPECT_EQ(m_tally.currentDeviceNames(),
              c.plan.withCurrent ? std::set<std::string>{"00000-00501"} : std::set<std::string>{});
    // One result moves the progress by one step, however many lines or warnings it gives.
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{"Step"});
}

// The error shown is vpError / |vp|: 0.1 / 2 is 5%, 0.3998 / 2 is 19.99% and 0.4 / 2 is 20%, where
// the warning begins, so the limit itself is included. The tail has its own severity and the head
// stays information. With no injected current there is no resistance, so the negative vp is not
// counted as a negative resistivity, but the negative ip still counts under M. A vp of -2 counts
// as negative resistivity and keeps its 5%, as the absolute value is used.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultBlockTest,
    testing::Values(ResultCase{"SmallError",
                               {},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::info, " (error : 5%)\n"}},
                               {},
                               "",
                               {0, 0, 0, 1}},
                    ResultCase{"NoCurrentRecorder",
                               {.withCurrent = false},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::info, " (error : 5%)\n"}},
                               {},
                               "",
                               {0, 0, 0, 1}},
                    ResultCase{"NoInjectedCurrentGivesNoResistivityLine",
                               {.vp = -3.0, .in = 0.0, .descendingIp = -0.5},
                               {{Severity::info, "Nb stack : 1\n"}},
                               {},
                               "",
                               {0, 1, 0, 1}},
                    ResultCase{"FactorThatCannotBeHadGivesResistance",
                               {.withQuadrupole = false},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::warning,
                                 "=geometric factor of the quadrupole A- B- M- N- cannot be "
                                 "computed (quadrupole electrode A is not set): K = 1 is used\n"},
                                {Severity::info, "R : 1.000000 Ohm"},
                                {Severity::info, " (error : 5%)\n"}},
                               {},
                               "",
                               {0, 0, 0, 1}},
                    ResultCase{"ErrorOfTwentyPercentIsAWarning",
                               {.vpError = 0.4},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::warning, " (error : 20%)\n"}},
                               {ChannelIssueKind::rhoError},
                               " 20.000000%",
                               {0, 0, 0, 1}},
                    ResultCase{"ErrorJustBelowTwentyPercentIsInformation",
                               {.vpError = 0.3998},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::info, " (error : 19.99%)\n"}},
                               {},
                               "",
                               {0, 0, 0, 1}},
                    ResultCase{"LargeErrorWithoutCurrentRecorder",
                               {.vpError = 0.5, .withCurrent = false},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::warning, " (error : 25%)\n"}},
                               {ChannelIssueKind::rhoError},
                               " 25.000000%",
                               {0, 0, 0, 1}},
                    ResultCase{"LostPpsAndNoisy",
                               {.lostPps = true, .noisy = true},
                               {{Severity::warning, "Pps lost\n"},
                                {Severity::warning, "Synchronizing using current wave\n"},
                                {Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::info, " (error : 5%)\n"}},
                               {ChannelIssueKind::ppsLost, ChannelIssueKind::synchronisedOnCurrent},
                               "",
                               {0, 0, 1, 1}},
                    ResultCase{"NegativeResistivity",
                               {.vp = -2.0},
                               {{Severity::info, "Nb stack : 1\n"},
                                {Severity::info, "Rho : %K Ohm.m"},
                                {Severity::info, " (error : 5%)\n"}},
                               {},
                               "",
                               {1, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed pair has no stack, so the voltage heading shows the time of the start, 22:13:20. The
// failure raises both the count of unmatched voltage and that of pairs not processed, and still
// makes one step, so that the progress can reach its end.
TEST_F(ProcessCallbackTest, FailedChannelIsAnErrorIssueAndNotProcessed) {
    m_callback.errorVChannel(m_iChannel, m_vChannel);
    const std::vector<Logged> expected = {
        {Severity::info, s_currentHeading},
        {Severity::info,
         s_indent + "Voltage : 00000-00601 start 2023-11-14 22:13:20.000 (n°3) channel 2\n"},
        {Severity::error, s_indent + s_indent + "Error processing channel\n"}};
    EXPECT_EQ(drainLogged(), expected);
    EXPECT_EQ(m_tally.errors(),
              std::vector<ChannelIssue>{issue(ChannelIssueKind::processingError, true)});
    EXPECT_EQ(m_tally.m_nbVUnmatched, 1);
    EXPECT_EQ(m_tally.m_nbNotProcessed, 1);
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{"Step"});
}

// The I start at -3:45, the V start at +5:30.
class ZonedStartsTest : public ProcessCallbackTest {
protected:
    // -13500 s is -3 h 45 min and 19800 s is 5 h 30 min. The two offsets differ in sign and size,
    // so a mix-up of the two sides would show in the times.
    ZonedStartsTest() : ProcessCallbackTest(-13'500, 19'800) {}
};

// The heading and the issue have to carry the same local time for each side. The voltage time
// passes midnight and takes the next date; the current time stays on the same day.
TEST_F(ZonedStartsTest, HeadingsAndIssuesShowEachStartOnItsOwnClock) {
    m_callback.errorVChannel(m_iChannel, m_vChannel);
    // 2023-11-14 22:13:10 UTC at -3:45 and 22:13:20 UTC at +5:30.
    const std::vector<Logged> expected = {
        {Severity::info, "Current : 00000-00501 start 2023-11-14 18:28:10.000 (n°1) channel 1\n"},
        {Severity::info,
         s_indent + "Voltage : 00000-00601 start 2023-11-15 03:43:20.000 (n°3) channel 2\n"},
        {Severity::error, s_indent + s_indent + "Error processing channel\n"}};
    EXPECT_EQ(drainLogged(), expected);
    EXPECT_EQ(m_tally.errors(),
              std::vector<ChannelIssue>{ChannelIssue(
                  ChannelIssueKind::processingError, "00000-00601", 2, "2023-11-15 03:43:20.000", 1,
                  "00000-00501", 0, "2023-11-14 18:28:10.000", 0, "")});
}

// Two lines are left, the voltage heading and the error, since there is no current heading to
// write. The issue then has an empty name and -1 for the current side.
TEST_F(ProcessCallbackTest, FailedVoltageOnlyChannelHasNoCurrentSide) {
    m_callback.errorVChannel(s_all_ones, m_vChannel);
    EXPECT_EQ(drainLogged().size(), 2U);
    EXPECT_EQ(m_tally.errors(),
              std::vector<ChannelIssue>{issue(ChannelIssueKind::processingError, false)});
}

struct MissingChannelCase {
    const char* name;
    std::uint64_t vChannel;
};

class MissingVoltageChannelTest : public ProcessCallbackTest,
                                  public testing::WithParamInterface<MissingChannelCase> {};

// Without a voltage channel there is nothing to name in a heading or an issue, even though the
// current channel exists. The pair still counts as not processed and makes its step, but it does
// not count as unmatched voltage.
TEST_P(MissingVoltageChannelTest, IsCountedAndSteppedWithoutLineOrIssue) {
    m_callback.errorVChannel(m_iChannel, GetParam().vChannel);
    EXPECT_TRUE(drainLogged().empty());
    EXPECT_TRUE(m_tally.errors().empty());
    EXPECT_EQ(m_tally.m_nbVUnmatched, 0);
    EXPECT_EQ(m_tally.m_nbNotProcessed, 1);
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{"Step"});
}

// Both ways to have no channel: the id reserved for none, and an ordinary id that this project,
// with its two channels, does not hold.
INSTANTIATE_TEST_SUITE_P(Ids, MissingVoltageChannelTest,
                         testing::Values(MissingChannelCase{"AllOnes", s_all_ones},
                                         MissingChannelCase{"NotInTheProject", 987654}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three results are stored for the same pair and differ only in vp. Each gets its own block and
// counts as a result, but the progress moves once, because its steps count pairs and not results.
TEST_F(ProcessCallbackTest, SkippedPairWritesEachStoredResultAndStepsOnce) {
    for (const double vp : {1.0, 2.0, 3.0}) {
        m_project.file()->addResult(result({.vp = vp}));
    }
    m_callback.skippedVChannel(m_iChannel, m_vChannel);
    std::vector<double> resistivities;
    const std::string head = s_indent + s_indent + "Rho : ";
    for (const auto& [severity, text] : drainLogged()) {
        // Picks the head of each resistivity line out of the three blocks. std::stod reads the
        // number and stops at the blank before the unit.
        if (text.starts_with(head)) {
            resistivities.push_back(std::stod(text.substr(head.size())));
        }
    }
    // The resistivities grow with vp: the blocks come in ascending result id.
    ASSERT_EQ(resistivities.size(), 3U);
    EXPECT_LT(resistivities[0], resistivities[1]);
    EXPECT_LT(resistivities[1], resistivities[2]);
    EXPECT_EQ(m_tally.m_nbResults, 3);
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{"Step"});
}

// A pair can be skipped with no result in the store. It leaves the journal and the count of
// results untouched, but its step must not be lost.
TEST_F(ProcessCallbackTest, SkippedPairWithoutStoredResultOnlySteps) {
    m_callback.skippedVChannel(m_iChannel, m_vChannel);
    EXPECT_TRUE(drainLogged().empty());
    EXPECT_EQ(m_tally.m_nbResults, 0);
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{"Step"});
}

// A shift is reported in two lines of success severity, the second one indented. The side comes
// from the flag, the start index 2 is written as n°3, and the negative shift keeps its sign.
TEST_F(ProcessCallbackTest, ShiftedStartIsOneSuccessLineAndItsShift) {
    // The series matches what the fixture declared for this start: 1000 samples, and channel index
    // 1 as the only channel.
    m_project.file()->writeSeries(m_vStatus, {.pps = std::vector<bool>(1000, false),
                                              .channels = {1},
                                              .samples = {{1, std::vector<double>(1000, 0.0)}},
                                              .overloads = {{1, std::vector<bool>(1000, false)}}});
    m_callback.offsettingStartTime(m_project.file()->getProjectStatus(m_vStatus), true, -7);
    const std::vector<Logged> expected = {
        {Severity::success, "Voltage file : 00000-00601 start n°3\n"},
        {Severity::success, s_indent + "Pps shifted by -7s\n"}};
    EXPECT_EQ(drainLogged(), expected);
}

struct StepsCase {
    const char* name;
    std::uint64_t steps;
    std::string range;
};

class NumberOfStepsTest : public ProcessCallbackTest,
                          public testing::WithParamInterface<StepsCase> {};

// The count is cut to 32 bits and read as a signed number. 2^32 + 5 leaves 5, and 3000000000
// becomes 3000000000 - 4294967296 = -1294967296. The range begins at 0 and has a step of 1.
TEST_P(NumberOfStepsTest, SetsTheRangeFromTheLow32Bits) {
    m_callback.numberOfSteps(GetParam().steps);
    EXPECT_EQ(m_progress.calls(), std::vector<std::string>{GetParam().range});
}

INSTANTIATE_TEST_SUITE_P(Counts, NumberOfStepsTest,
                         testing::Values(StepsCase{"Small", 12, "SetRange(0,12,1)"},
                                         StepsCase{"AboveTheSigned32BitRange", 3'000'000'000ULL,
                                                   "SetRange(0,-1294967296,1)"},
                                         StepsCase{"Above32Bits", (1ULL << 32) + 5,
                                                   "SetRange(0,5,1)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the report of a cancelled run counts from: the pairs planned and
// every pair handed back, processed, failed or already computed.
TEST_F(ProcessCallbackTest, PlannedAndHandedBackPairsAreCounted) {
    // Eight pairs are announced and two are handed back, one skipped without a stored result and
    // one failed. Both count as handled, so the difference of 6 is what a cancelled run had left.
    m_callback.numberOfSteps(8);
    m_callback.skippedVChannel(m_iChannel, m_vChannel);
    m_callback.errorVChannel(m_iChannel, m_vChannel);
    EXPECT_EQ(m_tally.m_nbPlanned, 8);
    EXPECT_EQ(m_tally.m_nbHandled, 2);
}

// The callback keeps no cancel state of its own here: the answer comes from the object it was
// given, and the accessor returns that same object and not a copy or a wrapper.
TEST_F(ProcessCallbackTest, CancelComesFromTheProgressObject) {
    testsupport::ProgressSpy cancelling(1);
    ProjectProcessorProcessCallbackCompare callback(m_project.file(), m_tally, m_session,
                                                    &cancelling);
    EXPECT_TRUE(callback.isCancelled());
    EXPECT_EQ(callback.getProgressCallback(), &cancelling);
}

// A null progress object is allowed. The calls that would set the range or make a step then do
// nothing, while the tally still counts the failed pair. The voltage id of all ones keeps this
// test free of journal lines.
TEST_F(ProcessCallbackTest, WithoutProgressObjectNothingIsCancelledOrStepped) {
    ProjectProcessorProcessCallbackCompare callback(m_project.file(), m_tally, m_session, nullptr);
    EXPECT_FALSE(callback.isCancelled());
    callback.numberOfSteps(3);
    callback.errorVChannel(m_iChannel, s_all_ones);
    EXPECT_EQ(callback.getProgressCallback(), nullptr);
    EXPECT_EQ(m_tally.m_nbNotProcessed, 1);
}

} // namespace
} // namespace callbacktests
