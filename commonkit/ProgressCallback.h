#pragma once

#include <string>

// The progress and cancel interface that every long operation reports to.
// Hosts implement it; operations never know what, if anything, shows it.
class ProgressCallback {
public:
    ProgressCallback() = default;
    ProgressCallback(const ProgressCallback&) = default;
    ProgressCallback& operator=(const ProgressCallback&) = default;
    virtual ~ProgressCallback() = default;

    virtual bool IsCancelled() const = 0;
    virtual void SetRange(int min, int max, int step) = 0;
    virtual void SetPos(int position) = 0;
    virtual void SetBarText(unsigned int textId, const std::string& first,
                            const std::string& second) = 0;
    virtual void SetBarText(unsigned int textId) = 0;
    virtual void SetBarText(const std::string& text) = 0;
    virtual void SetMarquee(bool on) = 0;
    virtual void Step() = 0;
    virtual int GetMax() const = 0;
    virtual int GetMin() const = 0;
    virtual int GetStep() const = 0;
    virtual int GetPos() const = 0;
    virtual std::string GetBarText() const = 0;

    // Hands out the process-wide progress text ids 0, 1, 2, ... in call
    // order. Called only from the static initialisers of the producers.
    static unsigned int addTextId();

protected:
    static unsigned int s_id_n;
};

// Shows nothing and never cancels; shared freely between threads.
class DummyProgressCallback : public ProgressCallback {
public:
    bool IsCancelled() const override { return false; }
    void SetRange(int, int, int) override {}
    void SetPos(int) override {}
    void SetBarText(unsigned int, const std::string&, const std::string&) override {}
    void SetBarText(unsigned int) override {}
    void SetBarText(const std::string&) override {}
    void SetMarquee(bool) override {}
    void Step() override {}
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }
};
