// How a start built from generated recordings pairs its I and V fronts when
// the recorders' clocks disagree, when PPS is missing, and when a run of
// fronts is too short.

#include "signalcore/processing/tests/GeneratedStart.h"
#include "signalcore/processing/tests/SyncTestSupport.h"
#include "testsupport/ExpectMessage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace generated;
using recordings::Survey;
using recordings::SurveySetup;

// A 16 s period (4 s on): 3/16 of it is 3 s and 5/16 is 5 s.
constexpr double s_on_seconds = 4.0;
constexpr unsigned s_periods = 6;

struct PairingCase {
    std::string name;
    std::function<void(SurveySetup&)> adjust;
    std::function<void(Survey&)> alter = {};
    bool noisy = false;
    int ppsOffset = 0;
    // The true boundaries of the first fronts paired.
    std::size_t firstI = 0;
    std::size_t firstV = 0;
    // A debug line the pairing must write, when not empty.
    std::string logged = {};
};

void PrintTo(const PairingCase& c, std::ostream* os) {
    *os << c.name;
}

std::function<void(SurveySetup&)> vClock(double seconds) {
    return [seconds](SurveySetup& setup) { setClockOffset(setup.voltageRecorder, seconds); };
}

void withoutPPS(SurveySetup& setup) {
    setup.currentRecorder.pps = false;
    setup.voltageRecorder.pps = false;
}

class StartPairing : public testing::TestWithParam<PairingCase> {};

