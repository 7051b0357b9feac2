#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests: it answers
// every request with the response set last and records the requested paths.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    void respond(int status, const std::string& contentType, const std::string& body);
    std::vector<std::string> requestedPaths() const;

private:
    void run();
    void answer(int connection);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    mutable std::mutex m_lock;
    std::string m_response;
    std::vector<std::string> m_paths;
    std::thread m_thread;
};
