/*
 * Checks what BINX_Data gives for a stack: the samples rebuilt from the stored curve, their
 * errors, the stack boundaries and the window times. The stack size is the duty-cycle factor times
 * the injection time, divided by the sampling step; the curve fills the first half and its
 * negative the second, with the values divided by 1000. recordWithCurve() builds a record whose
 * points follow a simple formula, and point() gives the same values for the expectations. Sizes
 * and counts that are too large must be refused before memory is taken for them.
 */
#include "platform/exceptions/MessageException.h"
#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/hostilefiles/AllocationProbe.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint8_t plusMinusMode = 1; // duty-cycle factor 2
constexpr std::uint8_t fourPhaseMode = 0; // duty-cycle factor 4
constexpr std::int32_t code10ms = 10;
constexpr std::int32_t code1ms = 13;

// A curve whose point k holds 4 k + 8, exactly representable.
BINX_Data recordWithCurve(std::uint8_t mode, std::int32_t injectionTime, std::int32_t rateCode,
                          double vp = 100.0) {
    BINX_Data data;
    data.record.injectionMode = mode;
    data.record.injectionTime = injectionTime;
    data.record.samplingRateCode = rateCode;
    data.record.vp = vp;
    // The first point is 8 and not 0, so a wrong sign shows at sample 0 as well.
    for (std::size_t k = 0; k < data.record.stackCurve.size(); ++k)
        data.record.stackCurve[k] = 4.0f * static_cast<float>(k) + 8.0f;
    return data;
}

double point(std::size_t k) {
    return 4.0 * static_cast<double>(k) + 8.0;
}

std::vector<double> stackData(const BINX_Data& data, bool isV = true) {
    std::vector<double> out;
    data.fillStackData(isV, out);
    return out;
}

TEST(BinxStackCurveTest, AShortStackTakesOnePointPerSampleAndMirrorsIt) {
    // factor 2 x 100 ms at 10 ms: 20 samples, 10 per half.
    const std::vector<double> out = stackData(recordWithCurve(plusMinusMode, 100, code10ms));
    ASSERT_EQ(out.size(), 20u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i], point(i) / 1000.0) << i;
        EXPECT_EQ(out[i + 10], -point(i) / 1000.0) << i;
    }
}

TEST(BinxStackCurveTest, TheSignFollowsVpInDeviceResults) {
    // factor 4 x 50 ms at 10 ms: 20 samples.
    const std::vector<double> negative =
        stackData(recordWithCurve(fourPhaseMode, 50, code10ms, -100.0));
    ASSERT_EQ(negative.size(), 20u);
    EXPECT_EQ(negative[0], -point(0) / 1000.0);
    EXPECT_EQ(negative[10], point(0) / 1000.0);
    // With computationType 1 the same negative vp no longer turns the curve over: sample 0 is +8 /
    // 1000 again.
    BINX_Data computed = recordWithCurve(fourPhaseMode, 50, code10ms, -100.0);
    computed.record.computationType = 1;
    EXPECT_EQ(stackData(computed)[0], point(0) / 1000.0);
}

// Injection time 2000 ms at 1 ms with factor 2: 4000 samples; 4000 / 2 is
// above 1600 and 4000 / 4 is not, so four samples share each curve step.
TEST(BinxStackCurveTest, ALongStackInterpolatesBetweenPoints) {
    const std::vector<double> out = stackData(recordWithCurve(plusMinusMode, 2000, code1ms));
    ASSERT_EQ(out.size(), 4000u);
    EXPECT_EQ(out[0], point(0) / 1000.0);
    EXPECT_EQ(out[1], (point(0) * 3 + point(1)) / 4 / 1000.0);
    EXPECT_EQ(out[2], (point(0) * 2 + point(1) * 2) / 4 / 1000.0);
    EXPECT_EQ(out[4], point(1) / 1000.0);
    // Sample 1999 is the last of the first half: 1999 / 4 is step 499 with remainder 3, so point
    // 500 weighs three quarters and point 499 one.
    EXPECT_EQ(out[1999], (point(499) + point(500) * 3) / 4 / 1000.0);
    EXPECT_EQ(out[2001], -out[1]);
}

// 6402 samples: 6402 / 4 = 1600, four samples per step, and the last sample
// of the half (3200) falls on step 800, past the curve: the last point holds.
TEST(BinxStackCurveTest, SamplesPastTheLastCurvePointHoldIt) {
    const std::vector<double> out = stackData(recordWithCurve(plusMinusMode, 3201, code1ms));
    ASSERT_EQ(out.size(), 6402u);
    // Sample 3196 is step 799 exactly. Samples 3197 to 3199 would lean towards a point 800 that
    // the curve lacks, and 3200 is step 800 itself, so point 799 stands in for them.
    EXPECT_EQ(out[3196], point(799) / 1000.0);
    EXPECT_EQ(out[3199], point(799) / 1000.0);
    EXPECT_EQ(out[3200], point(799) / 1000.0);
    EXPECT_EQ(out[6401], -point(799) / 1000.0);
}

TEST(BinxStackCurveTest, TheISideIsZeros) {
    const std::vector<double> out = stackData(recordWithCurve(plusMinusMode, 100, code10ms), false);
    EXPECT_EQ(out, std::vector<double>(20, 0.0));
}

TEST(BinxStackCurveTest, ErrorsAreZerosOfTheStackSize) {
    // The value already in the vector shows that the call replaces the content and does not append
    // to it.
    std::vector<double> errors{1.0};
    recordWithCurve(fourPhaseMode, 50, code10ms).fillStackError(true, errors);
    EXPECT_EQ(errors, std::vector<double>(20, 0.0));
}

