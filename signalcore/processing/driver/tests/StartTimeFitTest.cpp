#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"
#include "testsupport/ExpectMessage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace drivertest;

// A V clock off by a fraction of a second: with PPS on both recorders the
// fronts pair nowhere, so every start is placed from the I wave alone.
Shape offShape(HighPrecisionTime clockOffset) {
    Shape shape;
    shape.sequences = 2;
    shape.periods = 5;
    shape.clockOffset = clockOffset;
    return shape;
}

// The V channels of several recordings on one status, so that each channel
// carries its own clock error.
Processor::VChannels channelsWithErrors(const std::vector<Recording>& recordings) {
    const auto& first = recordings.front().model;
    Processor::VChannels v;
    std::uint64_t number = 1;
    for (const Recording& recording : recordings) {
        const auto& source = *recording.model.voltageChannels.at(1);
        v[number] = std::make_shared<fakes::FakeChannel>(first.voltageStatus, number,
                                                         source.getQuadrupole(), source.getData());
        ++number;
    }
    return v;
}

// The recording of a V recorder whose PPS marks come at true whole seconds
// while its time stamps are off by the clock offset: the marks sit at the
// clock's fraction of a second on its own time.
Recording withTruePps(const Shape& shape) {
    Recording recording(shape);
    recordings::Recorder truth = recording.setup.voltageRecorder;
    truth.start = truth.start - shape.clockOffset;
    recording.model.voltageStatus->pps = recordings::ppsMarks(truth);
    return recording;
}

// A V channel on which the time-offset fit cannot converge: one sample of
// it is not a number, so that every objective value is NaN.
void makeUnfittable(IV_Channel& channel) {
    auto& data = dynamic_cast<fakes::FakeChannel&>(channel).data;
    data[data.size() / 2] = NAN;
}

// processVStart leaves the V start time where it was, tells no move, and
// gives both sequences of every channel placed from the I wave.
void expectUncorrectedNoisyStarts(const Recording& recording, const HighPrecisionTime& before) {
    NanosecondSpy spy;
    const auto results =
        Processor::processVStart(recording.model.currentChannel, recording.model.voltageChannels,
                                 Processor::Options(), spy, noProgress());
    EXPECT_TRUE(spy.statuses.empty());
    EXPECT_EQ(recording.model.voltageStatus->getStartTime(), before);
    for (const auto& [number, list] : results) {
        ASSERT_EQ(list.size(), 2u) << "channel " << number;
        for (const auto& result : list)
            EXPECT_TRUE(result->isNoisy()) << "channel " << number;
    }
}

struct AgreementCase {
    std::string name;
    // Per V channel, in tenths of a millisecond; none: a channel that cannot
    // be fitted.
    std::vector<std::optional<std::int64_t>> errorsMs10;
    std::int64_t expectedNs; // 0: channels disagree or none was fitted
};

class FitVChannelsTest : public testing::TestWithParam<AgreementCase> {};

