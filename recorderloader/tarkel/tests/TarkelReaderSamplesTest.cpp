/*
 * Checks the samples, overload flags and pulses the reader serves, using one recording whose
 * values follow from the record counter. channelValue() feeds both the encoded pages and the
 * expected results, so a test turns a sample index into a counter and compares. The fixture loads
 * a new reader for each of its tests, and the last test uses a header alone to cover a start
 * without samples.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using tarkeltest::fixedClock;

// Two channels at half range (threshold 4980), two pages of 42 records
// (counters 1 to 84), then a gap to a second start of 42 records.
// Channel 0 of counter k holds k, channel 1 holds 2000 + k; records 20 and
// 50 are set apart: 5000 on channel 0, and -6000 on channel 1; PPS on every
// tenth counter.
constexpr std::uint32_t s_first = 1;
constexpr std::size_t s_samples = 84;

// Whole numbers of this size are exact in a float, so the tests can compare with ==. The two
// special values lie beyond 4980 in magnitude, one on each side of zero, while regular values stay
// below 2600.
float channelValue(std::uint32_t k, std::size_t channel) {
    if (k == 20 && channel == 0)
        return 5000.0f;
    if (k == 50 && channel == 1)
        return -6000.0f;
    return static_cast<float>(channel * 2000 + k);
}

// Holds 42 records, so page(1) ends at counter 42 and page(43) carries on without a gap.
std::string page(std::uint32_t first) {
    TarkelDataPage data;
    for (std::uint32_t k = first; k < first + 42; ++k) {
        TarkelRecord record;
        record.counter = k;
        record.pps = k % 10 == 0;
        record.values = {channelValue(k, 0), channelValue(k, 1)};
        data.records.push_back(record);
    }
    return encodeTarkelDataPage(data);
}

class TarkelReaderSamples : public ::testing::Test {
protected:
    static IAB_VMN_File read() {
        TarkelHeaderPage header;
        header.channelCount = 2;
        header.inputVoltage = 0;
        // There is a single header page; the second start arises from the counter jumping from 84
        // to 500.
        std::istringstream in(tarkelFile(
            {encodeTarkelHeaderPage(header), page(s_first), page(s_first + 42), page(500)}));
        return IAB_VMN_File(in, 1, 2, true, fixedClock(0));
    }

    IAB_VMN_File m_file = read();
};

TEST_F(TarkelReaderSamples, SampleCountRunsFromTheFirstToTheLastCounter) {
    ASSERT_EQ(m_file.getNStarts(), 2u);
    EXPECT_EQ(m_file.getNsample(0), s_samples);
    EXPECT_EQ(m_file.getNData(0), 2u);
    EXPECT_EQ(m_file.getNsample(1), 42u);
}

// The vector goes in with five stale entries and must come out with exactly 84, so fillData
// replaces the content and does not append.
TEST_F(TarkelReaderSamples, FillDataGivesEveryRecordOfTheStart) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::vector<double> data(5, -1.0);
        m_file.fillData(0, channel, data);
        ASSERT_EQ(data.size(), s_samples);
        for (std::size_t i = 0; i < s_samples; ++i)
            ASSERT_EQ(data[i], channelValue(static_cast<std::uint32_t>(s_first + i), channel)) << i;
    }
}

// An inputVoltage of 0 in the header sets the limit at 4980. Counter 20 exceeds it with 5000, and
// counter 50 does so with -6000, so the sign must not matter. Each flag stays on its own channel:
// channel 1 holds 2020 at counter 20 and is not marked.
TEST_F(TarkelReaderSamples, FillOverloadAppliesTheRuleWithTheHeaderRange) {
    std::vector<bool> channel0;
    std::vector<bool> channel1;
    m_file.fillOverload(0, 0, channel0);
    m_file.fillOverload(0, 1, channel1);
    ASSERT_EQ(channel0.size(), s_samples);
    ASSERT_EQ(channel1.size(), s_samples);
    for (std::size_t i = 0; i < s_samples; ++i) {
        const std::size_t k = s_first + i;
        EXPECT_EQ(channel0[i], k == 20) << k;
        EXPECT_EQ(channel1[i], k == 50) << k;
    }
}

// Counters start at 1, so index 9 is counter 10 and carries the first pulse.
TEST_F(TarkelReaderSamples, FillPPSMarksTheRecordsWithThePulse) {
    std::vector<bool> pps(3, true);
    m_file.fillPPS(0, pps);
    ASSERT_EQ(pps.size(), s_samples);
    for (std::size_t i = 0; i < s_samples; ++i)
        EXPECT_EQ(pps[i], (s_first + i) % 10 == 0) << i;
}

// The caller's reserve of 10000 must be given up, which keeps large recordings from holding unused
// memory.
TEST_F(TarkelReaderSamples, FilledVectorsKeepNoSpareCapacity) {
    std::vector<double> data;
    data.reserve(10000);
    m_file.fillData(0, 1, data);
    EXPECT_EQ(data.capacity(), s_samples);

    std::vector<bool> overloads;
    overloads.reserve(10000);
    m_file.fillOverload(0, 1, overloads);
    EXPECT_EQ(overloads.size(), s_samples);
    // vector<bool> holds whole words of bits.
    EXPECT_LT(overloads.capacity(), s_samples + 64);
}

TEST_F(TarkelReaderSamples, DataContainerHoldsThePulsesAndTheValues) {
    const SignalCoreContainer container = m_file.getDataContainer(0);
    ASSERT_EQ(container.getNSample(), s_samples);
    ASSERT_EQ(container.getNChan(), 2u);
    for (std::size_t i = 0; i < s_samples; ++i) {
        const auto k = static_cast<std::uint32_t>(s_first + i);
        EXPECT_EQ(container.getPPS(i), k % 10 == 0) << k;
        EXPECT_EQ(container.getData(i, 0), channelValue(k, 0)) << k;
        EXPECT_EQ(container.getData(i, 1), channelValue(k, 1)) << k;
    }
}

// Index 0 is counter 500 here, so channel 1 runs from 2000 + 500 to 2000 + 541. Indexes restart
// with each start.
TEST_F(TarkelReaderSamples, SecondStartServesItsOwnRecords) {
    std::vector<double> data;
    m_file.fillData(1, 1, data);
    ASSERT_EQ(data.size(), 42u);
    EXPECT_EQ(data.front(), 2500.0);
    EXPECT_EQ(data.back(), 2541.0);
}

TEST_F(TarkelReaderSamples, StartOutOfRangeThrows) {
    const std::string message = "invalid vector subscript";
    std::vector<double> data;
    std::vector<bool> flags;
    expectMessage<std::out_of_range>([&] { m_file.fillData(2, 0, data); }, message);
    expectMessage<std::out_of_range>([&] { m_file.fillOverload(2, 0, flags); }, message);
    expectMessage<std::out_of_range>([&] { m_file.fillPPS(2, flags); }, message);
    expectMessage<std::out_of_range>([&] { m_file.getDataContainer(2); }, message);
}

// A bad channel raises domain_error and a bad start out_of_range, so callers can tell them apart.
// With two channels, 2 is the first invalid index.
TEST_F(TarkelReaderSamples, ChannelOutOfRangeThrows) {
    std::vector<double> data;
    std::vector<bool> flags;
    expectMessage<std::domain_error>([&] { m_file.fillData(0, 2, data); },
                                     "channel does not exists");
    expectMessage<std::domain_error>([&] { m_file.fillOverload(0, 2, flags); },
                                     "channel does not exists");
}

// Channel 2 is the last of three and valid, so an empty start gives emptied vectors and no
// exception. The container still reports the header's three channels with zero samples.
TEST(TarkelReaderEmptyStart, ServesNoSamples) {
    TarkelHeaderPage header;
    header.channelCount = 3;
    std::istringstream in(encodeTarkelHeaderPage(header));
    IAB_VMN_File file(in, 1, 2, false, fixedClock(0));
    std::vector<double> data(4, 1.0);
    file.fillData(0, 2, data);
    EXPECT_TRUE(data.empty());
    std::vector<bool> pps(4, true);
    file.fillPPS(0, pps);
    EXPECT_TRUE(pps.empty());
    const SignalCoreContainer container = file.getDataContainer(0);
    EXPECT_EQ(container.getNSample(), 0u);
    EXPECT_EQ(container.getNChan(), 3u);
}

} // namespace
