#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"
#include "signalcore/processing/driver/tests/FailingExtractor.h"
#include "signalcore/processing/driver/tests/PolarityRuleCases.h"
#include "testsupport/ExpectMessage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace drivertest;

Processor::VStartResults processWithI(const Recording& recording, const Processor::Options& options,
                                      Processor::OffsetCallback& offsets) {
    return Processor::processVStart(recording.model.currentChannel, recording.model.voltageChannels,
                                    options, offsets, noProgress());
}

Processor::VStartResults processWithI(const Recording& recording,
                                      const Processor::Options& options = {}) {
    SecondsSpy spy;
    return processWithI(recording, options, spy);
}

// The sample of the first stack front of a result.
double firstFront(const InjectionResult& result) {
    return static_cast<double>(result.getStackSamplesV().front().first);
}

// Each channel has one result per sequence, in time order, each inside its
// sequence.
void expectOnePerSequence(const Recording& recording, const Shape& shape,
                          const Processor::VStartResults& results) {
    ASSERT_EQ(results.size(), static_cast<std::size_t>(shape.channels));
    for (const auto& [number, list] : results) {
        SCOPED_TRACE("channel " + std::to_string(number));
        ASSERT_EQ(list.size(), static_cast<std::size_t>(shape.sequences));
        int k = 0;
        for (const auto& result : list) {
            SCOPED_TRACE("sequence " + std::to_string(k));
            const auto [start, end] = recording.sequenceSpan(shape, k++);
            EXPECT_GE(firstFront(*result), start - 1.0);
            EXPECT_LT(firstFront(*result), end);
        }
    }
}

// R within a noise-derived bound of what the earth model gives for the
// result's windows: the mean of n samples of noise sigma over a current I0.
void expectResistances(const Recording& recording, const Shape& shape,
                       const Processor::VStartResults& results) {
    const double current = recording.setup.injection.current;
    const std::uint64_t onTime = static_cast<std::uint64_t>(std::llround(shape.period / 4 / 0.01));
    for (const auto& [number, list] : results) {
        const recordings::Trace& trace = recording.survey.voltages.at(number - 1);
        for (const auto& result : list) {
            const recordings::Windows windows{result->getVDelay(), result->getVEnd(), onTime, {}};
            const auto expected =
                recordings::expectPolarity(recording.setup.injection, trace.model,
                                           result->getStackSamplesV().front().first, windows);
            const double n = static_cast<double>(onTime - windows.vDelay - windows.vEnd);
            const double bound = 6.0 * shape.noiseSigma / std::sqrt(n) / current;
            EXPECT_NEAR(result->getResistance(), expected.resistance, bound)
                << "channel " << number;
        }
    }
}

TEST(ProcessVStartTest, EverySequenceGivesOneResultPerChannelInTimeOrder) {
    const Shape shape;
    const Recording recording(shape);
    const auto results = processWithI(recording);
    expectOnePerSequence(recording, shape, results);
    expectResistances(recording, shape, results);
}

} // namespace

