#pragma once

#include "platform/exceptions/MessageException.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

// The stream a log statement writes to. It holds its severity's lock from its
// construction to the end of the statement and never flushes by itself.
class MTostream : public std::ostream {
public:
    MTostream(std::ostream& target, std::recursive_mutex& lock);
    MTostream(const MTostream&) = delete;
    MTostream& operator=(const MTostream&) = delete;
    ~MTostream() override;

private:
    std::recursive_mutex* m_lock;
};

// The process-wide logger: eight severity streams feeding one in-memory
// queue of time-stamped messages, drained by the programs' log panes.
// std::cout and std::clog are redirected to info, std::cerr to error; text
// written there becomes a message of its own at its flush, also inside a
// statement, and never waits for a severity lock.
class Journal {
public:
    enum class Severity : std::int32_t {
        success = 0,
        info = 1,
        warning = 2,
        debug = 3,
        error = 4,
        event = 5,
        timer = 6,
        file = 7,
    };
    static constexpr std::size_t s_severity_count = 8;

    using Clock = std::chrono::system_clock;
    using Message = std::pair<Clock::time_point, std::pair<Severity, std::string>>;
    using Queue = std::multimap<Clock::time_point, std::pair<Severity, std::string>>;

    // Queues everything written to its severity at each flush.
    class LoggerBuffer : public std::stringbuf {
    public:
        LoggerBuffer(Severity severity, Journal* journal, std::mutex* queueLock);
        ~LoggerBuffer() override;

    protected:
        int sync() override;

    private:
        Severity m_severity;
        Journal* m_journal;
        std::mutex* m_queue_lock;
    };

    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    static Journal* getInstance();

    static MTostream success();
    static MTostream info();
    static MTostream warning();
    static MTostream debug();
    static MTostream error();
    static MTostream event();
    static MTostream timer();
    static MTostream file();

    static std::string to_string(Severity severity);
    // Throws std::runtime_error "<text> not valid Severity".
    static Severity string_to_severity(const std::string& text);

    bool has_log() const;
    // Removes the earliest message. Throws std::out_of_range on an empty queue.
    Message pop_log();

private:
    class RedirectBuffer;

    Journal();
    MTostream stream(Severity severity);
    // Queues one message under the queue lock.
    void queueMessage(Severity severity, std::string text);
    // Queues one message stamped now; the caller holds the queue lock.
    void insertMessage(Severity severity, std::string text);

    Queue m_queue;
    mutable std::mutex m_queue_lock;
    std::array<std::unique_ptr<LoggerBuffer>, s_severity_count> m_buffers;
    std::array<std::unique_ptr<std::ostream>, s_severity_count> m_streams;
    std::array<std::recursive_mutex, s_severity_count> m_severity_locks;
    std::unique_ptr<RedirectBuffer> m_stdout_redirect;
    std::unique_ptr<RedirectBuffer> m_stderr_redirect;
    std::streambuf* m_saved_cout = nullptr;
    std::streambuf* m_saved_cerr = nullptr;
    std::streambuf* m_saved_clog = nullptr;
};

// The system's exception with a message; constructing one logs the message
// on the error stream (copies do not).
class ZELVOException : public MessageException {
public:
    explicit ZELVOException(const std::string& message);
};
