#pragma once

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Hands the questions of worker threads (a message box, a file dialog) to
// the thread of a window and makes the worker wait for the answer, so that
// nothing is ever shown from a worker. Once closed (when its window closes),
// a question that has not started yet, or that is asked later, is answered
// as cancelled, without a value: a worker never waits for a window that will
// not answer. A question that has started is waited for to its end, so it
// may use what the worker holds. Asked on the window's thread, a question
// runs at once.
class InterfaceThreadHandOff {
public:
    // Questions run on the thread of the context object, which must outlive
    // the hand-off or close it first.
    explicit InterfaceThreadHandOff(QObject& context);
    ~InterfaceThreadHandOff();
    InterfaceThreadHandOff(const InterfaceThreadHandOff&) = delete;
    InterfaceThreadHandOff& operator=(const InterfaceThreadHandOff&) = delete;

    // The question's answer, or no value when the hand-off is closed before
    // the question started.
    template <class Answer> std::optional<Answer> ask(std::function<Answer()> question) {
        auto answer = std::make_shared<std::optional<Answer>>();
        const bool answered =
            run([answer, question = std::move(question)] { *answer = question(); });
        return answered ? *answer : std::nullopt;
    }

    // Answers every waiting question that has not started, and every later
    // one, as cancelled.
    void close();
    // Takes questions again (a window shown anew).
    void open();

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
    };
    struct Question {
        bool started = false;
        bool done = false;
    };

    // Runs the question on the context's thread and waits; false when it was
    // cancelled before it started.
    bool run(std::function<void()> question);

    QObject& m_context;
    std::shared_ptr<Shared> m_shared;
};
