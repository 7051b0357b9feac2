/*
 * Stands in for a progress display and keeps a log of the calls made to it, in the order they
 * arrive. The setters and Step only add text, while IsCancelled also counts its queries to decide
 * when to report a cancel. Tests read the log through calls() or count(), whose text must match
 * the recorded form exactly.
 */
#pragma once

#include "commonkit/ProgressCallback.h"

#include <string>
#include <vector>

namespace testsupport {

// Records every progress call as text ("SetRange(10000,0,1)", "Step",
// "IsCancelled" ...) and answers IsCancelled true from its `cancelAt`-th
// query on (1 for the first; 0 never).
class ProgressSpy : public ProgressCallback {
public:
    explicit ProgressSpy(int cancelAt = 0) : m_cancel_at(cancelAt) {}

    bool IsCancelled() const override {
        m_calls.push_back("IsCancelled");
        // The queries are counted only when m_cancel_at is positive. With 3 the answers are false,
        // false, true, and true from then on.
        return m_cancel_at > 0 && ++m_queries >= m_cancel_at;
    }
    void SetRange(int min, int max, int step) override {
        m_calls.push_back("SetRange(" + std::to_string(min) + "," + std::to_string(max) + "," +
                          std::to_string(step) + ")");
    }
    void SetPos(int position) override {
        m_calls.push_back("SetPos(" + std::to_string(position) + ")");
    }
    // The two strings are not logged; the "..." in the text stands for them.
    void SetBarText(unsigned int textId, const std::string&, const std::string&) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ",...)");
    }
    void SetBarText(unsigned int textId) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ")");
    }
    void SetBarText(const std::string& text) override {
        m_calls.push_back("SetBarText(" + text + ")");
    }
    void SetMarquee(bool) override { m_calls.push_back("SetMarquee"); }
    void Step() override { m_calls.push_back("Step"); }
    // The getters return fixed values, do not reflect earlier setter calls and leave no entry in
    // the log.
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }

    const std::vector<std::string>& calls() const { return m_calls; }
    // How many times `call` was recorded.
    long count(const std::string& call) const;

private:
    int m_cancel_at;
    // Mutable because IsCancelled is const but must count and log its calls.
    mutable int m_queries = 0;
    mutable std::vector<std::string> m_calls;
};

} // namespace testsupport
