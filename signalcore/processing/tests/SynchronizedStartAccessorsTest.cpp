#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "testsupport/ExpectMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fakes;

const HighPrecisionTime s_ms = HighPrecisionTime::s_millisecond;
const HighPrecisionTime s_v_first = HighPrecisionTime(1'700'000'000, 0);
const HighPrecisionTime s_i_first = HighPrecisionTime(1'700'000'001, 250'000'000);

std::shared_ptr<FakeChannel> channelOn(std::shared_ptr<FakeStatus> status, std::uint64_t number,
                                       bool isV) {
    return std::make_shared<FakeChannel>(std::move(status), number, dipole(0.0, 10.0 * number),
                                         std::vector<double>(2000, 0.0), isV);
}

// Two V channels (3 and 7) at 1 ms, an I channel at 2 ms; an injection of
// 100 ms period; V stacks at 100, 200, 300.
IV_SynchronizedStart::Fields twoChannelFields() {
    auto vStatus =
        std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(1, 1), s_v_first, s_ms, 2000);
    auto iStatus =
        std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(2, 2), s_i_first, s_ms * 2, 1000);
    IV_SynchronizedStart::Fields fields;
    // Channel numbers map to positions in vChannels, vData, vFFT, quadrupoles, vOverloadSamples
    // and coarseVp, so these lists must keep the same order. The two channels get different
    // values, and FFTs of different length, so that a mixed-up position shows.
    fields.channelIndex = {{3, 0}, {7, 1}};
    fields.vChannels = {channelOn(vStatus, 3, true), channelOn(vStatus, 7, true)};
    fields.iChannel = channelOn(iStatus, 1, false);
    fields.vData = {std::vector<double>(2000, 1.0), std::vector<double>(2000, 2.0)};
    fields.iData = std::vector<double>(1000, 0.5);
    fields.vFFT = {{{1.0, 0.0}}, {{2.0, 0.0}, {3.0, 0.0}}};
    fields.iFFT = {{4.0, 0.0}};
    fields.vStackSamples = {100, 200, 300};
    fields.iStackSamples = {40, 90, 140};
    fields.vStartTime = s_v_first + s_ms * 100;
    fields.iStartTime = s_i_first + s_ms * 80;
    fields.injection = InjectionData(s_ms * 100);
    fields.quadrupoles = {dipole(1.0, 2.0), dipole(5.0, 6.0)};
    fields.nStack = 2;
    fields.lostPPS = false;
    fields.ppsOffsetSeconds = -1;
    fields.vOverloadSamples = {4, 0};
    fields.iOverloadSamples = 2;
    fields.coarseVp = {10.0, -3.0};
    fields.coarseIn = 4.0;
    fields.frontDetectorName = "BTFrontDetector";
    fields.dataFilters = {{"GaussianFilter", 3}};
    return fields;
}

// A start without I channel: the transmitter current stands for the I data.
IV_SynchronizedStart::Fields vOnlyFields() {
    IV_SynchronizedStart::Fields fields = twoChannelFields();
    fields.iChannel.reset();
    fields.iData = {2.5};
    fields.iFFT.clear();
    fields.iStackSamples.clear();
    fields.iStartTime = fields.vStartTime;
    fields.iOverloadSamples = 0;
    fields.coarseIn = 2.5;
    fields.ppsOffsetSeconds = 0;
    return fields;
}

TEST(SynchronizedStartAccessors, PerChannelValuesGoThroughTheChannelIndex) {
    const IV_SynchronizedStart start(twoChannelFields());
    EXPECT_EQ(start.getCoarseVp(7), -3.0);
    // Each channel's own voltage is divided by the common current: 10.0 / 4.0 = 2.5 for channel 3
    // and -3.0 / 4.0 = -0.75 for channel 7, sign kept.
    EXPECT_EQ(start.getCoarseR(3), 2.5);
    EXPECT_EQ(start.getCoarseR(7), -0.75);
    EXPECT_EQ(start.getVFFT(7).size(), 2u);
    EXPECT_EQ(start.getQuadrupole(7).getM()->getRawPositionX(), 5.0);
    EXPECT_EQ(start.getVOverloadSamples(3), 4u);
    // 0 and 1 are valid positions in the lists but not channel numbers, so they catch an accessor
    // that skips the map; 4 falls between the known numbers and 8 above them.
    for (std::uint64_t missing : {0u, 1u, 4u, 8u}) {
        SCOPED_TRACE(missing);
        const std::string message = "invalid map<K, T> key";
        expectMessage<std::out_of_range>([&] { start.getCoarseVp(missing); }, message);
        expectMessage<std::out_of_range>([&] { start.getCoarseR(missing); }, message);
        expectMessage<std::out_of_range>([&] { start.getVFFT(missing); }, message);
        expectMessage<std::out_of_range>([&] { start.getQuadrupole(missing); }, message);
        expectMessage<std::out_of_range>([&] { start.getVOverloadSamples(missing); }, message);
    }
}