namespace {

// Every result of the run has computation type 2 and R of the given sign.
void expectBatchResults(const Processor::VStartResults& results, double sign) {
    for (const auto& [number, list] : results)
        for (const auto& result : list) {
            EXPECT_EQ(result->getComputationType(), ResultComputationType::BatchComputed);
            EXPECT_GT(sign * result->getResistivity(), 0.0) << "channel " << number;
        }
}

class PolarityRulesTest : public testing::TestWithParam<PolarityCase> {};

TEST_P(PolarityRulesTest, AppliesTheRulesToEveryResult) {
    Shape shape;
    shape.sequences = 2;
    shape.resistance = 2.0 * GetParam().resistanceSign;
    const Recording recording(shape);
    Processor::Options options;
    options.absRho = GetParam().absRho;
    options.reversePolarity = GetParam().reversePolarity;
    const auto results = processWithI(recording, options);
    ASSERT_EQ(results.at(1).size(), 2u);
    expectBatchResults(results, GetParam().expectedSign);
}

INSTANTIATE_TEST_SUITE_P(Rules, PolarityRulesTest, testing::ValuesIn(polarityRuleCases()),
                         polarityCaseName);

TEST(ProcessVStartGuardsTest, EmptyVMapGivesNoEntry) {
    const Recording recording(Shape{});
    SecondsSpy spy;
    EXPECT_TRUE(Processor::processVStart(recording.model.currentChannel, {}, Processor::Options(),
                                         spy, noProgress())
                    .empty());
    EXPECT_TRUE(Processor::processVStart({}, Processor::Options(), noProgress()).empty());
}

TEST(ProcessVStartGuardsTest, StartWithoutSamplesGivesEmptyLists) {
    const Recording recording(Shape{});
    recording.model.voltageStatus->nsample = 0;
    SecondsSpy spy;
    for (const auto& results :
         {processWithI(recording, {}, spy),
          Processor::processVStart(recording.model.voltageChannels, {}, noProgress())}) {
        ASSERT_EQ(results.size(), 2u);
        EXPECT_TRUE(results.at(1).empty());
        EXPECT_TRUE(results.at(2).empty());
    }
}

TEST(ProcessVStartGuardsTest, ChannelsOfTwoStatusesAreRefused) {
    const Recording recording(Shape{});
    Processor::VChannels v = recording.model.voltageChannels;
    v[5] = recording.model.currentChannel;
    SecondsSpy spy;
    expectMessage<std::runtime_error>(
        [&] { Processor::processVStart(recording.model.currentChannel, v, {}, spy, noProgress()); },
        "can only process a single V start from a single device");
    expectMessage<std::runtime_error>([&] { Processor::processVStart(v, {}, noProgress()); },
                                      "can only process a single V start from a single device");
}

// A whole-second clock error that every start shows: the PPS vote moves
// the V start time and tells it before, unless the correction is off.
struct VoteRunCase {
    std::string name;
    int sequences;
    bool useIWave;
    std::vector<int> expectedMoves;
};

class PpsVoteRunTest : public testing::TestWithParam<VoteRunCase> {};

TEST_P(PpsVoteRunTest, MovesByTheVotedOffset) {
    Shape shape;
    shape.sequences = GetParam().sequences;
    shape.clockOffset = HighPrecisionTime::s_second;
    const Recording recording(shape);
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    Processor::Options options;
    options.sync.useIWave = GetParam().useIWave;
    SecondsSpy spy;
    const auto results = processWithI(recording, options, spy);
    EXPECT_EQ(spy.moves, GetParam().expectedMoves);
    const std::int64_t moved = GetParam().expectedMoves.empty() ? 0 : GetParam().expectedMoves[0];
    EXPECT_EQ(recording.model.voltageStatus->getStartTime(),
              before - HighPrecisionTime::s_second * moved);
    EXPECT_EQ(results.at(1).size(), static_cast<std::size_t>(shape.sequences));
}

INSTANTIATE_TEST_SUITE_P(Runs, PpsVoteRunTest,
                         testing::Values(VoteRunCase{"ThreeStartsAgree", 3, false, {1}},
                                         VoteRunCase{"SingleStartIsNotCorrected", 1, false, {}},
                                         VoteRunCase{"UseIWaveMakesNoCorrection", 3, true, {}}),
                         [](const testing::TestParamInfo<VoteRunCase>& info) {
                             return info.param.name;
                         });

// The first two sequences recorded without V PPS pair on their lag (PPS
// offset 0); the third shows the 1 s clock error. The vote keeps 0 and the
// resynchronisation rebuilds the third start from the I wave: it must be
// searched after the starts kept before it, not from the head of the
// recording again (which would give the first sequence twice).
TEST(ResynchronisationTest, RebuildsAStartAfterTheStartsKeptBeforeIt) {
    Shape shape;
    shape.clockOffset = HighPrecisionTime::s_second;
    const Recording recording = withPpsFromTheThirdSequence(shape);
    SecondsSpy spy;
    const auto results = processWithI(recording, {}, spy);
    EXPECT_TRUE(spy.moves.empty());
    for (const auto& [number, list] : results) {
        SCOPED_TRACE("channel " + std::to_string(number));
        ASSERT_EQ(list.size(), 3u);
        int k = 0;
        for (const auto& result : list) {
            const auto [start, end] = recording.sequenceSpan(shape, k++);
            // A start rebuilt from the I wave is placed by the uncorrected clock.
            EXPECT_GE(firstFront(*result), start - 101.0) << "sequence " << k - 1;
            EXPECT_LT(firstFront(*result), end) << "sequence " << k - 1;
        }
    }
}

// Sequences of 6, 9 and 6 periods; the stacks of the long one cannot be
// processed. Its channels get no element for it, the other sequences keep
// their results, in time order.
TEST(FailedSequenceTest, KeepsTheResultsOfTheOtherSequences) {
    Shape shape;
    recordings::SurveySetup setup = setupOf(shape);
    setup.injection.sequences[1].periods = 9;
    setup.injection.sequences[2].start += 3 * shape.period;
    const auto longer = static_cast<std::uint64_t>(3 * shape.period * 100.0);
    setup.currentRecorder.sampleCount += longer;
    setup.voltageRecorder.sampleCount += longer;
    const recordings::Survey survey = recordings::generate(setup);
    const recordings::RecordingModel model = recordings::toModel(setup, survey);
    Processor::Options options;
    options.square.psExtractor = std::make_shared<FailingOnLongSequences>(2 * 6 + 1);
    SecondsSpy spy;
    Processor::VStartResults results;
    ASSERT_NO_THROW(results = Processor::processVStart(model.currentChannel, model.voltageChannels,
                                                       options, spy, noProgress()));
    for (const auto& [number, list] : results) {
        SCOPED_TRACE("channel " + std::to_string(number));
        ASSERT_EQ(list.size(), 2u);
        EXPECT_LT(firstFront(*list.front()), firstFront(*list.back()));
        EXPECT_EQ(list.front()->getStackSamplesV().size(), list.back()->getStackSamplesV().size());
    }
}

// I channel on the V status itself: no correction of the clock at all.
TEST(ProcessVStartTest, IOnTheVStatusMakesNoCorrection) {
    Shape shape;
    shape.clockOffset = HighPrecisionTime::s_second;
    const Recording recording(shape);
    const auto& source = *recording.model.currentChannel;
    const auto i = std::make_shared<fakes::FakeChannel>(
        recording.model.voltageStatus, 0, source.getQuadrupole(), source.getData(), false);
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    SecondsSpy spy;
    Processor::processVStart(i, recording.model.voltageChannels, {}, spy, noProgress());
    EXPECT_TRUE(spy.moves.empty());
    EXPECT_EQ(recording.model.voltageStatus->getStartTime(), before);
}

} // namespace
