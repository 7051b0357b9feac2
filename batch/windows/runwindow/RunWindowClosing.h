#pragma once

// When the run window may close. While its run goes on, a request to close
// cancels the run instead and the window closes once the run has ended, so
// the window never waits for the worker and the worker never waits for a
// window that is gone. The run's own request to close (switch ac) comes at
// its end and is carried out when the run has ended. A window runs one run.
class RunWindowClosing {
public:
    enum class Answer {
        Close,           // nothing runs: close now
        StartCancelling, // cancel the run, close when it has ended
        KeepWaiting,     // already cancelling
    };

    // The run starts, once: false when it has started before.
    bool runStarting();
    // The user or the dialog asks the window to close.
    Answer closeAsked();
    // The run asks the window to close once it has ended.
    void closeRequestedByRun() { m_closePending = true; }
    // True when the window is to close now.
    bool runEnded();

    bool isCancelling() const { return m_cancelling; }

private:
    enum class Stage { NotStarted, Running, Ended };

    Stage m_stage = Stage::NotStarted;
    bool m_cancelling = false;
    bool m_closePending = false;
};
