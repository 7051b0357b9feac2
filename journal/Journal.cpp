#include "journal/Journal.h"

#include <iostream>
#include <stdexcept>

namespace {

constexpr std::array<const char*, Journal::s_severity_count> s_severity_names = {
    "success", "info", "warning", "debug", "error", "event", "timer", "file"};

std::size_t index(Journal::Severity severity) {
    return static_cast<std::size_t>(severity);
}

} // namespace

// What reaches the logger through the redirected standard streams. Those
// streams take no severity lock, and a redirected write may happen inside a
// statement of any severity on any thread, so this buffer never touches the
// severity buffers: each thread collects its text here and queues it at its
// flush as a message of its own, under the queue lock only. Writers on
// different threads never race and their messages never interleave. Text
// still pending when a thread ends is queued then.
class Journal::RedirectBuffer : public std::streambuf {
public:
    RedirectBuffer(std::size_t slot, Severity severity, Journal& journal)
        : m_slot(slot), m_severity(severity), m_journal(journal) {}

    void handOver(std::string& text) {
        if (text.empty()) {
            return;
        }
        m_journal.queueMessage(m_severity, std::move(text));
        text.clear();
    }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char ch = traits_type::to_char_type(c);
            append(&ch, 1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        append(text, static_cast<std::size_t>(count));
        return count;
    }

    int sync() override {
        if (PendingText* pending = PendingText::forThisThread()) {
            handOver(pending->text[m_slot]);
        }
        return 0;
    }

private:
    // Per-thread text not yet flushed, one slot per redirect.
    struct PendingText {
        std::array<std::string, 2> text;
        std::array<RedirectBuffer*, 2> owner{};

        static PendingText* forThisThread() {
            thread_local bool destroyed = false;
            thread_local PendingText pending(destroyed);
            return destroyed ? nullptr : &pending;
        }

        explicit PendingText(bool& destroyed) : m_destroyed(destroyed) {}
        ~PendingText() {
            for (std::size_t slot = 0; slot < text.size(); ++slot) {
                if (owner[slot] != nullptr) {
                    owner[slot]->handOver(text[slot]);
                }
            }
            m_destroyed = true;
        }

    private:
        bool& m_destroyed;
    };

    void append(const char* text, std::size_t count) {
        if (PendingText* pending = PendingText::forThisThread()) {
            pending->owner[m_slot] = this;
            pending->text[m_slot].append(text, count);
            return;
        }
        // The thread is past its thread-local storage (process exit): each
        // write is a message.
        m_journal.queueMessage(m_severity, std::string(text, count));
    }

    std::size_t m_slot;
    Severity m_severity;
    Journal& m_journal;
};

MTostream::MTostream(std::ostream& target, std::recursive_mutex& lock)
    : std::ostream(target.rdbuf()), m_lock(&lock) {
    m_lock->lock();
}

MTostream::~MTostream() {
    m_lock->unlock();
}

Journal::LoggerBuffer::LoggerBuffer(Severity severity, Journal* journal, std::mutex* queueLock)
    : m_severity(severity), m_journal(journal), m_queue_lock(queueLock) {}

Journal::LoggerBuffer::~LoggerBuffer() = default;

int Journal::LoggerBuffer::sync() {
    std::lock_guard guard(*m_queue_lock);
    m_journal->insertMessage(m_severity, std::move(*this).str());
    str(std::string());
    return 0;
}

void Journal::queueMessage(Severity severity, std::string text) {
    std::lock_guard guard(m_queue_lock);
    insertMessage(severity, std::move(text));
}

void Journal::insertMessage(Severity severity, std::string text) {
    const Clock::time_point now = Clock::now();
    // upper_bound keeps messages with equal time points in the order queued.
    m_queue.emplace_hint(m_queue.upper_bound(now), now, std::make_pair(severity, std::move(text)));
}

Journal::Journal() {
    for (std::size_t s = 0; s < s_severity_count; ++s) {
        m_buffers[s] =
            std::make_unique<LoggerBuffer>(static_cast<Severity>(s), this, &m_queue_lock);
        m_streams[s] = std::make_unique<std::ostream>(m_buffers[s].get());
    }
    m_stdout_redirect = std::make_unique<RedirectBuffer>(0, Severity::info, *this);
    m_stderr_redirect = std::make_unique<RedirectBuffer>(1, Severity::error, *this);
    m_saved_cout = std::cout.rdbuf();
    m_saved_cerr = std::cerr.rdbuf();
    m_saved_clog = std::clog.rdbuf();
    std::clog.rdbuf(m_stdout_redirect.get());
    std::cout.rdbuf(m_stdout_redirect.get());
    std::cerr.rdbuf(m_stderr_redirect.get());
}

Journal::~Journal() {
    std::clog.rdbuf(m_saved_clog);
    std::cout.rdbuf(m_saved_cout);
    std::cerr.rdbuf(m_saved_cerr);
}

Journal* Journal::getInstance() {
    // Never deleted: the standard streams stay redirected for the whole process.
    static Journal* const instance = new Journal();
    return instance;
}

MTostream Journal::stream(Severity severity) {
    return MTostream(*m_streams[index(severity)], m_severity_locks[index(severity)]);
}

MTostream Journal::success() {
    return getInstance()->stream(Severity::success);
}
MTostream Journal::info() {
    return getInstance()->stream(Severity::info);
}
MTostream Journal::warning() {
    return getInstance()->stream(Severity::warning);
}
MTostream Journal::debug() {
    return getInstance()->stream(Severity::debug);
}
MTostream Journal::error() {
    return getInstance()->stream(Severity::error);
}
MTostream Journal::event() {
    return getInstance()->stream(Severity::event);
}
MTostream Journal::timer() {
    return getInstance()->stream(Severity::timer);
}
MTostream Journal::file() {
    return getInstance()->stream(Severity::file);
}

std::string Journal::to_string(Severity severity) {
    const auto index = static_cast<std::int64_t>(severity);
    if (index < 0 || index >= static_cast<std::int64_t>(s_severity_count)) {
        return {};
    }
    return s_severity_names[static_cast<std::size_t>(index)];
}

Journal::Severity Journal::string_to_severity(const std::string& text) {
    for (std::size_t s = 0; s < s_severity_count; ++s) {
        if (text == s_severity_names[s]) {
            return static_cast<Severity>(s);
        }
    }
    throw std::runtime_error(text + " not valid Severity");
}

bool Journal::has_log() const {
    std::lock_guard guard(m_queue_lock);
    return !m_queue.empty();
}

Journal::Message Journal::pop_log() {
    std::lock_guard guard(m_queue_lock);
    if (m_queue.empty()) {
        throw std::out_of_range("the log queue is empty");
    }
    auto node = m_queue.extract(m_queue.begin());
    return {node.key(), std::move(node.mapped())};
}

ZELVOException::ZELVOException(const std::string& message) : MessageException(message) {
    Journal::error() << message << std::endl;
}
