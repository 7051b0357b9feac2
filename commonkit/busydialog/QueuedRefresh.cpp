#include "commonkit/busydialog/QueuedRefresh.h"

#include <utility>

QueuedRefresh::QueuedRefresh(QObject* context, std::function<void()> refresh)
    : m_context(context), m_refresh(std::move(refresh)) {}

void QueuedRefresh::request() {
    if (m_waiting.exchange(true)) {
        return;
    }
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            // Cleared before the refresh reads the state, so that a change
            // made while it reads asks for one more refresh.
            m_waiting = false;
            m_refresh();
        },
        Qt::QueuedConnection);
}