TEST_P(FitVChannelsTest, TakesTheMiddleOnlyWhenTheChannelsAgree) {
    std::vector<Recording> recordings;
    for (const auto& error : GetParam().errorsMs10) {
        Shape shape = offShape(HighPrecisionTime::fromNanoseconds(error.value_or(0) * 100'000));
        shape.sequences = 1;
        recordings.emplace_back(shape);
    }
    const auto v = channelsWithErrors(recordings);
    for (std::size_t k = 0; k < recordings.size(); ++k)
        if (!GetParam().errorsMs10[k])
            makeUnfittable(*v.at(k + 1));
    const std::int64_t fitted = Processor::fitVChannels(v, recordings.front().model.currentChannel,
                                                        Processor::Options(), noProgress());
    if (GetParam().expectedNs == 0)
        EXPECT_EQ(fitted, 0);
    else
        EXPECT_NEAR(static_cast<double>(fitted), static_cast<double>(GetParam().expectedNs), 1e6);
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, FitVChannelsTest,
    testing::Values(AgreementCase{"WithinTenMilliseconds", {4000, 4050, 4080}, 404'000'000},
                    AgreementCase{"TwentyMillisecondsApart", {4000, 4200}, 0},
                    AgreementCase{"OneChannel", {-3000}, -300'000'000},
                    // The unfitted channel must neither stop the call nor count as a
                    // zero offset, which would spoil the agreement.
                    AgreementCase{"UnfittableChannelBetweenTwoThatAgree",
                                  {4000, std::nullopt, 4080},
                                  404'000'000},
                    AgreementCase{"UnfittableFirstChannel", {std::nullopt, -3000}, -300'000'000},
                    AgreementCase{"NoChannelFittable", {std::nullopt, std::nullopt}, 0}),
    [](const testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

TEST(FitVChannelsTest, NoChannelWithSamplesGivesNoOffset) {
    const Recording recording(offShape(HighPrecisionTime::s_second / 3));
    recording.model.currentStatus->nsample = 0;
    EXPECT_EQ(Processor::fitVChannels(recording.model.voltageChannels,
                                      recording.model.currentChannel, Processor::Options(),
                                      noProgress()),
              0);
}

// A window applied that lies wholly before or after the recordings leaves
// no sample to fit: no offset, and no index beyond the samples.
class WindowMissingTheRecording : public testing::TestWithParam<int> {};

TEST_P(WindowMissingTheRecording, GivesNoOffset) {
    const Recording recording(offShape(HighPrecisionTime::s_second / 3));
    Processor::Options options;
    options.ignoreSyncWindow = false;
    const HighPrecisionTime away = HighPrecisionTime::s_second * (GetParam() * 100'000);
    options.sync.windowStart = recording.setup.injection.origin + away;
    options.sync.windowStop = options.sync.windowStart + HighPrecisionTime::s_second * 60;
    EXPECT_EQ(Processor::fitVChannels(recording.model.voltageChannels,
                                      recording.model.currentChannel, options, noProgress()),
              0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMissingTheRecording, testing::Values(-1, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param < 0 ? "Before" : "After");
                         });

// Only a fit that finds no offset is passed over: any other error of the
// fit still leaves the call.
TEST(FitVChannelsTest, OtherFitErrorsLeaveTheCall) {
    const Recording recording(offShape(HighPrecisionTime::s_second / 3));
    recording.model.voltageStatus->startTime =
        recording.model.voltageStatus->startTime + HighPrecisionTime::s_second * 100'000;
    expectMessage<std::domain_error>(
        [&] {
            Processor::fitVChannels(recording.model.voltageChannels, recording.model.currentChannel,
                                    Processor::Options(), noProgress());
        },
        "v and i data does not overlap");
}

// Every start placed from the I wave and no V channel fittable: the start
// time stays, nothing is told, and the starts are processed uncorrected.
TEST(FitVChannelsTest, NoFittableChannelLeavesTheStartUncorrected) {
    const Shape shape = offShape(HighPrecisionTime::s_second / 3);
    const Recording recording = withTruePps(shape);
    for (const auto& entry : recording.model.voltageChannels)
        makeUnfittable(*entry.second);
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    expectUncorrectedNoisyStarts(recording, before);
}

struct MoveCase {
    std::string name;
    std::int64_t clockOffsetNs;
    // PPS marks at true whole seconds on the V side, or none there: without
    // marks a V clock that reads early pairs its fronts nowhere.
    bool vPps;
    int seconds;
};

// The V start of a case: every start placed from the I wave alone, and
// a start time corrected by the clock offset lets the fronts pair.
Recording offRecording(const MoveCase& c) {
    Shape shape = offShape(HighPrecisionTime::fromNanoseconds(c.clockOffsetNs));
    shape.vPps = c.vPps;
    return c.vPps ? withTruePps(shape) : Recording(shape);
}

class FittedMoveTest : public testing::TestWithParam<MoveCase> {};

// The fitted move is kept once it lets the starts pair their fronts, and it
// is told exactly: the nanosecond form gets the move the start time made.
TEST_P(FittedMoveTest, KeepsAndTellsTheExactMove) {
    const Recording recording = offRecording(GetParam());
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    NanosecondSpy spy;
    const auto results =
        Processor::processVStart(recording.model.currentChannel, recording.model.voltageChannels,
                                 Processor::Options(), spy, noProgress());
    ASSERT_EQ(spy.exactMoves.size(), 1u);
    EXPECT_TRUE(spy.moves.empty());
    EXPECT_EQ(spy.statuses[0], recording.model.voltageStatus);
    const std::int64_t move = spy.exactMoves[0];
    EXPECT_NEAR(static_cast<double>(move), static_cast<double>(GetParam().clockOffsetNs), 5e6);
    EXPECT_EQ((before - recording.model.voltageStatus->getStartTime()).toNanoseconds(), move);
    for (const auto& [number, list] : results) {
        ASSERT_EQ(list.size(), 2u) << "channel " << number;
        for (const auto& result : list)
            EXPECT_FALSE(result->isNoisy()) << "channel " << number;
    }
}

// A callback that knows only whole seconds still gets them.
TEST_P(FittedMoveTest, TellsWholeSecondsToTheSecondsForm) {
    const Recording recording = offRecording(GetParam());
    SecondsSpy spy;
    Processor::processVStart(recording.model.currentChannel, recording.model.voltageChannels,
                             Processor::Options(), spy, noProgress());
    EXPECT_EQ(spy.moves, std::vector<int>{GetParam().seconds});
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, FittedMoveTest,
    testing::Values(MoveCase{"ClockAheadByOneAndSevenTenths", 1'700'000'000, true, 1},
                    MoveCase{"ClockBehindByThreeTenths", -300'000'000, false, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// PPS marks on the whole seconds of a V clock that is late by a fraction of
// a second: the fit finds the clock error, but once the start time is
// corrected the marks are off by that fraction, so that the fronts still
// pair nowhere. The move is undone and nobody is told of it.
TEST(FittedMoveTest, MoveThatPairsNoStartIsUndone) {
    const Recording recording(offShape(HighPrecisionTime::s_second * 3 / 10));
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    ASSERT_NEAR(static_cast<double>(Processor::fitVChannels(recording.model.voltageChannels,
                                                            recording.model.currentChannel,
                                                            Processor::Options(), noProgress())),
                3e8, 5e6);
    expectUncorrectedNoisyStarts(recording, before);
}

} // namespace
