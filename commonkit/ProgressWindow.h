#pragma once

#include <string>

// What a long operation's worker drives of its modal progress window: a text
// line, bars numbered from 0 that each show their own text, and the cancel
// button. Every operation may be called from the worker's thread; a bar index
// out of range throws std::out_of_range.
class ProgressWindow {
public:
    // The worker's end codes: done, or failed or cancelled.
    static constexpr int doneResult = 1;
    static constexpr int cancelledResult = 2;

    virtual ~ProgressWindow() = default;

    virtual void SetText(const std::string& text) = 0;
    // True once the user has pressed Cancel.
    virtual bool IsCancelled() const = 0;
    // The worker's report of its end: doneResult or cancelledResult.
    virtual void OnFinish(int code) = 0;

    virtual void SetRange(unsigned int bar, int min, int max, int step) = 0;
    // Both return the bar's previous position.
    virtual int SetPos(unsigned int bar, int position) = 0;
    virtual int StepIt(unsigned int bar) = 0;
    virtual void SetMarquee(unsigned int bar, bool on) = 0;
    virtual void SetBarText(unsigned int bar, const std::string& text) = 0;
    virtual std::string getBarText(unsigned int bar) const = 0;
    virtual int getMax(unsigned int bar) const = 0;
    virtual int getMin(unsigned int bar) const = 0;
    virtual int getPos(unsigned int bar) const = 0;
    virtual int getStep(unsigned int bar) const = 0;
};
