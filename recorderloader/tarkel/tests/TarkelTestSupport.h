#pragma once

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "recorderloader/tarkel/IAB_VMN_RawPage.h"
#include "recorderloader/tarkel/TarkelClock.h"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarkeltest {

// The page held by 528 encoded bytes.
inline IAB_VMN_RawPage rawPage(const std::string& bytes) {
    std::istringstream in(bytes);
    IAB_VMN_RawPage page;
    if (!page.readFrom(in))
        throw std::logic_error("not a whole page");
    return page;
}

inline TarkelClock fixedClock(std::int64_t seconds) {
    return TarkelClock([seconds] { return seconds; });
}

struct Logged {
    Journal::Severity severity;
    std::string text;
    bool operator==(const Logged&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    return out << Journal::to_string(logged.severity) << ": " << logged.text;
}

// The messages queued since the last call, oldest first.
inline std::vector<Logged> drainLog() {
    std::vector<Logged> messages;
    while (Journal::getInstance()->has_log()) {
        const Journal::Message message = Journal::getInstance()->pop_log();
        messages.push_back({message.second.first, message.second.second});
    }
    return messages;
}

// Records every call as text ("SetRange(10000,0,1)", "IsCancelled", ...) and
// answers IsCancelled true from its `cancelAt`-th call on (1 for the first;
// 0 never).
class SpyProgress : public ProgressCallback {
public:
    explicit SpyProgress(int cancelAt = 0) : m_cancel_at(cancelAt) {}

    bool IsCancelled() const override {
        m_calls.push_back("IsCancelled");
        return m_cancel_at > 0 && ++m_cancel_queries >= m_cancel_at;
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
    void SetMarquee(bool) override { m_calls.push_back("SetMarquee"); }
    void Step() override { m_calls.push_back("Step"); }
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    int m_cancel_at;
    mutable int m_cancel_queries = 0;
    mutable std::vector<std::string> m_calls;
};

} // namespace tarkeltest
