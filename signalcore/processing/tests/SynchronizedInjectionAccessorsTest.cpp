#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "testsupport/ExpectMessage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace fakes;

const HighPrecisionTime s_ms = HighPrecisionTime::s_millisecond;
const HighPrecisionTime s_v_start = HighPrecisionTime(1'700'000'000, 0);
const HighPrecisionTime s_i_start = HighPrecisionTime(1'700'000'002, 0);

std::shared_ptr<FakeChannel> channel(HighPrecisionTime start, HighPrecisionTime sampleTime,
                                     bool isV) {
    auto status =
        std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(1, 1), start, sampleTime, 5000);
    return std::make_shared<FakeChannel>(status, 1, dipole(0.0, 10.0),
                                         std::vector<double>(5000, 0.0), isV);
}

// V at 1 ms with fronts 100, 200, 300, 400 (a period of 200 ms); I at 2 ms
// with the same fronts at 50, 100, 150, 200.
IV_SynchronizedInjection::Fields pairFields() {
    IV_SynchronizedInjection::Fields f;
    f.vChannel = channel(s_v_start, s_ms, true);
    f.iChannel = channel(s_i_start, s_ms * 2, false);
    f.vStackSamples = {100, 200, 300, 400};
    f.iStackSamples = {50, 100, 150, 200};
    f.vStartTime = s_v_start + s_ms * 100;
    f.iStartTime = s_i_start + s_ms * 100;
    f.period = InjectionData(s_ms * 200);
    // Four fronts, half a period apart, bound three stacks.
    f.nStack = 3;
    f.coarseVp = 6.0;
    f.coarseIn = 2.0;
    f.ppsOffsetSeconds = -2;
    return f;
}

TEST(SynchronizedInjectionAccessors, StackIndexOfATime) {
    const IV_SynchronizedInjection injection(pairFields());
    const HighPrecisionTime t = injection.getVStartTime();
    const std::uint64_t none = IV_SynchronizedInjection::s_no_stack;
    // A stack excludes its opening front and includes its closing one. The first front itself is
    // in no stack, 300 ms later is sample 400, which closes stack 2, and one sample more is past
    // the end.
    const std::pair<HighPrecisionTime, std::uint64_t> cases[] = {
        {t - s_ms, none}, {t, none}, {t + s_ms, 0}, {t + s_ms * 300, 2}, {t + s_ms * 301, none},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(injection.getStackIndex(time), expected) << (time - t).toNanoseconds() << " ns";
}

TEST(SynchronizedInjectionAccessors, StackBoundariesOnBothSides) {
    const IV_SynchronizedInjection injection(pairFields());
    EXPECT_EQ(injection.getVStartSample(), 100u);
    EXPECT_EQ(injection.getVStopSample(), 400u);
    // Stop samples cover a whole period from their front.
    EXPECT_EQ(injection.getVStopSample(1), 400u);
    EXPECT_EQ(injection.getIStopSample(1), 200u);
    EXPECT_EQ(injection.getVStartTime(2), s_v_start + s_ms * 300);
    EXPECT_EQ(injection.getVStopTime(), s_v_start + s_ms * 400);
    // Without an index the stop is the last front, 400; with index 3 a period is added to that
    // front, 400 + 200 = 600 ms.
    EXPECT_EQ(injection.getVStopTime(3), s_v_start + s_ms * 600);
    EXPECT_EQ(injection.getIStartTime(1), s_i_start + s_ms * 200);
    EXPECT_EQ(injection.getIStopTime(), s_i_start + s_ms * 400);
    EXPECT_EQ(injection.getIStopTime(0), s_i_start + s_ms * 300);
    EXPECT_EQ(injection.getCoarseR(), 3.0);
    EXPECT_EQ(injection.ppsOffset(), -2);
    EXPECT_EQ(injection.getISampleTime(), s_ms * 2);
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // a single element type.
    for (auto access : {+[](const IV_SynchronizedInjection& i) { i.getVStartSample(4); },
                        +[](const IV_SynchronizedInjection& i) { i.getVStopTime(4); },
                        +[](const IV_SynchronizedInjection& i) { i.getIStartTime(4); }})
        expectMessage<std::out_of_range>([&] { access(injection); }, "invalid vector subscript");
}

TEST(SynchronizedInjectionAccessors, VChannelAlone) {
    IV_SynchronizedInjection::Fields f = pairFields();
    f.iChannel.reset();
    f.iStackSamples.clear();
    f.iData = {0.0};
    // A zero current makes the resistance 6.0 / 0.0, expected as infinity and not as an exception.
    f.coarseIn = 0.0;
    const IV_SynchronizedInjection alone(std::move(f));
    EXPECT_FALSE(alone.hasIData());
    EXPECT_EQ(alone.getISampleTime(), alone.getVSampleTime());
    EXPECT_TRUE(std::isinf(alone.getCoarseR()));
    expectMessage<std::runtime_error>([&] { alone.getIStopTime(); }, "i stack sample empty");
    expectMessage<std::out_of_range>([&] { alone.getIStopSample(0); }, "invalid vector subscript");
}

TEST(SynchronizedInjectionAccessors, StopSampleBeyondTheIndexRangeThrows) {
    IV_SynchronizedInjection::Fields f = pairFields();
    // The front itself fits in 64 bits, but adding the 200 samples of a period would pass the
    // maximum; the accessor has to throw instead of wrapping to a small index.
    f.vStackSamples.back() = std::numeric_limits<std::uint64_t>::max() - 5;
    const IV_SynchronizedInjection injection(std::move(f));
    EXPECT_THROW(injection.getVStopSample(3), std::overflow_error);
    f = pairFields();
    f.vStackSamples.clear();
    const IV_SynchronizedInjection empty(std::move(f));
    expectMessage<std::runtime_error>([&] { empty.getVStopTime(); }, "v stack sample empty");
}

TEST(SynchronizedInjectionAccessors, CopiesShareTheChannels) {
    const IV_SynchronizedInjection injection(pairFields());
    const IV_SynchronizedInjection copy = injection;
    EXPECT_EQ(copy.getVSampleTime(), injection.getVSampleTime());
    // Equal addresses show that the accessor returns a reference into an object both copies share,
    // not into either copy.
    EXPECT_EQ(&copy.getVSampleTime(), &injection.getVSampleTime());
}

} // namespace
