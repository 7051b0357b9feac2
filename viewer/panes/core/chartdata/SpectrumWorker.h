#pragma once

#include "viewer/panes/core/chartdata/SpectrumPoints.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

// Computes the spectra of a pane one after the other on a thread of its
// own, so that the window's thread never waits for a transform, and hands
// each result to the window's thread through `post`. A request supersedes
// the earlier ones: one that has not started is dropped, and the result of
// one already running is not shown. The window's thread alone calls
// request and cancel and runs the tasks that `post` queues; `post` must not
// run a task once the worker is destroyed (a queued call on the pane that
// owns the worker is dropped with the pane). A computation that throws
// shows nothing; its error is logged on the window's thread.
class SpectrumWorker {
public:
    using Computation = std::function<CurvePoints()>;
    // Queues a task to run on the window's thread later; called on the
    // worker's thread.
    using Post = std::function<void(std::function<void()>)>;
    using Show = std::function<void(const CurvePoints&)>;

    SpectrumWorker(Post post, Show show);
    // Waits for the computation that is running, if any.
    ~SpectrumWorker();
    SpectrumWorker(const SpectrumWorker&) = delete;
    SpectrumWorker& operator=(const SpectrumWorker&) = delete;

    void request(Computation computation);
    // No result of the requests made so far is shown.
    void cancel();
    // Whether the result of the latest request is still to be shown.
    bool isPending() const { return m_pending; }

private:
    void run();
    // On the window's thread: shows the points of the latest request, or
    // logs why they could not be computed.
    void deliver(std::uint64_t ticket, const CurvePoints& points,
                 const std::optional<std::string>& failure);

    Post m_post;
    Show m_show;
    // The window's thread only.
    std::uint64_t m_latest = 0;
    bool m_pending = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::pair<std::uint64_t, Computation>> m_next;
    bool m_stopping = false;
    std::thread m_thread;
};
