/*
 * Runs a worker to its end on the calling thread and records what it does to its progress window.
 * The runner creates a window for each run and hands it to the worker, whose position changes and
 * steps count towards an optional automatic cancel. The window only raises a flag; the worker has
 * to ask IsCancelled and stop by itself.
 */
#include "testsupport/viewer/SynchronousProgressRunner.h"

#include <exception>
#include <stdexcept>

RecordedProgressWindow::RecordedProgressWindow(unsigned int barCount,
                                               std::optional<int> cancelAfterMoves)
    : bars(barCount), m_movesLeft(cancelAfterMoves) {
    // A limit of zero or less cancels before the first move; without a limit only cancel() does.
    m_cancelled = m_movesLeft && *m_movesLeft <= 0;
}

void RecordedProgressWindow::SetText(const std::string& text) {
    texts.push_back(text);
}

bool RecordedProgressWindow::IsCancelled() const {
    return m_cancelled;
}

void RecordedProgressWindow::OnFinish(int code) {
    finishCode = code;
}

void RecordedProgressWindow::SetRange(unsigned int bar, int min, int max, int step) {
    Bar& state = at(bar);
    state.min = min;
    state.max = max;
    state.step = step;
}

// Returns the position before the change, as StepIt does, and stores the new one without holding
// it to the range.
int RecordedProgressWindow::SetPos(unsigned int bar, int position) {
    Bar& state = at(bar);
    const int previous = state.pos;
    state.pos = position;
    countMove();
    return previous;
}

int RecordedProgressWindow::StepIt(unsigned int bar) {
    Bar& state = at(bar);
    const int previous = state.pos;
    state.pos += state.step;
    countMove();
    return previous;
}

void RecordedProgressWindow::SetMarquee(unsigned int bar, bool on) {
    at(bar).marquee = on;
}

void RecordedProgressWindow::SetBarText(unsigned int bar, const std::string& text) {
    Bar& state = at(bar);
    state.text = text;
    state.texts.push_back(text);
}

std::string RecordedProgressWindow::getBarText(unsigned int bar) const {
    return at(bar).text;
}

int RecordedProgressWindow::getMax(unsigned int bar) const {
    return at(bar).max;
}

int RecordedProgressWindow::getMin(unsigned int bar) const {
    return at(bar).min;
}

int RecordedProgressWindow::getPos(unsigned int bar) const {
    return at(bar).pos;
}

int RecordedProgressWindow::getStep(unsigned int bar) const {
    return at(bar).step;
}

// A bar number outside the window throws; inside a worker that does not catch it, run records the
// text as an escaped error.
RecordedProgressWindow::Bar& RecordedProgressWindow::at(unsigned int bar) {
    if (bar >= bars.size()) {
        throw std::out_of_range("no progress bar " + std::to_string(bar));
    }
    return bars[bar];
}

const RecordedProgressWindow::Bar& RecordedProgressWindow::at(unsigned int bar) const {
    if (bar >= bars.size()) {
        throw std::out_of_range("no progress bar " + std::to_string(bar));
    }
    return bars[bar];
}

// With a limit of 3, the third move brings the count to 0 and sets the flag. Later moves count on
// below zero and the flag stays set.
void RecordedProgressWindow::countMove() {
    if (m_movesLeft && --*m_movesLeft <= 0) {
        m_cancelled = true;
    }
}

int SynchronousProgressRunner::run(const ProgressRequest& request, const Worker& worker) {
    requests.push_back(request);
    windows.emplace_back(request.barCount, cancelAfterMoves);
    RecordedProgressWindow& window = windows.back();
    std::string escaped;
    try {
        worker(window);
    } catch (const std::exception& error) {
        escaped = error.what();
        // Drops a code the worker may have reported before it threw, so the run returns
        // cancelledResult.
        window.finishCode.reset();
    }
    // Added after normal runs too, which keeps the entries in step with requests and windows.
    escapedErrors.push_back(escaped);
    // A worker that returns without calling OnFinish also counts as cancelled.
    return window.finishCode.value_or(ProgressWindow::cancelledResult);
}
