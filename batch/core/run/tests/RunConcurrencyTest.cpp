#include "batch/core/run/tests/RunSurvey.h"

#include <gtest/gtest.h>

namespace {

using namespace runtests;
using RunConcurrencyTest = RunSurveyTest;

// The window's Cancel (or its closing) while the worker and the pipeline
// run: whatever had been stored is exported, and the run ends as usual.
TEST_F(RunConcurrencyTest, CancelWhileRunningEndsTheRun) {
    generateSurvey();
    {
        BatchRun run(project(), projectPath(), plainSetup(), {m_session, m_window, m_prompt});
        run.startRun();
        run.cancel();
        run.wait();
    }
    drainJournal();
    const std::size_t stored = project()->getAllProjectResults().size();
    EXPECT_LE(stored, 4u);
    EXPECT_EQ(binxRecordCount(), stored);
    expectEnded();
}

// The destruction waits for the worker, which ends the run.
TEST_F(RunConcurrencyTest, DestructionWaitsForTheWorker) {
    generateSurvey();
    {
        BatchRun run(project(), projectPath(), plainSetup(), {m_session, m_window, m_prompt});
        run.startRun();
    }
    drainJournal();
    EXPECT_EQ(project()->getAllProjectResults().size(), 4u);
    expectEnded();
}

} // namespace