TEST(SynchronizedStartAccessors, WholeStartValues) {
    const IV_SynchronizedStart start(twoChannelFields());
    EXPECT_TRUE(start.hasIData());
    EXPECT_FALSE(start.hasLostPPS());
    // Expected although channel 3 carries four overload samples: overloads alone do not make a
    // start noisy.
    EXPECT_FALSE(start.isNoisy());
    EXPECT_EQ(start.ppsOffset(), -1);
    EXPECT_EQ(start.getNStack(), 2u);
    EXPECT_EQ(start.getCoarseIn(), 4.0);
    EXPECT_EQ(start.getIOverloadSamples(), 2u);
    EXPECT_EQ(start.getIFFT().size(), 1u);
    EXPECT_EQ(start.getVSampleTime(), s_ms);
    EXPECT_EQ(start.getISampleTime(), s_ms * 2);
    EXPECT_EQ(start.getPeriod().getPeriod(), s_ms * 100);
}

TEST(SynchronizedStartAccessors, StackBoundariesOnBothSides) {
    const IV_SynchronizedStart start(twoChannelFields());
    EXPECT_EQ(start.getVStartSample(), 100u);
    EXPECT_EQ(start.getVStartSample(2), 300u);
    // Without an index the stop is the last list entry, with no period added; index 2 names that
    // same entry and gives 300 + 100 = 400.
    EXPECT_EQ(start.getVStopSample(), 300u);
    // One period (100 V samples) after each entry: beyond the last entry.
    EXPECT_EQ(start.getVStopSample(0), 200u);
    EXPECT_EQ(start.getVStopSample(2), 400u);
    EXPECT_EQ(start.getVStartTime(1), s_v_first + s_ms * 200);
    EXPECT_EQ(start.getVStopTime(), s_v_first + s_ms * 300);
    EXPECT_EQ(start.getVStopTime(2), s_v_first + s_ms * 400);

    // 50 I samples of 2 ms make one period.
    EXPECT_EQ(start.getIStartSample(), 40u);
    EXPECT_EQ(start.getIStopSample(), 140u);
    // Reaches 140 by another route than the call before it: entry 90 plus the 50 samples of a
    // period.
    EXPECT_EQ(start.getIStopSample(1), 140u);
    EXPECT_EQ(start.getIStartTime(1), s_i_first + s_ms * 180);
    EXPECT_EQ(start.getIStopTime(), s_i_first + s_ms * 280);
    // The period is added in samples before the conversion to time: (140 + 50) × 2 ms = 380 ms.
    EXPECT_EQ(start.getIStopTime(2), s_i_first + s_ms * 380);

    const std::string subscript = "invalid vector subscript";
    // Index 3 is the first one refused. The limit is the length of the stack list, three entries,
    // and not nStack, which is 2.
    expectMessage<std::out_of_range>([&] { start.getVStartSample(3); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getVStopSample(3); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getVStartTime(3); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getVStopTime(3); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStopTime(3); }, subscript);
}

TEST(SynchronizedStartAccessors, StartWithoutIChannel) {
    const IV_SynchronizedStart start(vOnlyFields());
    EXPECT_FALSE(start.hasIData());
    EXPECT_EQ(start.getISampleTime(), start.getVSampleTime());
    EXPECT_EQ(start.getIStartTime(), start.getVStartTime());
    EXPECT_EQ(start.getCoarseIn(), 2.5);
    EXPECT_TRUE(start.getIFFT().empty());
    EXPECT_EQ(start.getIOverloadSamples(), 0u);
    // On an empty list the stop time without index throws a runtime_error with its own text,
    // whereas the stop sample without index throws the out_of_range of a vector access. Callers
    // that catch one type will not see the other.
    expectMessage<std::runtime_error>([&] { start.getIStopTime(); }, "i stack sample empty");
    const std::string subscript = "invalid vector subscript";
    expectMessage<std::out_of_range>([&] { start.getIStartSample(); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStopSample(); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStartSample(0); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStopSample(0); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStartTime(0); }, subscript);
    expectMessage<std::out_of_range>([&] { start.getIStopTime(0); }, subscript);
}

