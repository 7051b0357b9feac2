#pragma once

#include <string>

class ProgressCallback;

// What a processing run drives of the window that shows it. The worker and
// the pipeline threads call it while the window lives, so every operation
// must accept any thread and must never wait for the interface thread (a
// window hands each call on to its own thread and returns at once).
class RunWindow {
public:
    virtual ~RunWindow() = default;

    // The "Total" bar (one step per phase of the run) and the "Files" bar
    // (progress inside a phase).
    virtual ProgressCallback& totalBar() = 0;
    virtual ProgressCallback& filesBar() = 0;
    // Both bars show their text from now on.
    virtual void showBarTexts() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void enableOpenInDornel(bool enabled) = 0;
    virtual void enableCancel(bool enabled) = 0;
    // Asks the window to close once the run has ended (switch ac).
    virtual void requestClose() = 0;
    // The worker's last call: the run has ended and touches the window no
    // more.
    virtual void runEnded() {}
};
