#pragma once

#include "viewer/document/windows/download/DownloadPrompt.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A download prompt that answers OK/Cancel questions from a queue (Cancel
// once it is empty) and records what was asked and on which thread. A test
// may act at each question through the hook, which runs before the answer.
class ScriptedDownloadPrompt : public DownloadPrompt {
public:
    struct Asked {
        std::string kind; // "message" or "okcancel"
        std::string text;
        MessageIcon icon = MessageIcon::None;
        std::thread::id thread;
        bool operator==(const Asked&) const = default;
    };

    void showMessage(const std::string& text, MessageIcon icon) override {
        record({"message", text, icon, std::this_thread::get_id()});
    }

    bool askOkCancel(const std::string& text, MessageIcon icon) override {
        record({"okcancel", text, icon, std::this_thread::get_id()});
        const std::lock_guard lock(m_mutex);
        if (okCancelAnswers.empty()) {
            return false;
        }
        const bool answer = okCancelAnswers.front();
        okCancelAnswers.pop_front();
        return answer;
    }

    std::vector<Asked> asked() const {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }

    std::deque<bool> okCancelAnswers;
    std::function<void(const Asked&)> onAsk;

private:
    void record(const Asked& question) {
        {
            const std::lock_guard lock(m_mutex);
            m_asked.push_back(question);
        }
        if (onAsk) {
            onAsk(question);
        }
    }

    mutable std::mutex m_mutex;
    std::vector<Asked> m_asked;
};
