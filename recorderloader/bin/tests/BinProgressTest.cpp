#include "recorderloader/bin/tests/BinFileFixture.h"

#include <string>
#include <vector>

using testsupport::BinRecord;
using testsupport::encodeBinFile;
using testsupport::encodeBinHeader;

namespace {

// Writes down every call it receives.
class ProgressSpy : public ProgressCallback {
public:
    bool IsCancelled() const override {
        m_calls.push_back("IsCancelled");
        return false;
    }
    void SetRange(int min, int max, int step) override {
        m_calls.push_back("SetRange(" + std::to_string(min) + "," + std::to_string(max) + "," +
                          std::to_string(step) + ")");
    }
    void SetPos(int position) override {
        m_calls.push_back("SetPos(" + std::to_string(position) + ")");
    }
    void SetBarText(unsigned int textId, const std::string&, const std::string&) override {
        m_calls.push_back("SetBarText(" + std::to_string(textId) + ", texts)");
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
    mutable std::vector<std::string> m_calls;
};

class BinProgressTest : public BinFileFixture {
protected:
    // The calls made while reading, from the set-up on.
    std::vector<std::string> callsReading(const std::string& path) {
        ProgressSpy spy;
        try {
            BIN_File file(path, spy);
        } catch (const std::exception&) {
        }
        return spy.calls();
    }

    // The set-up, then `steps` steps.
    static std::vector<std::string> expected(std::size_t steps) {
        std::vector<std::string> calls = {
            "SetBarText(" + std::to_string(Result_Reader::s_reading_file_text_id) + ")",
            "SetRange(10000,0,1)", "SetPos(0)"};
        calls.insert(calls.end(), steps, "Step");
        return calls;
    }
};

TEST_F(BinProgressTest, StepsOncePerRecordAndOnceAtTheEnd) {
    EXPECT_EQ(callsReading(write(encodeBinFile({}, {BinRecord{}, BinRecord{}}))), expected(3));
}

TEST_F(BinProgressTest, StepsForTheRecordThatFails) {
    const std::size_t cut = encodeBinHeader({}).size() + testsupport::binRecordSize + 100;
    EXPECT_EQ(callsReading(write(encodeBinFile({}, {BinRecord{}, BinRecord{}}, cut))), expected(2));
}

TEST_F(BinProgressTest, HeaderAloneStepsOnce) {
    EXPECT_EQ(callsReading(write(encodeBinHeader({}))), expected(1));
}

TEST_F(BinProgressTest, RefusedHeaderIsNotStepped) {
    EXPECT_EQ(callsReading(write(encodeBinFile({}, {}, 100))), expected(0));
}

} // namespace
