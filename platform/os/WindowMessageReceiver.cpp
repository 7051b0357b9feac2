#include "platform/os/WindowMessageReceiver.h"

#include "journal/Journal.h"
#include "platform/os/WindowMessageFrame.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace os {
namespace {

// A sender that connects and then stalls does not hold the receiver longer.
constexpr int s_read_timeout_seconds = 5;

int listenAt(const std::filesystem::path& endpoint) {
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    }
    const sockaddr_un address = frame::makeAddress(endpoint);
    unlink(endpoint.c_str());
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0) {
        const int error = errno;
        close(listener);
        throw std::runtime_error("cannot listen at " + endpoint.string() + ": " + std::strerror(error));
    }
    return listener;
}

}  // namespace

WindowMessageReceiver::WindowMessageReceiver(const std::string& windowClass, Handler handler)
    : m_handler(std::move(handler)) {
    checkWindowClass(windowClass);
    m_window.windowClass = windowClass;
    m_window.processId = getpid();
    m_window.endpoint =
        windowEndpointFolder() / (windowClass + "." + std::to_string(m_window.processId) + ".sock");
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    try {
        m_listener = listenAt(m_window.endpoint);
    } catch (...) {
        close(m_wake[0]);
        close(m_wake[1]);
        throw;
    }
    m_thread = std::thread([this] { run(); });
}

WindowMessageReceiver::~WindowMessageReceiver() {
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
    m_thread.join();
    unlink(m_window.endpoint.c_str());
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

void WindowMessageReceiver::run() {
    for (;;) {
        pollfd events[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(events, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Journal::error() << "WindowMessageReceiver : poll failed: " << std::strerror(errno) << std::endl;
            return;
        }
        if (events[1].revents != 0) {
            return;
        }
        const frame::SocketGuard connection(accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.get() >= 0) {
            serve(connection.get());
        }
    }
}

void WindowMessageReceiver::serve(int connection) {
    if (!frame::peerIsSameUser(connection)) {
        Journal::warning() << "WindowMessageReceiver : message from another user refused" << std::endl;
        return;
    }
    const timeval timeout{s_read_timeout_seconds, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    frame::Header header{};
    std::uint32_t tag = 0;
    std::uint32_t byteCount = 0;
    if (!frame::readExactly(connection, header.data(), header.size())) {
        return;
    }
    frame::decodeHeader(header, tag, byteCount);
    if (byteCount > s_max_message_bytes) {
        Journal::warning() << "WindowMessageReceiver : message of " << byteCount << " bytes refused"
                           << std::endl;
        return;
    }
    std::string bytes(byteCount, '\0');
    if (!frame::readExactly(connection, bytes.data(), bytes.size())) {
        return;
    }
    try {
        m_handler(tag, bytes);
    } catch (const std::exception& failure) {
        Journal::error() << "WindowMessageReceiver : " << failure.what() << std::endl;
    }
    frame::writeExactly(connection, &frame::s_acknowledgement, 1);
}

}  // namespace os
