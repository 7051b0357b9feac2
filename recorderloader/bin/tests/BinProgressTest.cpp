/*
 * Checks the progress calls that BIN_File makes on the object handed to its constructor.
 * callsReading collects them with a spy and expected builds the list to compare: three set-up
 * calls, then a number of steps.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"
#include "testsupport/ProgressSpy.h"

#include <string>
#include <vector>

using testsupport::BinRecord;
using testsupport::encodeBinFile;
using testsupport::encodeBinHeader;

namespace {

class BinProgressTest : public BinFileFixture {
protected:
    // The calls made while reading, from the set-up on.
    std::vector<std::string> callsReading(const std::string& path) {
        // Declared outside the try block so that the calls can still be returned after the
        // constructor has thrown.
        testsupport::ProgressSpy spy;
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
    // Ends 100 bytes into the second record: one step for the whole record, one for the failed one
    // and no closing step.
    const std::size_t cut = encodeBinHeader({}).size() + testsupport::binRecordSize + 100;
    EXPECT_EQ(callsReading(write(encodeBinFile({}, {BinRecord{}, BinRecord{}}, cut))), expected(2));
}

TEST_F(BinProgressTest, HeaderAloneStepsOnce) {
    EXPECT_EQ(callsReading(write(encodeBinHeader({}))), expected(1));
}

// The set-up calls come before the header is refused, so they are expected even here.
TEST_F(BinProgressTest, RefusedHeaderIsNotStepped) {
    EXPECT_EQ(callsReading(write(encodeBinFile({}, {}, 100))), expected(0));
}

} // namespace
