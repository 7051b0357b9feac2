/*
 * Runs two threads against shared objects and checks that nothing is lost, torn or interleaved.
 * The first test sends results and channel errors through one callback, then compares the tally,
 * the step count and the order of the logged lines. The second works on the tally alone, with one
 * thread appending while the other also reads. Exact totals are checked only after both threads
 * are joined; reads made before that can only be held to upper bounds.
 */
#include "batch/core/callbacks/ProjectProcessorProcessCallbackCompare.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/callbacks/tests/CallbackTestResults.h"
#include "batch/core/startup/BatchSession.h"
#include "commonkit/ProgressCallback.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace callbacktests {
namespace {

constexpr int s_calls = 200;

// Counts the steps, from any thread.
class CountingProgress : public DummyProgressCallback {
public:
    void Step() override { ++steps; }
    // Atomic because both threads reach Step through the callback; a plain int could lose
    // increments.
    std::atomic<int> steps{0};
};

// The two pipeline stages at once: the output stage hands over results with
// lost PPS, another stage reports failed channels of the same pair.
TEST(CallbackTwoThreads, BlocksIssuesAndCountsStayWhole) {
    CallbackProject project;
    const std::uint64_t iChannel = project.addStart(false, 0, -10, 0).second;
    const std::uint64_t vChannel = project.addStart(true, 2, 0, 1).second;
    const auto result =
        resultOf(*project.file(), {.vpError = 0.5, .lostPps = true}, vChannel, iChannel);
    RunTally tally;
    BatchSession session;
    CountingProgress progress;
    ProjectProcessorProcessCallbackCompare callback(project.file(), tally, session, &progress);
    // Takes out whatever the setup logged, so that the later drain holds the messages of the two
    // threads.
    drainLogged();

    std::thread output([&] {
        for (int n = 0; n < s_calls; ++n) {
            callback.processedVChannel(result);
        }
    });
    std::thread failures([&] {
        for (int n = 0; n < s_calls; ++n) {
            callback.errorVChannel(iChannel, vChannel);
        }
    });
    // Both joins come before the checks, because the counters and the log are final only once the
    // threads have ended.
    output.join();
    failures.join();

    // Each of the 200 results adds two warnings, 400 in all, while each failed channel adds one
    // error.
    EXPECT_EQ(tally.warnings().size(), 2U * s_calls); // PPS lost and rho error
    EXPECT_EQ(tally.errors().size(), std::size_t{s_calls});
    EXPECT_EQ(tally.currentDeviceNames(), std::set<std::string>{"00000-00501"});
    EXPECT_EQ(tally.m_nbResults, s_calls);
    EXPECT_EQ(tally.m_nbLostPps, s_calls);
    EXPECT_EQ(tally.m_nbVUnmatched, s_calls);
    EXPECT_EQ(tally.m_nbNotProcessed, s_calls);
    // One step per callback call, from either thread: 200 + 200 = 400.
    EXPECT_EQ(progress.steps, 2 * s_calls);

    // Each heading's voltage line follows its current line, and each
    // resistivity head its tail.
    const std::vector<Logged> messages = drainLogged();
    int heads = 0;
    for (std::size_t n = 0; n < messages.size(); ++n) {
        const std::string& text = messages[n].second;
        if (text.starts_with("Current : ")) {
            // Fatal on purpose: without a following message the next line would index past the
            // end.
            ASSERT_LT(n + 1, messages.size());
            EXPECT_TRUE(messages[n + 1].second.starts_with("    Voltage : ")) << n;
        }
        if (text.ends_with(" Ohm.m")) {
            ++heads;
            ASSERT_LT(n + 1, messages.size());
            EXPECT_EQ(messages[n + 1], Logged(Journal::Severity::warning, " (error : 25%)\n")) << n;
        }
    }
    EXPECT_EQ(heads, s_calls);
}

TEST(RunTallyTwoThreads, AppendsAndCopiesAtOnce) {
    RunTally tally;
    const ChannelIssue issue(ChannelIssueKind::ppsLost, "V", 0, "", 0, "", -1, "", -1, "");
    std::thread warnings([&] {
        for (int n = 0; n < s_calls; ++n) {
            tally.addWarning(issue);
            // n % 7 yields I0 to I6, so 200 additions leave seven distinct names.
            tally.addCurrentDeviceName("I" + std::to_string(n % 7));
        }
    });
    std::thread errors([&] {
        for (int n = 0; n < s_calls; ++n) {
            tally.addError(issue);
            // The other thread may have added anything from none to all 200 warnings by now.
            EXPECT_LE(tally.warnings().size(), std::size_t{s_calls});
            EXPECT_LE(tally.currentDeviceNames().size(), 7U);
        }
    });
    warnings.join();
    errors.join();
    EXPECT_EQ(tally.warnings().size(), std::size_t{s_calls});
    EXPECT_EQ(tally.errors().size(), std::size_t{s_calls});
    EXPECT_EQ(tally.currentDeviceNames().size(), 7U);
}

} // namespace
} // namespace callbacktests