// A noisy start places its V fronts where the V clock reads the times of
// the I fronts: off the true V boundaries by the clocks' difference.
TEST_P(StartPairing, PairsTheFrontsOfOneSwitchOrFallsBackOnTheIWave) {
    const PairingCase& c = GetParam();
    SurveySetup setup = standardSetup(Waveform::Factor4, s_on_seconds, s_periods);
    c.adjust(setup);
    coverInjection(setup);
    const Generated g(setup, c.alter);
    synctest::debugLines();
    const IV_SynchronizedStart start = startOf(g);
    const std::vector<std::string> lines = synctest::debugLines();

    EXPECT_EQ(start.isNoisy(), c.noisy);
    EXPECT_EQ(start.ppsOffset(), c.ppsOffset);
    if (!c.logged.empty()) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end()) << c.logged;
    }
    const recordings::Recorder& iRecorder = g.setup.currentRecorder;
    const recordings::Recorder& vRecorder = g.setup.voltageRecorder;
    const std::vector<double> iTruth = boundaryPositions(g.setup.injection, iRecorder);
    const std::vector<double> vTruth = boundaryPositions(g.setup.injection, vRecorder);
    const auto& iStacks = start.getIStackSamples();
    const auto& vStacks = start.getVStackSamples();
    ASSERT_EQ(iStacks.size(), iTruth.size() - c.firstI);
    ASSERT_EQ(vStacks.size(), iStacks.size());
    const double vDt = vRecorder.sampleTime.toSeconds();
    const double clockShift =
        c.noisy ? (vRecorder.clockOffset - iRecorder.clockOffset).toSeconds() / vDt : 0.0;
    const double vTolerance = c.noisy ? 2.0 * iRecorder.sampleTime.toSeconds() / vDt + 1.0 : 2.0;
    for (std::size_t k = 0; k < iStacks.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(iStacks[k]), std::floor(iTruth[c.firstI + k]), 2.0)
            << "I " << k;
        EXPECT_NEAR(static_cast<double>(vStacks[k]), std::floor(vTruth[c.firstV + k]) - clockShift,
                    vTolerance)
            << "V " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, StartPairing,
    testing::Values(
        PairingCase{"SameClocks", vClock(0.0)},
        PairingCase{
            "VTwoSecondsLate", vClock(2.0), {}, false, 2, 0, 0, "PPS offset of 2s detected"},
        PairingCase{
            "VTwoSecondsEarly", vClock(-2.0), {}, false, -2, 0, 0, "PPS offset of -2s detected"},
        // From 3/16 to 5/16 of the period an offset cannot be told from a
        // shift of the injection: the pairing refuses it, the I wave alone
        // places the fronts.
        PairingCase{"VThreeSecondsLateIsAmbiguous",
                    vClock(3.0),
                    {},
                    true,
                    0,
                    0,
                    0,
                    "ambiguous PPS offset of 3s detected"},
        // The V clock reads the first I front's time before its first
        // sample: the placement starts at the next front.
        PairingCase{"VFiveSecondsLateIsAmbiguous",
                    vClock(5.0),
                    {},
                    true,
                    0,
                    1,
                    1,
                    "ambiguous PPS offset of 5s detected"},
        PairingCase{"VThreeSecondsEarlyIsAmbiguous",
                    vClock(-3.0),
                    {},
                    true,
                    0,
                    0,
                    0,
                    "ambiguous PPS offset of -3s detected"},
        // Beyond 5/16 the I side moves on by half a period: V boundary k
        // pairs with I boundary k + 1, 2 s before it.
        PairingCase{"VSixSecondsLatePairsTheNextIFront", vClock(6.0), {}, false, -2, 2, 1},
        // The sample grids 0.4 of a sample apart: within the tolerance.
        PairingCase{"SubSampleDephasingOfTheGrids", vClock(0.004)},
        PairingCase{"SubSampleDephasingWithAnOffset", vClock(2.004), {}, false, 2},
        // A V PPS 40 ms early, within the tolerance of 5 samples, is
        // ignored; one 70 ms early, beyond it, is taken off the V fronts.
        PairingCase{"PPSDephasingWithinTolerance", vClock(0.0),
                    [](Survey& s) { shiftMarks(s.voltagePps, -4); }},
        PairingCase{"PPSDephasingBeyondTolerance", vClock(-0.07),
                    [](Survey& s) { shiftMarks(s.voltagePps, -7); }, false, 0, 0, 0},
        // Marks of the same GPS second pair, whichever comes first: a V
        // PPS that lags the I one is no second of offset.
        PairingCase{"LatePPSWithinTolerance", vClock(0.0),
                    [](Survey& s) { shiftMarks(s.voltagePps, 4); }},
        PairingCase{"LatePPSBeyondTolerance", vClock(0.07),
                    [](Survey& s) { shiftMarks(s.voltagePps, 7); }, false, 0, 0, 0},
        // Without PPS a V front up to the tolerance after the I front pairs;
        // one before it does not, and the I wave places the fronts.
        PairingCase{"NoPPSVLater",
                    [](SurveySetup& s) {
                        withoutPPS(s);
                        setClockOffset(s.voltageRecorder, 0.03);
                    }},
        PairingCase{"NoPPSVEarlier",
                    [](SurveySetup& s) {
                        withoutPPS(s);
                        setClockOffset(s.voltageRecorder, -0.1);
                    },
                    {},
                    true},
        // A first sequence of one period holds fewer than four pairs: the
        // search goes on to the second one.
        PairingCase{"TooShortARunFirst",
                    [](SurveySetup& s) {
                        s.injection.sequences = {{1.0037, 1}, {40.0037, s_periods}};
                    },
                    {},
                    false,
                    0,
                    3,
                    3}),
    [](const auto& info) { return info.param.name; });

TEST(StartPairingLog, ADephasingBeyondTheToleranceIsReported) {
    SurveySetup setup = standardSetup(Waveform::Factor4, s_on_seconds, s_periods);
    setClockOffset(setup.voltageRecorder, -0.07);
    const Generated g(setup, [](Survey& s) { shiftMarks(s.voltagePps, -7); });
    synctest::debugLines();
    startOf(g);
    const std::vector<std::string> lines = synctest::debugLines();
    ASSERT_FALSE(lines.empty());
    double seconds = 0.0;
    ASSERT_TRUE(synctest::numberIn(lines.front(), "PPS dephasing of ", seconds)) << lines.front();
    EXPECT_NEAR(seconds, -0.07, 0.011);
}

// One period holds two switch-ons and its end: fewer than four fronts in
// every form, so no front is found.
TEST(StartPairingEnds, FewerThanFourPairsFindNoFront) {
    SurveySetup setup = standardSetup(Waveform::Factor4, s_on_seconds, 1);
    const Generated g(setup);
    try {
        startOf(g);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("no front found", 0), 0u) << error.what();
    }
}

} // namespace
