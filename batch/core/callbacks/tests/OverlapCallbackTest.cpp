/*
 * Checks what the overlap callback does with starts that have no partner and with spans in which
 * several transmitters inject. The fixture joins a small project, a tally, a session and a prompt
 * with a prepared answer. Each test adds its starts, calls the callback as the pipeline would,
 * then compares the journal with the exact lines expected and looks at the counters or at
 * abandoned(). Draining the journal also empties it, so a test reads it once.
 */
#include "batch/core/UserPrompt.h"
#include "batch/core/callbacks/ProjectProcessorOverlapCallbackCompare.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/callbacks/tests/CallbackTestProject.h"
#include "batch/core/startup/BatchSession.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace callbacktests {
namespace {

using Severity = Journal::Severity;

// Answers every Yes/No question with `answer` and records the questions.
class RecordingPrompt : public UserPrompt {
public:
    explicit RecordingPrompt(bool answer) : m_answer(answer) {}

    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        return m_answer;
    }
    // Messages go into the same list as questions, so an unexpected message makes the comparison
    // of the questions fail too.
    void showMessage(const std::string& text) override { questions.push_back(text); }
    std::string chooseExistingFile(const FileChoice&) override { return {}; }

    std::vector<std::string> questions;

private:
    bool m_answer;
};

class OverlapCallbackTest : public testing::Test {
protected:
    // The journal is one instance for the whole program. Messages left by an earlier test, or
    // queued while the project was created, would otherwise show up among the expected lines.
    OverlapCallbackTest() { drainLogged(); }

    ProjectProcessorOverlapCallbackCompare callback() {
        return ProjectProcessorOverlapCallbackCompare(m_tally, m_project.file(), m_session,
                                                      m_prompt);
    }

    CallbackProject m_project;
    RunTally m_tally;
    BatchSession m_session;
    RecordingPrompt m_prompt{true};
};

// The indices 2 and 0 are written as n°3 and n°1, and the times are 20 s and 40 s after 22:13:20.
// Each unmatched start counts for its own side and also as not processed, which gives 2 + 1 = 3.
TEST_F(OverlapCallbackTest, StartsWithoutPartnerGiveOneWarningEachAndAreCounted) {
    const auto [iStatus, iChannel] = m_project.addStart(false, 0, 0, 0);
    const auto [vFirst, vChannel1] = m_project.addStart(true, 2, 20, 1);
    const auto [vSecond, vChannel2] = m_project.addStart(true, 0, 40, 1);
    auto overlap = callback();
    overlap.noOverlap(true, vFirst);
    overlap.noOverlap(true, vSecond);
    overlap.noOverlap(false, iStatus);

    const std::vector<Logged> expected = {
        {Severity::warning, "Voltage data of start 2023-11-14 22:13:40.000 (n°3) in file "
                            "00000-00601 does not match with any current data\n"},
        {Severity::warning, "Voltage data of start 2023-11-14 22:14:00.000 (n°1) in file "
                            "00000-00601 does not match with any current data\n"},
        {Severity::warning, "Current data of start 2023-11-14 22:13:20.000 (n°1) in file "
                            "00000-00501 does not match with any voltage data\n"}};
    EXPECT_EQ(drainLogged(), expected);
    EXPECT_EQ(m_tally.m_nbVUnmatched, 2);
    EXPECT_EQ(m_tally.m_nbIUnmatched, 1);
    EXPECT_EQ(m_tally.m_nbNotProcessed, 3);
}

// Both starts begin at the same instant, so the times differ only through the offsets: 19800 s is
// 5 h 30 min, which carries the date to the next day, and -13500 s is -3 h 45 min.
TEST_F(OverlapCallbackTest, WarningShowsTheStartOnItsOwnClock) {
    const auto [iStatus, iChannel] = m_project.addStart(false, 0, 0, 0, -13'500);
    const auto [vStatus, vChannel] = m_project.addStart(true, 0, 0, 1, 19'800);
    auto overlap = callback();
    overlap.noOverlap(true, vStatus);
    overlap.noOverlap(false, iStatus);

    // 2023-11-14 22:13:20 UTC at +5:30 and at -3:45.
    const std::vector<Logged> expected = {
        {Severity::warning, "Voltage data of start 2023-11-15 03:43:20.000 (n°1) in file "
                            "00000-00601 does not match with any current data\n"},
        {Severity::warning, "Current data of start 2023-11-14 18:28:20.000 (n°1) in file "
                            "00000-00501 does not match with any voltage data\n"}};
    EXPECT_EQ(drainLogged(), expected);
}

// With no current start in the project, a voltage start cannot be expected to have a partner, so
// it gives neither a warning nor a count.
TEST_F(OverlapCallbackTest, VoltageOnlyProjectReportsNoMissingPartner) {
    const auto [vStatus, vChannel] = m_project.addStart(true, 0, 0, 1);
    auto overlap = callback();
    overlap.noOverlap(true, vStatus);
    EXPECT_TRUE(drainLogged().empty());
    EXPECT_EQ(m_tally.m_nbVUnmatched, 0);
    EXPECT_EQ(m_tally.m_nbNotProcessed, 0);
}

struct MultiTxCase {
    const char* name;
    bool answer;
    // The state expected of abandoned() after the answer: true for No, false for Yes.
    bool abandoned;
};

class MultiTxTest : public OverlapCallbackTest, public testing::WithParamInterface<MultiTxCase> {};

TEST_P(MultiTxTest, AsksOnceAndLogsEverySpan) {
    // The answer has to be in place before the first span is reported, since that is when the
    // question is asked.
    m_prompt = RecordingPrompt(GetParam().answer);
    m_project.addStart(false, 0, 0, 0);
    auto overlap = callback();
    // Three spans of 5 s, which begin 10 s apart.
    for (std::int64_t span = 0; span < 3; ++span) {
        overlap.multiTx({}, {HighPrecisionTime(s_epoch + 10 * span, 0),
                             HighPrecisionTime(s_epoch + 10 * span + 5, 0)});
    }
    // Three spans give one question but three warnings. The spans after the first are still logged
    // when the answer was No, so the journal is the same for both answers.
    EXPECT_EQ(m_prompt.questions,
              std::vector<std::string>{"Multi-Tx injection have been detected. Do you want to "
                                       "start the processing?"});
    const std::vector<Logged> expected = {
        {Severity::warning,
         "detected Multi TX between: 2023-11-14 22:13:20 and 2023-11-14 22:13:25\n"},
        {Severity::warning,
         "detected Multi TX between: 2023-11-14 22:13:30 and 2023-11-14 22:13:35\n"},
        {Severity::warning,
         "detected Multi TX between: 2023-11-14 22:13:40 and 2023-11-14 22:13:45\n"}};
    EXPECT_EQ(drainLogged(), expected);
    EXPECT_EQ(overlap.abandoned(), GetParam().abandoned);
}

INSTANTIATE_TEST_SUITE_P(Answers, MultiTxTest,
                         testing::Values(MultiTxCase{"No", false, true},
                                         MultiTxCase{"Yes", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace callbacktests
