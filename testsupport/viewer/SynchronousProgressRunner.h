#pragma once

#include "viewer/shell/core/ports/ProgressRunner.h"

#include <optional>
#include <string>
#include <vector>

// A progress window without a window: it keeps the state of its bars and
// cancels itself after a given number of steps and positions (Step and SetPos
// of any bar), or from the start.
class RecordedProgressWindow : public ProgressWindow {
public:
    struct Bar {
        int min = 0, max = 100, step = 1, pos = 0;
        bool marquee = false;
        std::string text;
        std::vector<std::string> texts; // every text shown, in order
    };

    RecordedProgressWindow(unsigned int barCount, std::optional<int> cancelAfterMoves);

    void SetText(const std::string& text) override;
    bool IsCancelled() const override;
    void OnFinish(int code) override;
    void SetRange(unsigned int bar, int min, int max, int step) override;
    int SetPos(unsigned int bar, int position) override;
    int StepIt(unsigned int bar) override;
    void SetMarquee(unsigned int bar, bool on) override;
    void SetBarText(unsigned int bar, const std::string& text) override;
    std::string getBarText(unsigned int bar) const override;
    int getMax(unsigned int bar) const override;
    int getMin(unsigned int bar) const override;
    int getPos(unsigned int bar) const override;
    int getStep(unsigned int bar) const override;

    // Cancels the window now, as its button would.
    void cancel() { m_cancelled = true; }

    std::vector<std::string> texts; // every SetText, in order
    std::vector<Bar> bars;
    std::optional<int> finishCode;

private:
    Bar& at(unsigned int bar);
    const Bar& at(unsigned int bar) const;
    void countMove();

    std::optional<int> m_movesLeft;
    bool m_cancelled = false;
};

// Runs each worker at once on the calling thread, in a RecordedProgressWindow
// that cancels itself after cancelAfterMoves moves (never when empty), and
// keeps every request and window.
class SynchronousProgressRunner : public ProgressRunner {
public:
    int run(const ProgressRequest& request, const Worker& worker) override;

    std::optional<int> cancelAfterMoves;
    std::vector<ProgressRequest> requests;
    std::vector<RecordedProgressWindow> windows;
    // The text of the exception a worker let out, one entry per run (empty
    // when none).
    std::vector<std::string> escapedErrors;
};
