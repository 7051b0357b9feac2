#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class ProgressCallback;

// Moves a progress bar while a write to disk that reports nothing runs:
// from its construction to its destruction, a thread of its own calls
// Step about every 50 ms. It never asks for a cancellation, since a flush
// cannot be cancelled.
class DiskFlushTicker {
public:
    explicit DiskFlushTicker(ProgressCallback& callback);
    DiskFlushTicker(const DiskFlushTicker&) = delete;
    DiskFlushTicker& operator=(const DiskFlushTicker&) = delete;
    ~DiskFlushTicker();

private:
    void tick(ProgressCallback& callback);

    std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_running = true;
    std::thread m_thread;
};