TEST(SynchronizedStartAccessors, EmptyVListStopTimeThrows) {
    IV_SynchronizedStart::Fields fields = twoChannelFields();
    fields.vStackSamples.clear();
    const IV_SynchronizedStart start(std::move(fields));
    expectMessage<std::runtime_error>([&] { start.getVStopTime(); }, "v stack sample empty");
    // With the full list this time, 50 ms after the first stack sample, would be in stack 0; with
    // an empty list the lookup answers s_no_stack and does not throw.
    EXPECT_EQ(start.getStackIndex(s_v_first + s_ms * 150), IV_SynchronizedStart::s_no_stack);
}

// Stack samples 100, 200, 300 at 1 ms, the first stack sample at time T.
TEST(SynchronizedStartAccessors, StackIndexOfATime) {
    const IV_SynchronizedStart start(twoChannelFields());
    const HighPrecisionTime t = start.getVStartTime();
    const std::uint64_t none = IV_SynchronizedStart::s_no_stack;
    // Stack 0 runs from sample 101 to 200 and stack 1 from 201 to 300, so a boundary sample
    // belongs to the stack it closes. Half a sample after the start still counts as the first
    // stack sample and is in no stack. The first case lies before the recording begins, and the
    // last is about 3.15e12 samples away, more than 32 bits can count.
    const std::pair<HighPrecisionTime, std::uint64_t> cases[] = {
        {t - s_ms * 1000, none},
        {t - s_ms, none},
        {t, none},
        {t + s_ms / 2, none},
        {t + s_ms, 0},
        {t + s_ms * 100, 0},
        {t + s_ms * 101, 1},
        {t + s_ms * 200, 1},
        {t + s_ms * 201, none},
        {t + HighPrecisionTime::s_day * 36500, none},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(start.getStackIndex(time), expected)
            << (time - t).toNanoseconds() << " ns after the first stack sample";
}

TEST(SynchronizedStartAccessors, StopSamplesAndTimesBeyondTheirRangeThrow) {
    IV_SynchronizedStart::Fields fields = twoChannelFields();
    fields.vStackSamples = {100, std::numeric_limits<std::uint64_t>::max() - 10};
    const IV_SynchronizedStart start(std::move(fields));
    // The last entry plus the 100 samples of a period exceeds the 64-bit maximum.
    EXPECT_THROW(start.getVStopSample(1), std::overflow_error);
    // No period is added here: the sample number fits, but about 1.8e19 samples of 1 ms make a
    // time too large to represent, so the conversion is what throws.
    EXPECT_THROW(start.getVStopTime(), std::overflow_error);
}

TEST(SynchronizedStartAccessors, CopiesShareChannelsAndMovesEmptyTheSource) {
    IV_SynchronizedStart start(twoChannelFields());
    const IV_SynchronizedStart copy = start;
    EXPECT_EQ(copy.getCoarseVp(3), 10.0);
    EXPECT_TRUE(copy.hasIData());

    IV_SynchronizedStart moved = std::move(start);
    EXPECT_FALSE(start.hasIData());
    EXPECT_TRUE(start.getVStackSamples().empty());
    EXPECT_THROW(start.getCoarseVp(3), std::out_of_range);
    EXPECT_EQ(start.getNStack(), 2u);
    EXPECT_EQ(moved.getCoarseVp(3), 10.0);

    // The reference puts the same object on both sides of the move assignment. Moving members onto
    // themselves could empty them, so the values and the stack list are checked to have survived.
    IV_SynchronizedStart& self = moved;
    moved = std::move(self);
    EXPECT_EQ(moved.getCoarseVp(7), -3.0);
    EXPECT_EQ(moved.getVStackSamples().size(), 3u);
}

// The time-offset fit is the synchronised start's own static operation.
TEST(SynchronizedStartAccessors, OffersTheTimeOffsetFit) {
    const std::vector<double> samples(10, 1.0);
    expectMessage<std::range_error>(
        [&] {
            // Called without any object. The first iterator pair is empty and the second spans ten
            // samples, so one empty range is enough for the range_error.
            IV_SynchronizedStart::fitDeltaT(samples.cbegin(), samples.cbegin(), samples.cbegin(),
                                            samples.cend(), 0.0, 1.0, nullptr, nullptr);
        },
        "cannot search in empty data");
}

} // namespace
