#include "platform/os/WindowMessageReceiver.h"

#include "journal/Journal.h"
#include "platform/os/WindowMessageFrame.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace os {
namespace {

FileDescriptor listenAt(const std::filesystem::path& endpoint) {
    FileDescriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listener.isOpen()) {
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    }
    const sockaddr_un address = frame::makeAddress(endpoint);
    unlink(endpoint.c_str());
    if (bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.get(), 16) != 0) {
        throw std::runtime_error("cannot listen at " + endpoint.string() + ": " +
                                 std::strerror(errno));
    }
    return listener;
}

} // namespace

WindowMessageReceiver::WindowMessageReceiver(const std::string& windowClass, Handler handler)
    : m_handler(std::move(handler)) {
    checkWindowClass(windowClass);
    m_window.windowClass = windowClass;
    m_window.processId = getpid();
    m_window.endpoint =
        windowEndpointFolder() / (windowClass + "." + std::to_string(m_window.processId) + ".sock");
    m_listener = listenAt(m_window.endpoint);
    m_thread = std::thread([this] { run(); });
}

WindowMessageReceiver::~WindowMessageReceiver() {
    m_wake.closeWriteEnd();
    m_thread.join();
    unlink(m_window.endpoint.c_str());
}

void WindowMessageReceiver::run() {
    for (;;) {
        pollfd events[2] = {{m_listener.get(), POLLIN, 0}, {m_wake.readEnd(), POLLIN, 0}};
        if (poll(events, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Journal::error() << "WindowMessageReceiver : poll failed: " << std::strerror(errno)
                             << std::endl;
            return;
        }
        if (events[1].revents != 0) {
            return;
        }
        const FileDescriptor connection(accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.isOpen()) {
            serve(connection.get());
        }
    }
}

void WindowMessageReceiver::serve(int connection) {
    if (!frame::peerIsSameUser(connection)) {
        Journal::warning() << "WindowMessageReceiver : message from another user refused"
                           << std::endl;
        return;
    }
    const frame::Deadline deadline =
        frame::Deadline::clock::now() + std::chrono::seconds(s_message_seconds);
    frame::Header header{};
    std::uint32_t tag = 0;
    std::uint32_t byteCount = 0;
    if (!frame::readExactly(connection, header.data(), header.size(), deadline)) {
        return;
    }
    frame::decodeHeader(header, tag, byteCount);
    if (byteCount > s_max_message_bytes) {
        Journal::warning() << "WindowMessageReceiver : message of " << byteCount << " bytes refused"
                           << std::endl;
        return;
    }
    std::string bytes(byteCount, '\0');
    if (!frame::readExactly(connection, bytes.data(), bytes.size(), deadline)) {
        return;
    }
    try {
        m_handler(tag, bytes);
    } catch (const std::exception& failure) {
        Journal::error() << "WindowMessageReceiver : " << failure.what() << std::endl;
    }
    writeAll(connection, std::string_view(&frame::s_acknowledgement, 1));
}

} // namespace os
