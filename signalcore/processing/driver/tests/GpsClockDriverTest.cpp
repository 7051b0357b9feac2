// processVStart on generated recordings whose recorders mark their PPS at
// the true GPS seconds while the V recorder stamps its samples on a clock of
// its own: the moves of the V start time it keeps and tells.

#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace drivertest;

// The V recorder's clock off by `clockError` seconds, its PPS marks at the
// true whole seconds like the I recorder's.
Recording gpsRecording(const Shape& shape) {
    Recording recording(shape);
    recordings::Recorder truth = recording.setup.voltageRecorder;
    truth.start = truth.start - truth.clockOffset;
    truth.clockOffset = HighPrecisionTime();
    recording.model.voltageStatus->pps = recordings::ppsMarks(truth);
    return recording;
}

// The resistance of channel k of the driver's recordings, the shape's over
// k, within the IP effect and the noise.
void expectResistances(const Processor::VStartResults& results, const Shape& shape) {
    for (const auto& [number, list] : results) {
        const double expected = shape.resistance / static_cast<double>(number);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(shape.sequences)) << "channel " << number;
        for (const auto& result : list)
            EXPECT_NEAR(result->getResistance(), expected, 0.02 * expected)
                << "channel " << number;
    }
}

// V marks 0.663 s after the I marks on a V clock whose seconds are right:
// the V clock is off by a part of a second only, so nothing moves, and
// every start pairs its fronts with no whole-second offset.
TEST(GpsClockDriver, SubSecondClockErrorMovesNothing) {
    Shape shape;
    shape.sequences = 2;
    shape.clockOffset = HighPrecisionTime::fromNanoseconds(-663'000'000);
    const Recording recording = gpsRecording(shape);
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    Processor::Options options;
    options.syncAllSequences = true;
    NanosecondSpy spy;
    const auto results = Processor::processVStart(recording.model.currentChannel,
                                                  recording.model.voltageChannels, options, spy,
                                                  noProgress());
    EXPECT_TRUE(spy.statuses.empty());
    EXPECT_EQ(recording.model.voltageStatus->getStartTime(), before);
    for (const auto& [number, list] : results) {
        for (const auto& result : list) {
            EXPECT_EQ(result->getPPSOffset(), 0) << "channel " << number;
            EXPECT_FALSE(result->isNoisy()) << "channel " << number;
        }
    }
    expectResistances(results, shape);
}

// A detector that finds the fronts of the current only (of 1000 A, below
// the volts of the V channels): every start is placed from the I wave, as
// with V fronts lost in noise.
class IOnlyDetector : public FrontDetector {
public:
    Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                  std::uint64_t start, double threshold, std::uint64_t period) const override {
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        if (samples.empty() || *high - *low > 5000.0)
            return notFound();
        return m_detector.detect(progress, samples, start, threshold, period);
    }
    std::uint64_t getTypeId() const override { return m_detector.getTypeId(); }
    std::string getTypeName() const override { return m_detector.getTypeName(); }

private:
    BTFrontDetector m_detector;
};

// Every start placed from the I wave; the V clock `clockError` seconds off.
struct FittedMoveCase {
    std::string name;
    double clockError;
    // Whether the fitted move is kept: only when the PPS marks, which
    // disagreed before it, agree after it.
    bool kept;
};

void PrintTo(const FittedMoveCase& c, std::ostream* os) {
    *os << c.name;
}

class GpsFittedMove : public testing::TestWithParam<FittedMoveCase> {};

TEST_P(GpsFittedMove, IsKeptOnlyWhenThePpsMarksConfirmIt) {
    const FittedMoveCase& c = GetParam();
    Shape shape;
    shape.sequences = 2;
    shape.clockOffset = HighPrecisionTime(c.clockError);
    shape.resistance = 20.0; // V channels of 20 V and 10 V
    const Recording recording = gpsRecording(shape);
    const HighPrecisionTime before = recording.model.voltageStatus->getStartTime();
    Processor::Options options;
    options.syncAllSequences = true;
    options.sync.frontDetector = std::make_shared<IOnlyDetector>();
    NanosecondSpy spy;
    const auto results = Processor::processVStart(recording.model.currentChannel,
                                                  recording.model.voltageChannels, options, spy,
                                                  noProgress());
    const std::int64_t moved = (before - recording.model.voltageStatus->getStartTime()).toNanoseconds();
    if (c.kept) {
        ASSERT_EQ(spy.exactMoves.size(), 1u);
        EXPECT_NEAR(static_cast<double>(spy.exactMoves[0]), c.clockError * 1e9, 5e6);
        EXPECT_EQ(moved, spy.exactMoves[0]);
    } else {
        EXPECT_TRUE(spy.statuses.empty());
        EXPECT_EQ(moved, 0);
    }
    for (const auto& [number, list] : results)
        for (const auto& result : list)
            EXPECT_TRUE(result->isNoisy()) << "channel " << number;
    expectResistances(results, shape);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, GpsFittedMove,
    testing::Values(FittedMoveCase{"VClockAThirdOfASecondBehind", -0.34, true},
                    // The fit finds some microseconds on clocks with no error.
                    FittedMoveCase{"VClockRight", 0.0, false}),
    [](const testing::TestParamInfo<FittedMoveCase>& info) { return info.param.name; });

// The road of one V channel on a 1 s period whose V clock is a third of a
// second behind: its fronts pair on the clock that the PPS marks correct.
TEST(GpsClockDriver, OneChannelOnAOneSecondPeriodPairsOnThePpsClock) {
    Shape shape;
    shape.sequences = 1;
    shape.period = 1.0;
    shape.periods = 12;
    shape.silence = 4.0;
    shape.clockOffset = HighPrecisionTime::fromNanoseconds(-337'000'000);
    const Recording recording = gpsRecording(shape);
    Processor::SynchronizedInjections injections;
    Processor::syncVChannel(injections, recording.model.currentChannel,
                            recording.model.voltageChannels.at(1), Processor::Options(), false,
                            noProgress());
    ASSERT_EQ(injections.size(), 1u);
    EXPECT_FALSE(injections.front()->isNoisy());
    EXPECT_EQ(injections.front()->ppsOffset(), 0);
    const auto result =
        Processor::processVChannel(injections.front(), Processor::Options(), noProgress());
    ASSERT_TRUE(result);
    // The IP effect takes a few percent off the resistance of a 0.25 s pulse.
    EXPECT_NEAR(result->getResistance(), 2.0, 0.05 * 2.0);
}

} // namespace
