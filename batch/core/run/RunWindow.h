#pragma once

#include <string>

class ProgressCallback;

// What a processing run drives of the window that shows it. The worker and
// the pipeline threads call it while the window lives; each call is carried
// out on the interface thread while the caller waits (or at once, without a
// window, in the tests), so every operation must accept any thread.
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
};
