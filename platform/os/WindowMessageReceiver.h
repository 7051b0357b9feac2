#pragma once

#include "platform/os/FileDescriptor.h"
#include "platform/os/Pipe.h"
#include "platform/os/WindowMessages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace os {

// Receives the copy-data messages sent to one window class of this process.
// The handler runs on the receiver's own thread, one message at a time; the
// sender is released when it returns. Connections from other users and
// messages larger than s_max_message_bytes are refused unread, and a message
// that has not fully arrived s_message_seconds after its connection was taken
// is dropped, so that a slow or stalled sender cannot hold the receiver.
class WindowMessageReceiver {
public:
    static constexpr int s_message_seconds = 5;

    using Handler = std::function<void(std::uint32_t tag, const std::string& bytes)>;

    // Throws std::invalid_argument for a bad class, std::runtime_error when
    // the endpoint cannot be set up.
    WindowMessageReceiver(const std::string& windowClass, Handler handler);
    WindowMessageReceiver(const WindowMessageReceiver&) = delete;
    WindowMessageReceiver& operator=(const WindowMessageReceiver&) = delete;
    ~WindowMessageReceiver();

    const WindowHandle& window() const { return m_window; }

private:
    void run();
    void serve(int connection);

    WindowHandle m_window;
    Handler m_handler;
    FileDescriptor m_listener;
    Pipe m_wake; // its write end is closed to stop the thread
    std::thread m_thread;
};

} // namespace os
