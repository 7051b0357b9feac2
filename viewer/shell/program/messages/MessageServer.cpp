/*
 * Moves messages from the receiver's thread to the interface thread and performs them there one by
 * one. receive() decides what a message asks for and posts the result; the posted call appends it
 * to m_waiting and starts serving. While a modal window is open, a single-shot timer tries again
 * after 250 ms. The queue is touched only by code on the interface thread, so it needs no lock.
 */
#include "viewer/shell/program/messages/MessageServer.h"

#include "journal/Journal.h"
#include "platform/os/WindowMessageReceiver.h"
#include "viewer/shell/program/messages/PerformMessageActions.h"

#include <QApplication>
#include <exception>

namespace {

// How often messages that wait for a modal window look again.
constexpr int s_retry_milliseconds = 250;

} // namespace

MessageServer::MessageServer(MessageTarget& target, QObject* parent)
    : QObject(parent), m_target(target) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(s_retry_milliseconds);
    connect(&m_retry, &QTimer::timeout, this, &MessageServer::serveWaitingMessages);
    // Created last, because a message can arrive as soon as the receiver exists.
    m_receiver = std::make_unique<os::WindowMessageReceiver>(
        s_main_frame_window_class,
        [this](std::uint32_t tag, const std::string& bytes) { receive(tag, bytes); });
}

MessageServer::~MessageServer() = default;

const os::WindowHandle& MessageServer::window() const {
    return m_receiver->window();
}

// On the receiver's thread: the sender is released once the message is
// queued for the interface thread.
void MessageServer::receive(std::uint32_t tag, const std::string& bytes) {
    std::optional<MessageActions> actions = decideMessageActions(tag, bytes);
    if (!actions) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, queued = std::move(*actions)] {
            m_waiting.push_back(queued);
            serveWaitingMessages();
        },
        Qt::QueuedConnection);
}

void MessageServer::serveWaitingMessages() {
    while (!m_waiting.empty()) {
        if (QApplication::activeModalWidget() != nullptr) {
            m_retry.start();
            return;
        }
        // Taken off the queue before it is performed: if performing it runs a nested event loop, a
        // second call of this method must not find the same message.
        const MessageActions actions = std::move(m_waiting.front());
        m_waiting.pop_front();
        try {
            performMessageActions(actions, m_target);
        } catch (const std::exception& error) {
            Journal::error() << "CMainFrame::WindowProc : " << error.what() << std::endl;
        }
    }
}