// A stack longer than the longest standard period at the finest rate is
// refused before anything is allocated for it.
TEST(BinxStackCurveTest, AnImplausiblyLongStackIsRefused) {
    const BINX_Data huge =
        recordWithCurve(fourPhaseMode, std::numeric_limits<std::int32_t>::max(), code1ms);
    // 4 x 2'147'483'647 is 8'589'934'588, beyond 32 bits, so the product has to be taken in 64
    // bits.
    EXPECT_EQ(huge.getPeriod(true), std::uint64_t{4} * 2'147'483'647);
    std::vector<double> out;
    {
        // Reset just before the calls, so that the largest allocation reported is not one from
        // building the record.
        testsupport::resetLargestAllocation();
        expectMessage<std::length_error>([&] { huge.fillStackData(true, out); }, "stack too long");
        expectMessage<std::length_error>([&] { huge.fillStackError(false, out); },
                                         "stack too long");
        EXPECT_LT(testsupport::largestAllocation(), binxtest::modestAllocation);
    }
    // The longest accepted one: 64 s of injection at 1 ms, four phases.
    const BINX_Data longest = recordWithCurve(fourPhaseMode, 64'000, code1ms);
    // 4 x 64'000 ms / 1 ms is 256'000 samples, the limit itself, which is still accepted.
    EXPECT_EQ(stackData(longest).size(), BINX_Data::maxStackSize);
}

TEST(BinxStackCurveTest, ANegativeInjectionTimeGivesAnEmptyStack) {
    // A negative time must not wrap to a huge unsigned size, which would be refused as too long.
    EXPECT_TRUE(stackData(recordWithCurve(fourPhaseMode, -500, code10ms)).empty());
}

TEST(BinxStackCurveTest, AnUnknownSamplingRateFailsTheStackButNotItsBoundaries) {
    // The reader does not know rate code 14: getPeriod() and fillStackData() throw on it, whereas
    // the boundaries fall back on 10 ms samples. With 2 stacks the fourth boundary is at 3 x 400 =
    // 1200.
    BINX_Data data = recordWithCurve(fourPhaseMode, 2000, 14);
    data.record.stackCount = 2;
    expectMessage<MessageException>([&] { data.getPeriod(true); }, "invalid sampling rate");
    std::vector<double> out;
    expectMessage<MessageException>([&] { data.fillStackData(true, out); },
                                    "invalid sampling rate");
    Result_Reader::StackBoundaries boundaries;
    data.fillStackSampleIndexes(true, boundaries);
    // 10 ms samples of a four-phase injection: (4 x 2000 / 10) / 2 = 400.
    ASSERT_EQ(boundaries.size(), 4u);
    EXPECT_EQ(boundaries[3].first, 1200u);
}

TEST(BinxStackCurveTest, BoundariesAlternateFromThePolarityOfVp) {
    BINX_Data data = recordWithCurve(fourPhaseMode, 2000, code10ms);
    // A count of 3 gives five boundaries, as a count of 2 gives four in the test above: the count
    // plus two.
    data.record.stackCount = 3;
    Result_Reader::StackBoundaries boundaries;
    data.fillStackSampleIndexes(true, boundaries);
    // 4 x 2000 ms / 10 ms = 800 samples a stack, boundaries every 400.
    const Result_Reader::StackBoundaries expected = {{0, StackPhase::Positive},
                                                     {400, StackPhase::Negative},
                                                     {800, StackPhase::Positive},
                                                     {1200, StackPhase::Negative},
                                                     {1600, StackPhase::Positive}};
    EXPECT_EQ(boundaries, expected);

    data.record.vp = -1.0;
    data.fillStackSampleIndexes(false, boundaries);
    const Result_Reader::StackBoundaries onISide = {{0, StackPhase::Negative},
                                                    {0, StackPhase::Positive},
                                                    {0, StackPhase::Negative},
                                                    {0, StackPhase::Positive},
                                                    {0, StackPhase::Negative}};
    EXPECT_EQ(boundaries, onISide);
}

TEST(BinxStackCurveTest, StackCountsOutsideReasonAreBounded) {
    BINX_Data data = recordWithCurve(fourPhaseMode, 2000, code10ms);
    Result_Reader::StackBoundaries boundaries;
    // A negative count gives the two boundaries that a count of 0 would by the rule of count plus
    // two.
    data.record.stackCount = -5;
    data.fillStackSampleIndexes(true, boundaries);
    EXPECT_EQ(boundaries.size(), 2u);
    data.record.stackCount = std::numeric_limits<std::int32_t>::max();
    testsupport::resetLargestAllocation();
    expectMessage<std::length_error>([&] { data.fillStackSampleIndexes(true, boundaries); },
                                     "too many stacks");
    EXPECT_LT(testsupport::largestAllocation(), binxtest::modestAllocation);
}

TEST(BinxStackCurveTest, WindowTimesAddTheCountedWidthsInTenths) {
    BinxRecord record;
    record.firstWindowStart = 305;
    // Each width is divided by ten on its own, dropping the remainder, before it is added: 305 /
    // 10 = 30, then 30 + 50 / 10 = 35, then 35 + 125 / 10 = 47; adding first would give 48. The
    // width 0 ends the windows, so 70 adds no boundary.
    record.windowWidths = {50, 125, 0, 70};
    BINX_Data built;
    built.record = record;
    std::ostringstream out;
    built.writeToFile(out);
    std::istringstream in(out.str());
    const BINX_Data read(in, {});
    std::vector<std::uint64_t> boundaries;
    read.fillTM(boundaries);
    EXPECT_EQ(boundaries, (std::vector<std::uint64_t>{30, 35, 47}));
}

} // namespace
