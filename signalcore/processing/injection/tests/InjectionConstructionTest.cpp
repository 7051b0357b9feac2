#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/model/SignalTools.h"
#include "signalcore/processing/injection/tests/InjectionSurvey.h"
#include "signalcore/processing/tests/GeneratedStart.h"
#include "testsupport/ExpectMessage.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace injectiontest;
using recordings::SurveySetup;

// Stack k of a channel opens on switch-on k of the injection, within two
// samples; the last boundary may close the last half period.
void expectOnSwitches(const std::vector<std::uint64_t>& stacks, const std::vector<double>& switches,
                      const char* side) {
    ASSERT_GE(stacks.size(), switches.size()) << side;
    ASSERT_LE(stacks.size(), switches.size() + 1) << side;
    for (std::size_t k = 0; k < switches.size(); ++k)
        EXPECT_NEAR(static_cast<double>(stacks[k]), switches[k], 2.0) << side << " stack " << k;
}

struct PairCase {
    const char* name;
    std::function<void(SurveySetup&)> change;
    bool useIWave = false;
    bool noisy = false;
    int ppsOffset = 0;
    bool lostPPS = false;
    InjectionType type = InjectionType::RhoAndIP;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class PairSynchronisation : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairSynchronisation, StacksOnTheSwitchesOfBothRecorders) {
    const PairCase& c = GetParam();
    SurveySetup setup = survey();
    c.change(setup);
    const Pair p(setup);
    debugLines();
    const IV_SynchronizedInjection s = synchronise(p, c.useIWave, nullptr, true);
    const std::vector<std::string> lines = debugLines();

    expectOnSwitches(s.getVStackSamples(), switchSamples(setup, setup.voltageRecorder), "V");
    expectOnSwitches(s.getIStackSamples(), switchSamples(setup, setup.currentRecorder), "I");
    EXPECT_EQ(s.getNStack() + 1, s.getVStackSamples().size());
    EXPECT_EQ(s.getIStackSamples().size(), s.getVStackSamples().size());
    EXPECT_EQ(s.isNoisy(), c.noisy);
    EXPECT_EQ(wrote(lines, "synchronizing using I Wave"), c.noisy);
    EXPECT_EQ(s.ppsOffset(), c.ppsOffset);
    EXPECT_EQ(s.hasLostPPS(), c.lostPPS);
    EXPECT_EQ(s.getPeriod().getPeriod(), HighPrecisionTime::s_second * 8);
    EXPECT_EQ(s.getPeriod().getInjectionType(), c.type);
    EXPECT_EQ(s.getIStartTime(), p.model.currentStatus->getStartTime() +
                                     p.model.currentStatus->getSampleTime() *
                                         static_cast<std::int64_t>(s.getIStartSample()));
    // Half the peak-to-peak value over pairs of stacks: the full levels.
    EXPECT_NEAR(s.getCoarseIn(), 1000.0, 1.0);
    EXPECT_NEAR(s.getCoarseR(), 2.0, 0.05);
    EXPECT_EQ(s.getVFFT().size(), (s.getVStopSample() - s.getVStartSample()) / 2 + 1);
    EXPECT_EQ(s.getIFFT().size(), (s.getIStopSample() - s.getIStartSample()) / 2 + 1);
}

const HighPrecisionTime s_ms = HighPrecisionTime::s_millisecond;

