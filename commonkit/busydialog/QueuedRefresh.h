#pragma once

#include <QObject>
#include <atomic>
#include <functional>

// Turns requests from any thread into calls of a refresh function on the
// thread of a context object, through queued (never blocking) invocations.
// Requests made while one is still waiting share it: the refresh reads the
// latest state when it runs. The object must live as long as its context
// (make it a member of the context): waiting calls die with the context.
class QueuedRefresh {
public:
    QueuedRefresh(QObject* context, std::function<void()> refresh);

    void request();

private:
    QObject* m_context;
    std::function<void()> m_refresh;
    std::atomic<bool> m_waiting{false};
};
