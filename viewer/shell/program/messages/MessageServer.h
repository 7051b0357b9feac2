#pragma once

#include "platform/os/WindowMessages.h"
#include "viewer/shell/core/messages/MessageActions.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>

class MessageTarget;

namespace os {
class WindowMessageReceiver;
}

// The window class under which other programs find the running viewer.
inline constexpr const char* s_main_frame_window_class = "CMainFrmOM2";

// Receives the messages that other programs of this user send to the main
// frame's window class. Each one is read on the receiver's thread
// (decideMessageActions) and carried out on the interface thread, in the
// order of arrival. While a modal window is open (a progress window, a
// message box) the messages wait until it has closed, so that no project is
// opened under a running operation.
class MessageServer : public QObject {
    Q_OBJECT

public:
    // Throws std::runtime_error when the endpoint cannot be set up.
    explicit MessageServer(MessageTarget& target, QObject* parent = nullptr);
    ~MessageServer() override;

    const os::WindowHandle& window() const;

private:
    void receive(std::uint32_t tag, const std::string& bytes);
    void serveWaitingMessages();

    MessageTarget& m_target;
    std::deque<MessageActions> m_waiting;
    QTimer m_retry;
    // Last: it stops, and no message arrives any more, before the rest goes.
    std::unique_ptr<os::WindowMessageReceiver> m_receiver;
};
