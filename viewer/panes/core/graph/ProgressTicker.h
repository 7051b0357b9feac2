#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class ProgressWindow;

// Steps bar 0 of a progress window every 20 ms from a thread of its own, to
// show that a worker of unknown length is alive, until the window is
// cancelled or the ticker is destroyed; the destructor joins the thread, so
// the window gets no step after it.
class ProgressTicker {
public:
    explicit ProgressTicker(ProgressWindow& window);
    ~ProgressTicker();
    ProgressTicker(const ProgressTicker&) = delete;
    ProgressTicker& operator=(const ProgressTicker&) = delete;

private:
    void tick();
    // Waits one period; false once the ticker is done.
    bool waitPeriod();

    ProgressWindow& m_window;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};
