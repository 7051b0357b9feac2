#include "platform/exceptions/MessageException.h"
#include "readers/jnrloader/TMQ_File.h"
#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Every prefix of small valid files, and every byte of them damaged, either
// reads or fails with one of the readers' documented exceptions, and no
// single allocation exceeds what the file's size justifies.

namespace {

using namespace jnrfiles;

// A record takes at least 16 bytes of the file and under 256 in memory; a
// start at least 4096 bytes and under 16 KiB. Growing lists may double.
std::size_t allocationBound(std::size_t fileSize) {
    return 64 * 1024 + 32 * fileSize;
}

// The documented failures of reading a JNR file and of its accessors.
bool isDocumentedJnrFailure(const std::exception& error) {
    if (dynamic_cast<const MessageException*>(&error) != nullptr)
        return true; // sampling-rate codes
    if (dynamic_cast<const std::runtime_error*>(&error) != nullptr)
        return true; // "error reading file", "not enough data to build a MeasureConfig"
    const auto* logic = dynamic_cast<const std::logic_error*>(&error);
    return logic != nullptr && std::string_view(logic->what()).starts_with("corrupted file : ");
}

// Uses every per-sample answer of every start; the sizes must agree.
void exerciseJnr(JNR_File& file) {
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s) {
        const std::uint64_t samples = file.getNsample(s);
        std::vector<double> values;
        std::vector<bool> flags;
        for (std::uint64_t c = 0; c < file.getNChannels(s); ++c) {
            file.fillData(s, c, values);
            file.fillOverload(s, c, flags);
            ASSERT_EQ(values.size(), samples);
            ASSERT_EQ(flags.size(), samples);
        }
        file.fillPPS(s, flags);
        ASSERT_EQ(flags.size(), samples);
        const SignalCoreContainer container = file.getDataContainer(s);
        ASSERT_EQ(container.getNSample(), samples);
        file.getStartTime(s);
        file.getSampleTime(s);
    }
}

void readJnrBytes(const std::string& bytes, const std::string& what) {
    std::istringstream in(bytes);
    testsupport::resetLargestAllocation();
    try {
        DummyProgressCallback progress;
        JNR_File file(in, jnrtest::s_path, progress);
        exerciseJnr(file);
    } catch (const std::exception& error) {
        ASSERT_TRUE(isDocumentedJnrFailure(error)) << what << ": " << error.what();
    }
    ASSERT_LE(testsupport::largestAllocation(), allocationBound(bytes.size())) << what;
}

void exerciseTmq(const TMQ_File& file) {
    for (const TMQ_Data* record : file.getDatas()) {
        std::vector<double> values;
        std::vector<std::uint64_t> windows;
        try {
            record->fillStackData(true, values);
            record->fillTM(windows);
            record->getVDelay();
        } catch (const MessageException&) {  // sampling-rate codes
        } catch (const std::length_error&) { // stacks too long
        }
        try {
            record->getGridGeo();
        } catch (const std::runtime_error&) { // coordinates outside the geodesy's ranges
        }
        record->getStartTime(true);
        record->fillMIp(true, true, values);
    }
}

void readTmqBytes(const std::string& bytes, const std::string& what) {
    std::istringstream in(bytes);
    testsupport::resetLargestAllocation();
    DummyProgressCallback progress;
    const TMQ_File file(in, "results.tmq", progress);
    exerciseTmq(file);
    // A record's stack is sized by its fields, up to the longest standard
    // period.
    const std::size_t stack = TMQ_Data::s_max_stack_size * sizeof(double);
    ASSERT_LE(testsupport::largestAllocation(), allocationBound(bytes.size()) + stack) << what;
}

using Reader = std::function<void(const std::string&, const std::string&)>;

void sweep(const std::string& bytes, const Reader& read) {
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        read(bytes.substr(0, length), "prefix " + std::to_string(length));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0xFF);
        read(damaged, "byte " + std::to_string(i) + " inverted");
        damaged[i] = static_cast<char>(bytes[i] ^ (1 << (i % 8)));
        read(damaged, "byte " + std::to_string(i) + " bit flipped");
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

std::string shortStart() {
    JnrHeaderBlock header;
    header.version = s_short_version;
    return jnrStartBlock(header) + jnrRecords(countingJnrRecords(0, 3, 2)) + jnrFooterBlock(header);
}

std::string clockStartOfType2() {
    JnrHeaderBlock header;
    header.version = s_last_counter_version + 1;
    header.recorderType = 2;
    header.type2.channelCapacity = 3;
    header.type2.samplingTimeMs = 10;
    header.recordingTime = 10;
    header.config.storedChannels = 2;
    header.config.channelLayout = 3;
    std::vector<JnrRecord> records(3);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].counter = static_cast<std::int32_t>(625 * i);
        records[i].values = {1.0, -2.0, 3.0};
        records[i].extraValue = true;
    }
    return jnrTag(0) + jnrStartBlock(header) + jnrRecords(records);
}

class JnrDamagedFiles : public ::testing::Test {
protected:
    void SetUp() override { drainJournal(); }
    void TearDown() override { drainJournal(); }
};

TEST_F(JnrDamagedFiles, ShortHeaderStart) {
    sweep(shortStart(), readJnrBytes);
}

TEST_F(JnrDamagedFiles, LongHeaderStartOfATypeTwoRecorder) {
    sweep(clockStartOfType2(), readJnrBytes);
}

TEST_F(JnrDamagedFiles, TmqRecords) {
    TmqRecordFields first;
    first.config.time = 400;
    first.config.windows = {10, 20};
    TmqRecordFields second = first;
    second.version = jnrVersion(0, 10003);
    sweep(encodeTmqFile({first, second}), readTmqBytes);
}

TEST_F(JnrDamagedFiles, PrefixOfTmqRecordsKeepsTheWholeRecords) {
    const std::string bytes = encodeTmqFile({{}, {}, {}});
    for (std::size_t length = 0; length <= bytes.size(); length += 512) {
        std::istringstream in(bytes.substr(0, length));
        DummyProgressCallback progress;
        EXPECT_EQ(TMQ_File(in, "results.tmq", progress).getResults().size(), length / 4096)
            << length;
    }
}

} // namespace
