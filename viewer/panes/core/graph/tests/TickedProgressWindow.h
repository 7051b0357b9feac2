#pragma once

#include "commonkit/ProgressWindow.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A progress window that a worker and a ticker thread may share: it counts
// the cancel queries of the thread that built it (the worker) and answers
// cancelled from the `cancelAt`-th of them on (0: never), records the
// finish codes and notices a step that comes after the finish.
class TickedProgressWindow : public ProgressWindow {
public:
    explicit TickedProgressWindow(int cancelAt = 0) : m_cancel_at(cancelAt) {}

    void SetText(const std::string& text) override {
        const std::lock_guard lock(m_mutex);
        m_text = text;
    }
    bool IsCancelled() const override {
        if (std::this_thread::get_id() == m_worker) {
            ++m_worker_queries;
            if (m_cancel_at > 0 && m_worker_queries >= m_cancel_at) {
                m_cancelled = true;
            }
        }
        return m_cancelled;
    }
    void OnFinish(int code) override {
        const std::lock_guard lock(m_mutex);
        m_codes.push_back(code);
    }
    void SetRange(unsigned int bar, int min, int max, int step) override {
        const std::lock_guard lock(m_mutex);
        check(bar);
        m_range = {min, max, step};
    }
    int SetPos(unsigned int bar, int position) override {
        const std::lock_guard lock(m_mutex);
        check(bar);
        return std::exchange(m_pos, position);
    }
    int StepIt(unsigned int bar) override {
        const std::lock_guard lock(m_mutex);
        check(bar);
        if (!m_codes.empty()) {
            m_stepped_after_finish = true;
        }
        return m_pos++;
    }
    void SetMarquee(unsigned int bar, bool on) override {
        const std::lock_guard lock(m_mutex);
        check(bar);
        m_marquee = on;
    }
    void SetBarText(unsigned int bar, const std::string& text) override {
        const std::lock_guard lock(m_mutex);
        check(bar);
        m_bar_text = text;
    }
    std::string getBarText(unsigned int) const override {
        const std::lock_guard lock(m_mutex);
        return m_bar_text;
    }
    int getMax(unsigned int) const override { return m_range[1]; }
    int getMin(unsigned int) const override { return m_range[0]; }
    int getPos(unsigned int) const override { return m_pos; }
    int getStep(unsigned int) const override { return m_range[2]; }

    // Every OnFinish code, in order.
    std::vector<int> codes() const {
        const std::lock_guard lock(m_mutex);
        return m_codes;
    }
    bool steppedAfterFinish() const { return m_stepped_after_finish; }
    int workerQueries() const { return m_worker_queries; }
    std::string text() const { return m_text; }
    bool marquee() const { return m_marquee; }

private:
    static void check(unsigned int bar) {
        if (bar != 0) {
            throw std::out_of_range("one bar");
        }
    }

    const std::thread::id m_worker = std::this_thread::get_id();
    const int m_cancel_at;
    mutable std::atomic<int> m_worker_queries = 0;
    mutable std::atomic<bool> m_cancelled = false;
    mutable std::mutex m_mutex;
    std::string m_text;
    std::string m_bar_text;
    std::array<int, 3> m_range{};
    int m_pos = 0;
    bool m_marquee = false;
    bool m_stepped_after_finish = false;
    std::vector<int> m_codes;
};
