#include "viewer/panes/core/chartdata/SpectrumWorker.h"

#include "commonkit/tests/JournalCapture.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The test's thread stands for the window's thread: the worker's tasks
// queue up here and run when the test takes them.

namespace {

// The tasks the worker posts, taken by the test's thread.
class TaskQueue {
public:
    void post(std::function<void()> task) {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_posted.notify_one();
    }

    // Waits for `count` tasks and runs them in order; false when they do
    // not come (a hang guard, not a measure).
    bool runTasks(std::size_t count) {
        std::unique_lock lock(m_mutex);
        if (!m_posted.wait_for(lock, std::chrono::minutes(1),
                               [&] { return m_tasks.size() >= count; }))
            return false;
        std::deque<std::function<void()>> tasks = std::move(m_tasks);
        m_tasks.clear();
        lock.unlock();
        for (const std::function<void()>& task : tasks)
            task();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

CurvePoints pointsAt(double x) {
    return {{x}, {2.0 * x}};
}

struct Shown {
    std::vector<double> x;
    std::thread::id thread;
};

class SpectrumWorkerTest : public testing::Test {
protected:
    SpectrumWorkerTest() { drainJournal(); }
    ~SpectrumWorkerTest() override { releaseBlocked(); }

    // Requests the points at 1, computed once releaseBlocked is called, and
    // returns when the worker has begun.
    void requestBlocked() {
        worker.request([this] {
            m_running.set_value();
            m_go.wait();
            return pointsAt(1.0);
        });
        m_running.get_future().wait();
    }
    void releaseBlocked() {
        if (!m_released)
            m_release.set_value();
        m_released = true;
    }

    TaskQueue queue;
    std::vector<Shown> shown;
    std::promise<void> m_running;
    std::promise<void> m_release;
    std::shared_future<void> m_go = m_release.get_future().share();
    bool m_released = false;
    // Last: its thread is joined before anything it uses goes.
    SpectrumWorker worker{[this](std::function<void()> task) { queue.post(std::move(task)); },
                          [this](const CurvePoints& points) {
                              shown.push_back({points.x, std::this_thread::get_id()});
                          }};
};

TEST_F(SpectrumWorkerTest, ComputesOffTheWindowThreadAndShowsOnIt) {
    std::thread::id computedOn;
    worker.request([&computedOn] {
        computedOn = std::this_thread::get_id();
        return pointsAt(3.0);
    });
    EXPECT_TRUE(worker.isPending());
    ASSERT_TRUE(queue.runTasks(1));
    EXPECT_NE(computedOn, std::this_thread::get_id());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].x, std::vector<double>{3.0});
    EXPECT_EQ(shown[0].thread, std::this_thread::get_id());
    EXPECT_FALSE(worker.isPending());
}

// Requests made while the first one runs: only the last is computed after
// it, and only the last is shown.
struct SupersedeCase {
    std::string name;
    int laterRequests;
};

class SpectrumSupersedeTest : public SpectrumWorkerTest,
                              public testing::WithParamInterface<SupersedeCase> {};

TEST_P(SpectrumSupersedeTest, OnlyTheLatestRequestIsShown) {
    requestBlocked();
    std::vector<int> computed;
    std::mutex computedMutex;
    for (int later = 1; later <= GetParam().laterRequests; ++later) {
        worker.request([later, &computed, &computedMutex] {
            const std::lock_guard lock(computedMutex);
            computed.push_back(later);
            return pointsAt(1.0 + later);
        });
    }
    releaseBlocked();
    ASSERT_TRUE(queue.runTasks(GetParam().laterRequests == 0 ? 1 : 2));
    const int last = GetParam().laterRequests;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].x, std::vector<double>{1.0 + last});
    const std::lock_guard lock(computedMutex);
    EXPECT_EQ(computed, last == 0 ? std::vector<int>{} : std::vector<int>{last});
}

INSTANTIATE_TEST_SUITE_P(Requests, SpectrumSupersedeTest,
                         testing::Values(SupersedeCase{"NoneAfter", 0},
                                         SupersedeCase{"OneAfter", 1},
                                         SupersedeCase{"ThreeAfter", 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpectrumWorkerTest, ACancelledRequestShowsNothing) {
    requestBlocked();
    worker.cancel();
    EXPECT_FALSE(worker.isPending());
    releaseBlocked();
    ASSERT_TRUE(queue.runTasks(1));
    EXPECT_TRUE(shown.empty());
}

TEST_F(SpectrumWorkerTest, AFailedComputationIsLoggedOnTheWindowThreadAndShowsNothing) {
    worker.request([]() -> CurvePoints { throw std::length_error("no samples"); });
    ASSERT_TRUE(queue.runTasks(1));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(worker.isPending());
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "SpectrumWorker : no samples\n");
}

} // namespace