INSTANTIATE_TEST_SUITE_P(
    Recordings, PairSynchronisation,
    ::testing::Values(
        PairCase{"FactorFour", [](SurveySetup&) {}},
        PairCase{"FactorTwo",
                 [](SurveySetup& s) { s.injection.waveform = recordings::Waveform::Factor2; },
                 false, false, 0, false, InjectionType::RhoOnly},
        PairCase{"SilenceOfLessThanAPeriod",
                 [](SurveySetup& s) {
                     s.injection.sequences = {{5.0037, 12}};
                 }},
        PairCase{"VFasterThanI", [](SurveySetup& s) { resample(s.voltageRecorder, s_ms * 5); }},
        PairCase{"IFasterThanV", [](SurveySetup& s) { resample(s.currentRecorder, s_ms * 4); }},
        PairCase{"VWithoutPPS", [](SurveySetup& s) { s.voltageRecorder.pps = false; }, false, false,
                 0, true},
        PairCase{"IPPSLostEarly",
                 [](SurveySetup& s) { s.currentRecorder.ppsLostFrom = s.currentRecorder.start; },
                 false, false, 0, true},
        PairCase{"SameRecorder", [](SurveySetup& s) { s.voltageRecorder.serial = 7; }, false, true},
        PairCase{"IWaveAsked", [](SurveySetup&) {}, true, true},
        PairCase{"IWaveVFasterThanI", [](SurveySetup& s) { resample(s.voltageRecorder, s_ms * 5); },
                 true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Recorder clocks a whole second apart at a period of 16 s: well under
// 3/16 of the period, the offset is the clocks'.
struct OffsetCase {
    const char* name;
    HighPrecisionTime vClock;
    HighPrecisionTime iClock;
    int ppsOffset;
};

class WholeSecondOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(WholeSecondOffset, IsTakenAsTheClockOffset) {
    const OffsetCase& c = GetParam();
    SurveySetup setup = survey(16.0, 8);
    setup.voltageRecorder.clockOffset = c.vClock;
    setup.currentRecorder.clockOffset = c.iClock;
    const Pair p(setup);
    debugLines();
    const IV_SynchronizedInjection s = synchronise(p);
    EXPECT_EQ(s.ppsOffset(), c.ppsOffset);
    EXPECT_TRUE(wrote(debugLines(), "PPS offset of " + std::to_string(c.ppsOffset) + "s detected"));
    EXPECT_FALSE(s.isNoisy());
    EXPECT_FALSE(s.hasLostPPS());
    expectOnSwitches(s.getVStackSamples(), switchSamples(setup, setup.voltageRecorder), "V");
    expectOnSwitches(s.getIStackSamples(), switchSamples(setup, setup.currentRecorder), "I");
}

// The recorders' PPS marks 70 ms apart, beyond the matching tolerance: the
// marks of one GPS second pair, whichever comes first, and the dephasing is
// taken off the V fronts. A V mark that lags is no second of offset.
class PpsDephasing : public ::testing::TestWithParam<int> {};

TEST_P(PpsDephasing, PairsTheMarksOfOneSecond) {
    const int milliseconds = GetParam();
    SurveySetup setup = survey();
    generated::setClockOffset(setup.voltageRecorder, milliseconds / 1000.0);
    const Pair p(setup, [&](recordings::Survey& s) {
        generated::shiftMarks(s.voltagePps, milliseconds / 10);
    });
    debugLines();
    const IV_SynchronizedInjection s = synchronise(p);
    const std::vector<std::string> lines = debugLines();
    EXPECT_EQ(s.ppsOffset(), 0);
    EXPECT_FALSE(s.isNoisy());
    EXPECT_FALSE(s.hasLostPPS());
    double seconds = 0.0;
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(synctest::numberIn(lines.front(), "PPS dephasing of ", seconds)) << lines.front();
    EXPECT_NEAR(seconds, milliseconds / 1000.0, 0.011);
    expectOnSwitches(s.getVStackSamples(), switchSamples(setup, setup.voltageRecorder), "V");
    expectOnSwitches(s.getIStackSamples(), switchSamples(setup, setup.currentRecorder), "I");
}

INSTANTIATE_TEST_SUITE_P(VMarks, PpsDephasing, ::testing::Values(-70, 70), [](const auto& info) {
    return std::string(info.param < 0 ? "Early" : "Late");
});

INSTANTIATE_TEST_SUITE_P(
    Clocks, WholeSecondOffset,
    ::testing::Values(OffsetCase{"VLater", HighPrecisionTime::s_second, HighPrecisionTime(), 1},
                      OffsetCase{"ILater", HighPrecisionTime(), HighPrecisionTime::s_second, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Between 3/16 and 5/16 of the period a clock offset cannot be told from a
// shift of the injection: 2 s at 8 s is refused.
TEST(PairSynchronisationRefusal, TwoSecondsAtEightSecondsIsAmbiguous) {
    SurveySetup setup = survey();
    setup.voltageRecorder.clockOffset = HighPrecisionTime::s_second * 2;
    const Pair p(setup);
    debugLines();
    expectMessage<std::domain_error>([&] { synchronise(p); }, "ambiguous PPS offset");
    EXPECT_TRUE(wrote(debugLines(), "ambiguous PPS offset of 2s detected"));
}

// The stacks do not depend on the V sample rate: the I side walks with its
// own half period.
TEST(PairSynchronisationRates, OtherVRateGivesTheSameStacks) {
    SurveySetup equal = survey();
    // The current's levels flagged as overloads: each side counts its own
    // half periods.
    equal.currentDisturbances.range = 900.0;
    for (const HighPrecisionTime vSampleTime : {s_ms * 5, s_ms * 2}) {
        SCOPED_TRACE(vSampleTime.toSeconds());
        SurveySetup faster = equal;
        resample(faster.voltageRecorder, vSampleTime);
        for (const bool useIWave : {false, true}) {
            const IV_SynchronizedInjection a = synchronise(Pair(equal), useIWave);
            const IV_SynchronizedInjection b = synchronise(Pair(faster), useIWave);
            EXPECT_EQ(b.getIStackSamples(), a.getIStackSamples()) << useIWave;
            EXPECT_EQ(b.getNStack(), a.getNStack()) << useIWave;
            EXPECT_DOUBLE_EQ(b.getCoarseIn(), a.getCoarseIn()) << useIWave;
            EXPECT_EQ(b.getIOverloadSamples(), a.getIOverloadSamples()) << useIWave;
            EXPECT_GT(a.getIOverloadSamples(), 100 * a.getNStack()) << useIWave;
            ASSERT_EQ(b.getVStackSamples().size(), a.getVStackSamples().size());
            for (std::size_t k = 0; k < a.getVStackSamples().size(); ++k)
                EXPECT_TRUE(b.getVStartTime(k).isEqual(a.getVStartTime(k), s_ms * 20)) << k;
        }
    }
}

// A V front drowned for one half period: the boundary is placed exactly
// half a period after the previous one, and the walk goes on.
TEST(PairSynchronisationGaps, LostVFrontIsBridged) {
    const SurveySetup setup = survey();
    Pair p(setup);
    const std::vector<double> switches = switchSamples(setup, setup.voltageRecorder);
    auto& v = *p.model.voltageChannels.begin()->second;
    auto& data = dynamic_cast<fakes::FakeChannel&>(v).data;
    const auto lost = static_cast<std::size_t>(switches[6]);
    // The level before the front held for a second after it.
    std::fill(data.begin() + static_cast<std::ptrdiff_t>(lost - 2),
              data.begin() + static_cast<std::ptrdiff_t>(lost + 100), data[lost - 3]);
    const IV_SynchronizedInjection s = synchronise(p);
    const auto& stacks = s.getVStackSamples();
    ASSERT_GT(stacks.size(), 8u);
    EXPECT_EQ(stacks[6], stacks[5] + 400);
    EXPECT_NEAR(static_cast<double>(stacks[7]), switches[7], 2.0);
    expectOnSwitches(s.getIStackSamples(), switchSamples(setup, setup.currentRecorder), "I");
}

// An I front before the V recording begins has no V front: the first
// stack is the first I front that V covers (never a read before V).
TEST(PairSynchronisationGaps, IWaveStartsAtTheFirstFrontInsideV) {
    SurveySetup setup = survey();
    setup.voltageRecorder.serial = 7;
    setup.voltageRecorder.start = setup.injection.origin + HighPrecisionTime::s_second * 13;
    setup.voltageRecorder.sampleCount -= 1300;
    const Pair p(setup);
    const IV_SynchronizedInjection s = synchronise(p);
    EXPECT_TRUE(s.isNoisy());
    // Switch 0 at 10 s lies before V; switch 1 at 14 s is the first inside.
    std::vector<double> vSwitches = switchSamples(setup, setup.voltageRecorder);
    std::vector<double> iSwitches = switchSamples(setup, setup.currentRecorder);
    vSwitches.erase(vSwitches.begin());
    iSwitches.erase(iSwitches.begin());
    expectOnSwitches(s.getVStackSamples(), vSwitches, "V");
    expectOnSwitches(s.getIStackSamples(), iSwitches, "I");
}

// A first sequence of one period gives too few half periods: every form
// searches on after it, and stacks the second sequence.
TEST(PairSynchronisationGaps, TooShortASequenceIsPassedOver) {
    SurveySetup setup = survey();
    setup.injection.sequences = {{10.0037, 1}, {30.0037, 12}};
    setup.currentRecorder.sampleCount = 14'500;
    setup.voltageRecorder.sampleCount = 14'500;
    const Pair p(setup);
    std::vector<double> vSwitches = switchSamples(setup, setup.voltageRecorder);
    std::vector<double> iSwitches = switchSamples(setup, setup.currentRecorder);
    vSwitches.erase(vSwitches.begin(), vSwitches.begin() + 2);
    iSwitches.erase(iSwitches.begin(), iSwitches.begin() + 2);
    for (const bool useIWave : {false, true}) {
        SCOPED_TRACE(useIWave ? "I wave" : "pair");
        const IV_SynchronizedInjection s = synchronise(p, useIWave);
        expectOnSwitches(s.getVStackSamples(), vSwitches, "V");
        expectOnSwitches(s.getIStackSamples(), iSwitches, "I");
    }
    const SyncOptions options;
    const IV_SynchronizedInjection alone(p.v(), 0, p.vSize(), *options.frontDetector, nullptr,
                                         *options.smoothingFilter, false);
    expectOnSwitches(alone.getVStackSamples(), vSwitches, "V alone");
}

// Without a given injection the period of an I range of less than four
// periods comes from the least-squares search.
TEST(PairSynchronisationPeriod, ShortIRangeStillGivesThePeriod) {
    const Pair p(survey());
    const SyncOptions options;
    const std::uint64_t iFirst = 900;
    const std::uint64_t iLast = iFirst + 3'000; // 30 s, under four periods
    const IV_SynchronizedInjection s(p.v(), 0, p.vSize(), p.i(), iFirst, iLast,
                                     *options.frontDetector, nullptr, *options.smoothingFilter,
                                     false, false);
    EXPECT_EQ(s.getPeriod().getPeriod(), HighPrecisionTime::s_second * 8);
    EXPECT_GE(s.getIStartSample(), iFirst);
    EXPECT_LE(s.getIStopSample(), iLast);
}

// A given period is used as it is.
TEST(PairSynchronisationPeriod, GivenInjectionIsUsed) {
    const Pair p(survey());
    const InjectionData given(HighPrecisionTime::s_second * 8, InjectionType::RhoOnly);
    const IV_SynchronizedInjection s = synchronise(p, false, &given);
    EXPECT_EQ(s.getPeriod().getInjectionType(), InjectionType::RhoOnly);
    expectOnSwitches(s.getVStackSamples(), switchSamples(p.setup, p.setup.voltageRecorder), "V");
}

TEST(PairSynchronisationSmoothing, OnlyVIsSmoothed) {
    const Pair p(survey());
    const SyncOptions options;
    const MeanSmoothingFilter smoothing(5);
    const IV_SynchronizedInjection s(p.v(), 0, p.vSize(), p.i(), 0, p.iSize(),
                                     *options.frontDetector, nullptr, smoothing, false, true);
    std::vector<double> smoothed = p.v()->getData();
    smoothing.executeInPlace(smoothed, p.model.voltageStatus->getSampleTime());
    EXPECT_NE(smoothed, p.v()->getData());
    // The I spectrum is that of the raw samples; the V one of the smoothed.
    const auto iFirst = p.i()->getData().begin();
    EXPECT_EQ(s.getIFFT(), compute_fft(iFirst + static_cast<std::ptrdiff_t>(s.getIStartSample()),
                                       iFirst + static_cast<std::ptrdiff_t>(s.getIStopSample())));
    EXPECT_EQ(s.getVFFT(),
              compute_fft(smoothed.cbegin() + static_cast<std::ptrdiff_t>(s.getVStartSample()),
                          smoothed.cbegin() + static_cast<std::ptrdiff_t>(s.getVStopSample())));
}

TEST(VAloneSynchronisation, StacksOnTheVSwitchesWithTheTransmitterCurrent) {
    SurveySetup setup = survey();
    const Pair p(setup);
    const SyncOptions options;
    const IV_SynchronizedInjection s(p.v(), 0, p.vSize(), *options.frontDetector, nullptr,
                                     *options.smoothingFilter, true);
    expectOnSwitches(s.getVStackSamples(), switchSamples(setup, setup.voltageRecorder), "V");
    EXPECT_FALSE(s.hasIData());
    EXPECT_TRUE(s.getIStackSamples().empty());
    EXPECT_TRUE(s.getIFFT().empty());
    EXPECT_FALSE(s.getVFFT().empty());
    EXPECT_EQ(s.getCoarseIn(), 987.0);
    EXPECT_NEAR(s.getCoarseVp(), 2000.0, 50.0);
    EXPECT_EQ(s.getPeriod().getPeriod(), HighPrecisionTime::s_second * 8);
    EXPECT_EQ(s.getPeriod().getInjectionType(), InjectionType::RhoAndIP);
    EXPECT_EQ(s.getQuadrupole().getM(), p.v()->getQuadrupole().getM());
    EXPECT_EQ(s.getQuadrupole().getN(), p.v()->getQuadrupole().getN());
    EXPECT_FALSE(s.hasLostPPS());
}

// Answers cancelled once `calls` questions have been answered.
class CancelAfter : public DummyProgressCallback {
public:
    explicit CancelAfter(int calls) : m_calls(calls) {}
    bool IsCancelled() const override { return m_calls-- <= 0; }

private:
    mutable int m_calls;
};

TEST(SynchronisationCancellation, ReturnsTheObjectAsFarAsItGot) {
    const Pair p(survey());
    const SyncOptions options;
    const IV_SynchronizedInjection full = synchronise(p);
    for (const bool useIWave : {false, true}) {
        for (const int calls : {0, 1, 6}) {
            SCOPED_TRACE(std::to_string(calls) + (useIWave ? " I wave" : " pair"));
            CancelAfter progress(calls);
            const IV_SynchronizedInjection s(p.v(), 0, p.vSize(), p.i(), 0, p.iSize(),
                                             *options.frontDetector, nullptr,
                                             *options.smoothingFilter, useIWave, false, progress);
            EXPECT_LT(s.getNStack(), full.getNStack());
            EXPECT_EQ(s.getCoarseIn(), 0.0);
        }
    }
    CancelAfter progress(0);
    const IV_SynchronizedInjection alone(p.v(), 0, p.vSize(), *options.frontDetector, nullptr,
                                         *options.smoothingFilter, false, progress);
    EXPECT_TRUE(alone.getVStackSamples().empty());
}

} // namespace
