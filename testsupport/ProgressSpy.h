#pragma once

#include "commonkit/ProgressCallback.h"

#include <set>
#include <string>
#include <vector>

namespace testsupport {

// Records every progress call as text, in order: "IsCancelled",
// "SetRange(10000,0,1)", "SetPos(0)", "SetBarText(3)", "SetBarText(3,...)"
// (an id with two texts), "SetBarText(text)", "SetMarquee(on)", "Step";
// answers IsCancelled true from its `cancelAt`-th query on (1 for the first;
// 0 never).
class ProgressSpy : public ProgressCallback {
public:
    explicit ProgressSpy(int cancelAt = 0) : m_cancel_at(cancelAt) {}

    bool IsCancelled() const override {
        m_calls.push_back("IsCancelled");
        return m_cancel_at > 0 && ++m_queries >= m_cancel_at;
    }
    void SetRange(int min, int max, int step) override {
        m_calls.push_back("SetRange(" + std::to_string(min) + "," + std::to_string(max) + "," +
                          std::to_string(step) + ")");
    }
    void SetPos(int position) override {
        m_calls.push_back("SetPos(" + std::to_string(position) + ")");
    }
    void SetBarText(unsigned int textId, const std::string&, const std::string&) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ",...)");
    }
    void SetBarText(unsigned int textId) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ")");
    }
    void SetBarText(const std::string& text) override {
        m_calls.push_back("SetBarText(" + text + ")");
    }
    void SetMarquee(bool on) override {
        m_calls.push_back(on ? "SetMarquee(on)" : "SetMarquee(off)");
    }
    void Step() override { m_calls.push_back("Step"); }
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }

    const std::vector<std::string>& calls() const { return m_calls; }
    // The calls but those named in `ignored`, e.g. {"IsCancelled", "Step"}.
    std::vector<std::string> callsWithout(const std::set<std::string>& ignored) const;
    // How many times `call` was recorded.
    long count(const std::string& call) const;

private:
    int m_cancel_at;
    mutable int m_queries = 0;
    mutable std::vector<std::string> m_calls;
};

} // namespace testsupport
