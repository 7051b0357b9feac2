/*
 * Serves canned HTTP responses from one background thread that accepts a connection, answers it
 * and closes it before taking the next. The test thread and the server thread share the response
 * and the path list, both guarded by m_lock. A pipe carries the stop signal from the destructor
 * into the poll of the accept loop.
 */
#include "platform/os/tests/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer() {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot start the loopback HTTP server");
    }
    m_port = ntohs(address.sin_port);
    // Set before the thread starts, so a request that comes before the first respond() gets this
    // 404.
    respond(404, "text/plain", "not found");
    m_thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 0;
    // The byte makes poll in run() return. The join must come before the closes, because the
    // thread still uses these descriptors.
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
    m_thread.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

std::string LoopbackHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LoopbackHttpServer::respond(int status, const std::string& contentType, const std::string& body) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_response = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Type: " + contentType +
                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::vector<std::string> LoopbackHttpServer::requestedPaths() const {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_paths;
}

void LoopbackHttpServer::run() {
    for (;;) {
        pollfd events[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // There is no timeout, so only a connection, the wake pipe or an error ends the wait. The
        // wake pipe is looked at first, so stopping wins over a waiting connection.
        if (poll(events, 2, -1) < 0 || events[1].revents != 0) {
            return;
        }
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            close(connection);
        }
    }
}

void LoopbackHttpServer::answer(int connection) {
    std::string request;
    char chunk[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0) {
            return;
        }
        request.append(chunk, static_cast<std::size_t>(got));
    }
    // For "GET /x HTTP/1.1" the blanks are at 3 and 6, so two characters from position 4 are
    // recorded: "/x".
    const std::size_t pathStart = request.find(' ');
    const std::size_t pathEnd = request.find(' ', pathStart + 1);
    std::string response;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (pathStart != std::string::npos && pathEnd != std::string::npos) {
            m_paths.push_back(request.substr(pathStart + 1, pathEnd - pathStart - 1));
        }
        // Copied under the lock, so that a slow client does not block respond() while the bytes go
        // out.
        response = m_response;
    }
    std::size_t sent = 0;
    while (sent < response.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // test process.
        const ssize_t count = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(count);
    }
}
