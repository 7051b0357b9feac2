/*
 * Checks that a split run on a worker thread shows its messages and view updates from the window's
 * own thread only. The runner starts a real thread for each long operation and notes its id, while
 * the ports note the thread of each message and hint; the test compares both with its own thread.
 * It runs once for a split that succeeds and once for one that fails, since the two end
 * differently.
 */
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/windows/split/SplitRowTableModel.h"
#include "viewer/document/windows/split/tests/SplitFrmFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace splitfrmtests;
using splitwindowtests::seconds;
using splitwindowtests::startTime;

// Runs each worker on a thread of its own and waits for it, as the progress
// window does.
class ThreadedProgressRunner : public ProgressRunner {
public:
    // Joining before the return lets the lambda capture the locals by reference and lets
    // finishCode be read without a lock. A worker that sets no finish code counts as cancelled.
    int run(const ProgressRequest& request, const Worker& worker) override {
        RecordedProgressWindow window(request.barCount, std::nullopt);
        std::thread thread([&] {
            workerThreads.push_back(std::this_thread::get_id());
            worker(window);
        });
        thread.join();
        return window.finishCode.value_or(ProgressWindow::cancelledResult);
    }

    std::vector<std::thread::id> workerThreads;
};

// Keeps the thread of every message and every hint.
class ThreadRecordingPorts : public ScriptedPrompt, public HintSink {
public:
    // The id is noted before the scripted prompt records the text, so messages() and threads both
    // grow with each message.
    void showMessage(const std::string& text, MessageIcon icon) override {
        threads.push_back(std::this_thread::get_id());
        ScriptedPrompt::showMessage(text, icon);
    }
    void UpdateAllViews(std::int64_t) override { threads.push_back(std::this_thread::get_id()); }

    std::vector<std::thread::id> threads;
};

// The window over a document whose long operations run on a worker thread.
class SplitFrmThreadTest : public SplitFrmTest, public testing::WithParamInterface<bool> {
protected:
    // Replaces the document with one made over the threaded context, so its long operations go
    // through m_runner. The survey is opened and the channels are picked only afterwards, because
    // they belong to the new document.
    SplitFrmThreadTest() {
        document = std::make_unique<COmbrel2Doc>(m_threadContext);
        document->setViews(&m_ports);
        openSurvey(false, 1);
        selectPair(*channelsOfStart(Channel_Data_t::I, 0).begin(),
                   *channelsOfStart(Channel_Data_t::V, 0).begin());
    }
    // The document goes before the ports it was made over.
    ~SplitFrmThreadTest() override { document.reset(); }

    ThreadRecordingPorts m_ports;
    ThreadedProgressRunner m_runner;
    // Declared after the ports and the runner, which it refers to, so both exist when it is built.
    DocumentContext m_threadContext{context.app, context.frame,    m_ports,
                                    m_runner,    context.programs, context.dialogs};
};

TEST_P(SplitFrmThreadTest, NothingIsShownFromTheWorkerThread) {
    const bool fails = GetParam();
    open(false);
    frm().findChild<QPushButton*>("add")->click();
    SplitStartListCtrl& grid = frm().splitGrid();
    QString typed;
    typeIntoCell(grid, grid.table().index(0, 2), "20", typed);
    // The start is erased only after the window is open and the row is edited, so the failure
    // appears in the split itself and not earlier.
    if (fails)
        project().eraseByStart(startOf(Channel_Data_t::V, 0));

    press("split");

    // The split, then the check of the overlap.
    ASSERT_FALSE(m_runner.workerThreads.empty());
    for (const std::thread::id thread : m_runner.workerThreads)
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(m_ports.messages().size(), fails ? 1u : 0u);
    // Without at least one recorded call the loop below would pass without checking anything.
    EXPECT_FALSE(m_ports.threads.empty());
    for (const std::thread::id thread : m_ports.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    // A failed split leaves the window open; a successful one closes it.
    EXPECT_EQ(frm().isVisible(), fails);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SplitFrmThreadTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Fails" : "Splits"; });

} // namespace
