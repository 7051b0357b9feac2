#include "setupdialogs/resync/SampleRange.h"

#include "setupdialogs/resync/ChannelSampleRange.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/tests/FakeModel.h"
#include "testsupport/recordings/RecordingModel.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using om_utils::ChannelSpan;
using om_utils::SampleRange;
using om_utils::TimeWindow;

constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_inf = std::numeric_limits<double>::infinity();

// 1000 samples from 10 s to 20 s after the reference: 100 samples a second
// over the span, so a window bound t lies at sample (t - 10) x 100.
constexpr ChannelSpan s_channel{1000, 10.0, 20.0};
// More samples than 32 bits count: 100 samples a second over 10^8 s.
constexpr ChannelSpan s_huge_channel{10'000'000'000, 0.0, 1e8};

struct RangeCase {
    const char* name;
    ChannelSpan span;
    TimeWindow window;
    double halfPeriod;
    SampleRange expected;
    bool widened;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class SampleRangeTable : public testing::TestWithParam<RangeCase> {};

TEST_P(SampleRangeTable, GivesTheExpectedSamples) {
    const RangeCase& c = GetParam();
    int asked = 0;
    const SampleRange range = om_utils::sampleRange(c.span, c.window, [&] {
        ++asked;
        return c.halfPeriod;
    });
    EXPECT_EQ(range.first, c.expected.first);
    EXPECT_EQ(range.end, c.expected.end);
    EXPECT_EQ(asked, c.widened ? 1 : 0) << "half period asked";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SampleRangeTable,
    testing::Values(
        RangeCase{"NoWindow", s_channel, {false, 12.0, 14.0}, 50.0, {0, 1000}, false},
        RangeCase{"BothBoundsZero", s_channel, {true, 0.0, 0.0}, 50.0, {0, 1000}, false},
        RangeCase{"EndsBeforeTheChannel", s_channel, {true, 2.0, 5.0}, 50.0, {0, 1000}, false},
        RangeCase{"CoversBothSides", s_channel, {true, 5.0, 25.0}, 50.0, {0, 1000}, false},
        RangeCase{"InsideWidened", s_channel, {true, 12.0, 14.0}, 50.0, {150, 450}, true},
        RangeCase{"WideningTruncated", s_channel, {true, 12.345, 14.5678}, 50.0, {184, 506}, true},
        RangeCase{"WidenedPastTheStart", s_channel, {true, 10.2, 14.0}, 50.0, {0, 450}, true},
        RangeCase{"WidenedPastTheEnd", s_channel, {true, 12.0, 19.8}, 50.0, {150, 1000}, true},
        RangeCase{"FromTheChannelStart", s_channel, {true, 10.0, 14.0}, 50.0, {0, 450}, true},
        RangeCase{"FromBeforeTheChannel", s_channel, {true, 5.0, 14.0}, 50.0, {0, 450}, true},
        RangeCase{"BeyondTheChannelEnd", s_channel, {true, 12.0, 25.0}, 50.0, {150, 1000}, true},
        RangeCase{"AfterTheChannel", s_channel, {true, 30.0, 40.0}, 50.0, {1000, 1000}, true},
        RangeCase{"OnlyAStartBound", s_channel, {true, 12.0, 0.0}, 50.0, {150, 1000}, true},
        RangeCase{"NoSamples", {0, 10.0, 10.0}, {true, 12.0, 14.0}, 50.0, {0, 0}, false},
        RangeCase{"OneSample", {1, 10.0, 10.0}, {true, 12.0, 14.0}, 50.0, {0, 1}, false},
        RangeCase{"SpanBackwards", {1000, 20.0, 10.0}, {true, 12.0, 14.0}, 50.0, {0, 1000}, false},
        RangeCase{"SpanNaN", {1000, s_nan, 20.0}, {true, 12.0, 14.0}, 50.0, {0, 1000}, false},
        RangeCase{"StartBoundNaN", s_channel, {true, s_nan, 14.0}, 50.0, {0, 450}, true},
        RangeCase{"EndBoundNaN", s_channel, {true, 12.0, s_nan}, 50.0, {150, 1000}, true},
        RangeCase{"InfiniteBounds", s_channel, {true, -s_inf, s_inf}, 50.0, {0, 1000}, false},
        RangeCase{"InfiniteWidening", s_channel, {true, 12.0, 14.0}, s_inf, {0, 1000}, true},
        RangeCase{"NaNWidening", s_channel, {true, 12.0, 14.0}, s_nan, {0, 1000}, true},
        RangeCase{"BeyondThirtyTwoBits",
                  s_huge_channel,
                  {true, 5e7, 6e7},
                  50.0,
                  {4'999'999'950, 6'000'000'050},
                  true},
        RangeCase{"HugeChannelEnd",
                  s_huge_channel,
                  {true, 5e7, 2e8},
                  50.0,
                  {4'999'999'950, 10'000'000'000},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A recorded channel: 12 periods of 8 s from 10.0037 s, 10 ms samples from
// the reference time on, so its span runs from 0 to (n - 1) x 10 ms and
// half a period is 400 samples.
class ChannelRange : public testing::Test {
protected:
    ChannelRange() : m_model(recordings::toModel(m_survey.setup(), m_survey.survey())) {}

    static recordings::SurveyPlan plan() {
        recordings::SurveyPlan p = recordings::noiselessPlan();
        p.periods = 12;
        p.samples = 13600;
        p.voltageUnits[0].earths = {recordings::Earth{}};
        return p;
    }
    IV_Channel& voltage() { return *m_model.voltageChannels.begin()->second; }
    double reference() const { return m_survey.setup().injection.origin.toSeconds(); }
    // The range of the recorded channel's span with 400 samples of widening.
    static SampleRange expectedFor(const TimeWindow& window) {
        const ChannelSpan span{13600, 0.0, 13599 * 0.01};
        return om_utils::sampleRange(span, window, [] { return 400.0; });
    }

    const recordings::StandardSurvey m_survey{plan()};
    recordings::RecordingModel m_model;
};

TEST_F(ChannelRange, HalfPeriodOfTheGivenInjectionData) {
    const InjectionData period(HighPrecisionTime(8.0), InjectionType::RhoAndIP);
    const TimeWindow window{true, 40.0, 70.0};
    EXPECT_EQ(om_utils::channelSampleRange(voltage(), window, reference(), &period),
              expectedFor(window));
}

TEST_F(ChannelRange, HalfPeriodDetectedFromTheSpectrum) {
    const TimeWindow window{true, 40.0, 70.0};
    EXPECT_EQ(om_utils::channelSampleRange(voltage(), window, reference(), nullptr),
              expectedFor(window));
}

TEST_F(ChannelRange, WithoutWindowTheWholeChannel) {
    EXPECT_EQ(om_utils::channelSampleRange(voltage(), {false, 40.0, 70.0}, reference(), nullptr),
              (SampleRange{0, 13600}));
}

TEST(ChannelRangeWithoutSamples, IsEmpty) {
    auto status = std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(1, 2),
                                                      HighPrecisionTime(1'700'000'000, 0),
                                                      HighPrecisionTime::s_hundredth, 0);
    fakes::FakeChannel channel(status, 1, Quadrupole(), {});
    EXPECT_EQ(om_utils::channelSampleRange(channel, {true, 12.0, 14.0}, 1.7e9, nullptr),
              (SampleRange{0, 0}));
}

} // namespace
