#pragma once

#include "commonkit/ProgressWindow.h"

#include <functional>
#include <string>

// The title of a progress window, its number of bars and its cancel button's
// text.
struct ProgressRequest {
    std::string title;
    unsigned int barCount = 1;
    std::string cancelText;
};

// Shows a modal progress window while the worker runs with it, and returns
// the code that the worker passed to OnFinish: ProgressWindow::doneResult or
// ProgressWindow::cancelledResult. A worker that passed no code, or that
// threw, gives cancelledResult; no exception leaves run.
class ProgressRunner {
public:
    using Worker = std::function<void(ProgressWindow&)>;

    virtual ~ProgressRunner() = default;

    virtual int run(const ProgressRequest& request, const Worker& worker) = 0;
};
