/*
 * Runs a question on the context object's thread while the asking worker blocks on a condition
 * variable. run() posts a lambda that marks the question started, runs it and marks it done;
 * close() raises a flag under the same mutex and wakes the waiters. Both sides hold the shared
 * state by shared_ptr, so a lambda delivered late still has a mutex to lock.
 */
#include "commonkit/busydialog/InterfaceThreadHandOff.h"

#include <QThread>

InterfaceThreadHandOff::InterfaceThreadHandOff(QObject& context)
    : m_context(context), m_shared(std::make_shared<Shared>()) {}

InterfaceThreadHandOff::~InterfaceThreadHandOff() {
    close();
}

void InterfaceThreadHandOff::close() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->closed = true;
    }
    m_shared->changed.notify_all();
}

void InterfaceThreadHandOff::open() {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->closed = false;
}

bool InterfaceThreadHandOff::run(std::function<void()> question) {
    const std::shared_ptr<Shared> shared = m_shared;
    if (QThread::currentThread() == m_context.thread()) {
        if (const std::lock_guard lock(shared->mutex); shared->closed) {
            return false;
        }
        question();
        return true;
    }
    const auto state = std::make_shared<Question>();
    QMetaObject::invokeMethod(
        &m_context,
        [shared, state, question = std::move(question)] {
            {
                const std::lock_guard lock(shared->mutex);
                if (shared->closed) {
                    return;
                }
                // Set under the mutex: close() either comes first and cancels the question, or
                // finds it started and leaves the worker waiting for done.
                state->started = true;
            }
            // Called without the lock, so a question may itself call close() without deadlocking.
            question();
            {
                const std::lock_guard lock(shared->mutex);
                state->done = true;
            }
            shared->changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(shared->mutex);
    shared->changed.wait(lock, [&] { return state->done || (shared->closed && !state->started); });
    return state->done;
}
