#include "setupdialogs/resync/ChannelTimeSpan.h"

#include "signalcore/model/tests/FakeModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Channel = std::shared_ptr<BareIV_Channel>;

const HighPrecisionTime s_epoch(1'700'000'000, 0);

// A channel whose start begins `start` seconds after the epoch and holds
// `seconds` of 10 ms samples.
Channel channelOver(double start, double seconds) {
    const auto samples = static_cast<std::uint64_t>(seconds * 100.0);
    auto status = std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(1, 2),
                                                      s_epoch + HighPrecisionTime(start),
                                                      HighPrecisionTime::s_hundredth, samples);
    return std::make_shared<fakes::FakeChannel>(status, 1, Quadrupole(), std::vector<double>{});
}

HighPrecisionTime at(double seconds) {
    return s_epoch + HighPrecisionTime(seconds);
}

TEST(ChannelTimeSpan, StartAndEndOfTheChannelsStart) {
    HighPrecisionTime start;
    HighPrecisionTime end;
    om_utils::getStartAndEndFile(channelOver(10.0, 30.0), start, end);
    EXPECT_EQ(start, at(10.0));
    EXPECT_EQ(end, at(40.0));
}

struct MatchCase {
    const char* name;
    Channel a;
    Channel b;
    bool expected;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.name;
}

class IsMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(IsMatch, TellsACommonSpan) {
    EXPECT_EQ(om_utils::isMatch(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, IsMatch,
    testing::Values(
        MatchCase{"Overlapping", channelOver(0.0, 20.0), channelOver(10.0, 20.0), true},
        MatchCase{"Inside", channelOver(0.0, 50.0), channelOver(10.0, 5.0), true},
        MatchCase{"BEndsWhenAStarts", channelOver(20.0, 10.0), channelOver(0.0, 20.0), false},
        MatchCase{"AEndsWhenBStarts", channelOver(0.0, 20.0), channelOver(20.0, 10.0), false},
        MatchCase{"Apart", channelOver(0.0, 10.0), channelOver(30.0, 10.0), false},
        MatchCase{"NoA", nullptr, channelOver(0.0, 10.0), false},
        MatchCase{"NoB", channelOver(0.0, 10.0), nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairTimeCase {
    const char* name;
    Channel first;
    Channel second;
    bool match;
    std::optional<double> firstTime; // seconds after the epoch; none for null
    std::optional<double> endTime;
};

void PrintTo(const PairTimeCase& c, std::ostream* out) {
    *out << c.name;
}

class PairTimes : public testing::TestWithParam<PairTimeCase> {};

void expectTime(const std::shared_ptr<const HighPrecisionTime>& got,
                const std::optional<double>& expected, const char* what) {
    if (!expected) {
        EXPECT_EQ(got, nullptr) << what;
        return;
    }
    ASSERT_NE(got, nullptr) << what;
    EXPECT_EQ(*got, at(*expected)) << what;
}

TEST_P(PairTimes, PlaceTheWindow) {
    const PairTimeCase& c = GetParam();
    expectTime(om_utils::getFirstTime(c.first, c.second, c.match), c.firstTime, "first time");
    expectTime(om_utils::getEndTime(c.first, c.second, c.match), c.endTime, "end time");
}

// First channel over [0, 40) s, second over [10, 50) s unless said.
INSTANTIATE_TEST_SUITE_P(
    Channels, PairTimes,
    testing::Values(PairTimeCase{"NoSecond", channelOver(0.0, 40.0), nullptr, true, std::nullopt,
                                 std::nullopt},
                    PairTimeCase{"NoChannels", nullptr, nullptr, false, std::nullopt, std::nullopt},
                    PairTimeCase{"NoFirst", nullptr, channelOver(10.0, 40.0), true, 10.0, 50.0},
                    PairTimeCase{"SecondWithoutSamples", channelOver(0.0, 40.0),
                                 channelOver(10.0, 0.0), true, 0.0, 40.0},
                    PairTimeCase{"FirstWithoutSamples", channelOver(0.0, 0.0),
                                 channelOver(10.0, 40.0), true, 10.0, 50.0},
                    PairTimeCase{"NeitherWithSamples", channelOver(0.0, 0.0),
                                 channelOver(10.0, 0.0), true, std::nullopt, std::nullopt},
                    PairTimeCase{"MatchTheCommonSpan", channelOver(0.0, 40.0),
                                 channelOver(10.0, 40.0), true, 10.0, 40.0},
                    PairTimeCase{"MatchTheCommonSpanSwapped", channelOver(10.0, 40.0),
                                 channelOver(0.0, 40.0), true, 10.0, 40.0},
                    PairTimeCase{"NoMatchTheWholeSpan", channelOver(0.0, 40.0),
                                 channelOver(10.0, 40.0), false, 0.0, 50.0},
                    PairTimeCase{"NoMatchTheWholeSpanSwapped", channelOver(10.0, 40.0),
                                 channelOver(0.0, 40.0), false, 0.0, 50.0},
                    PairTimeCase{"MatchAskedApartChannels", channelOver(0.0, 10.0),
                                 channelOver(30.0, 10.0), true, 0.0, 40.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
