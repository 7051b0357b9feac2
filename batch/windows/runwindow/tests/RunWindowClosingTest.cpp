/*
 * Checks the closing rules as a plain state machine, without a window, a thread or an event loop.
 * Each case is a list of events that play() feeds to a fresh RunWindowClosing, turning the answers
 * into short words that are compared with the expected list. A separate test follows the
 * cancelling flag, which those words do not show.
 */
#include "batch/windows/runwindow/RunWindowClosing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Answer = RunWindowClosing::Answer;

// What happens to the window, in order.
enum class Event { Start, CloseAsked, RunAsksToClose, RunEnds };

// What each event answers: the answer of a close request, whether the window
// closes at the end of the run, and nothing for the others.
struct ClosingCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters, digits and underscores only.
    std::string name;
    std::vector<Event> events;
    // Shorter than events when the run asks to close, since that event adds no answer.
    std::vector<std::string> expected;
};

std::string answerText(Answer answer) {
    switch (answer) {
    case Answer::Close:
        return "close";
    case Answer::StartCancelling:
        return "cancel";
    case Answer::KeepWaiting:
        return "wait";
    }
    // Reached only by a value outside the enumeration; such an answer would show up as a mismatch
    // in the comparison.
    return "?";
}

// The answers depend on the events before them, so one object lives through the whole list and
// none is shared between cases.
std::vector<std::string> play(const std::vector<Event>& events) {
    RunWindowClosing closing;
    std::vector<std::string> answers;
    for (const Event event : events) {
        switch (event) {
        case Event::Start:
            answers.push_back(closing.runStarting() ? "started" : "not again");
            break;
        case Event::CloseAsked:
            answers.push_back(answerText(closing.closeAsked()));
            break;
        case Event::RunAsksToClose:
            // Has no return value to record; its effect shows in the answer of a later RunEnds,
            // which turns from "ended, stay" into "ended, close".
            closing.closeRequestedByRun();
            break;
        case Event::RunEnds:
            answers.push_back(closing.runEnded() ? "ended, close" : "ended, stay");
            break;
        }
    }
    return answers;
}

class RunWindowClosingTest : public testing::TestWithParam<ClosingCase> {};

TEST_P(RunWindowClosingTest, AnswersInOrder) {
    EXPECT_EQ(play(GetParam().events), GetParam().expected);
}

using E = Event;

// The cases cover a close request in each stage. In the repeated request, the first sets the
// cancelling flag and the pending close, the second answers "wait" and changes nothing, and the
// end of the run then answers "ended, close". The last case shows that a start is refused both
// during the run and after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunWindowClosingTest,
    testing::Values(ClosingCase{"BeforeTheRunClosesAtOnce", {E::CloseAsked}, {"close"}},
                    ClosingCase{"DuringTheRunCancelsAndClosesAtTheEnd",
                                {E::Start, E::CloseAsked, E::RunEnds},
                                {"started", "cancel", "ended, close"}},
                    ClosingCase{"AskedAgainWhileCancellingKeepsWaiting",
                                {E::Start, E::CloseAsked, E::CloseAsked, E::RunEnds},
                                {"started", "cancel", "wait", "ended, close"}},
                    ClosingCase{"AfterTheRunClosesAtOnce",
                                {E::Start, E::RunEnds, E::CloseAsked},
                                {"started", "ended, stay", "close"}},
                    ClosingCase{"RunsRequestClosesAtTheEnd",
                                {E::Start, E::RunAsksToClose, E::RunEnds},
                                {"started", "ended, close"}},
                    ClosingCase{"ARunStartsOnce",
                                {E::Start, E::Start, E::RunEnds, E::Start},
                                {"started", "not again", "ended, stay", "not again"}}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

TEST(RunWindowClosing, CancellingFromTheFirstCloseDuringTheRun) {
    RunWindowClosing closing;
    closing.runStarting();
    EXPECT_FALSE(closing.isCancelling());
    // Sets the pending close only. The window must not show a run that is finishing by itself as
    // cancelled.
    closing.closeRequestedByRun();
    EXPECT_FALSE(closing.isCancelling()) << "the run's own request cancels nothing";
    closing.closeAsked();
    EXPECT_TRUE(closing.isCancelling());
}

} // namespace
