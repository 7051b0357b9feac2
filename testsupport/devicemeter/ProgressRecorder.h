#pragma once

#include "commonkit/ProgressCallback.h"

#include <string>
#include <vector>

// A progress callback that keeps the bar's state like a host does, records
// the ranges and positions set, and can cancel from a chosen IsCancelled
// query on.
class ProgressRecorder : public ProgressCallback {
public:
    struct Range {
        int min;
        int max;
        int step;
        bool operator==(const Range&) const = default;
    };

    // IsCancelled answers true from its `query`-th call on (1: the first);
    // 0: never.
    void cancelAtQuery(int query) { m_cancel_at = query; }

    bool IsCancelled() const override;
    void SetRange(int min, int max, int step) override;
    void SetPos(int position) override;
    void SetBarText(unsigned int, const std::string& first, const std::string& second) override {
        m_bar_text = first + second;
    }
    void SetBarText(unsigned int) override {}
    void SetBarText(const std::string& text) override { m_bar_text = text; }
    void SetMarquee(bool) override {}
    void Step() override { m_position += m_range.step; }
    int GetMax() const override { return m_range.max; }
    int GetMin() const override { return m_range.min; }
    int GetStep() const override { return m_range.step; }
    int GetPos() const override { return m_position; }
    std::string GetBarText() const override { return m_bar_text; }

    const std::vector<Range>& ranges() const { return m_ranges; }
    const std::vector<int>& positions() const { return m_positions; }

private:
    int m_cancel_at = 0;
    mutable int m_queries = 0;
    Range m_range{0, 0, 1};
    int m_position = 0;
    std::string m_bar_text;
    std::vector<Range> m_ranges;
    std::vector<int> m_positions;
};
