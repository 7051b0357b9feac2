/*
 * Runs computations on one worker thread and posts each outcome back as a task, which shows it
 * only if its ticket is still the latest. Both request and cancel raise m_latest, so an outdated
 * outcome is recognised on delivery. The mutex guards just the one-place queue m_next and
 * m_stopping.
 */
#include "viewer/panes/core/chartdata/SpectrumWorker.h"

#include "journal/Journal.h"

#include <exception>
#include <string>

// m_thread is declared last, so run starts with the mutex, condition and queue already built.
SpectrumWorker::SpectrumWorker(Post post, Show show)
    : m_post(std::move(post)), m_show(std::move(show)), m_thread([this] { run(); }) {}

SpectrumWorker::~SpectrumWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SpectrumWorker::request(Computation computation) {
    const std::uint64_t ticket = ++m_latest;
    m_pending = true;
    {
        const std::lock_guard lock(m_mutex);
        m_next.emplace(ticket, std::move(computation));
    }
    m_wake.notify_one();
}

void SpectrumWorker::cancel() {
    ++m_latest;
    m_pending = false;
    const std::lock_guard lock(m_mutex);
    m_next.reset();
}

void SpectrumWorker::run() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || m_next.has_value(); });
        if (m_stopping)
            return;
        const std::uint64_t ticket = m_next->first;
        const Computation computation = std::move(m_next->second);
        m_next.reset();
        // Released before computing, so that request and cancel do not block meanwhile.
        lock.unlock();
        CurvePoints points;
        std::optional<std::string> failure;
        try {
            points = computation();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        m_post([this, ticket, points = std::move(points), failure = std::move(failure)] {
            deliver(ticket, points, failure);
        });
    }
}

void SpectrumWorker::deliver(std::uint64_t ticket, const CurvePoints& points,
                             const std::optional<std::string>& failure) {
    // If ticket 1 finishes after request 2, it returns here and m_pending stays true for 2.
    if (ticket != m_latest)
        return;
    m_pending = false;
    if (failure) {
        Journal::error() << "SpectrumWorker : " << *failure << std::endl;
        return;
    }
    m_show(points);
}
