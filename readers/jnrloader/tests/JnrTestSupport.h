#pragma once

#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "readers/jnrloader/JNR_File.h"

#include <sstream>
#include <string>
#include <vector>

namespace jnrtest {

inline const std::string s_path = "/survey/line1.jnr";

// A reader of the bytes, named s_path.
inline JNR_File readJnr(const std::string& bytes, ProgressCallback& progress) {
    std::istringstream in(bytes);
    return JNR_File(in, s_path, progress);
}

inline JNR_File readJnr(const std::string& bytes) {
    DummyProgressCallback progress;
    return readJnr(bytes, progress);
}

inline std::vector<std::uint64_t> sampleCounts(const JNR_File& file) {
    std::vector<std::uint64_t> counts;
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s)
        counts.push_back(file.getNsample(s));
    return counts;
}

inline std::vector<std::int32_t> counters(const JNR_File& file, std::uint64_t start) {
    std::vector<std::int32_t> values;
    for (const JNR_FileData& record : file.get_data(start))
        values.push_back(record.get_comp_10ms());
    return values;
}

// Records the calls as text ("SetRange(10000,0,1)", "Step", ...) and answers
// IsCancelled true from its `cancelAt`-th call on (0: never).
class RecordingProgress : public ProgressCallback {
public:
    explicit RecordingProgress(int cancelAt = 0) : m_cancel_at(cancelAt) {}

    bool IsCancelled() const override {
        ++m_cancel_queries;
        return m_cancel_at > 0 && m_cancel_queries >= m_cancel_at;
    }
    void SetRange(int min, int max, int step) override {
        m_calls.push_back("SetRange(" + std::to_string(min) + "," + std::to_string(max) + "," +
                          std::to_string(step) + ")");
    }
    void SetPos(int position) override {
        m_calls.push_back("SetPos(" + std::to_string(position) + ")");
    }
    void SetBarText(unsigned int textId, const std::string&, const std::string&) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ",..)");
    }
    void SetBarText(unsigned int textId) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ")");
    }
    void SetBarText(const std::string& text) override { m_calls.push_back(text); }
    void SetMarquee(bool) override { m_calls.push_back("SetMarquee"); }
    void Step() override { ++m_steps; }
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }

    const std::vector<std::string>& calls() const { return m_calls; }
    int steps() const { return m_steps; }

private:
    int m_cancel_at;
    mutable int m_cancel_queries = 0;
    int m_steps = 0;
    std::vector<std::string> m_calls;
};

} // namespace jnrtest
