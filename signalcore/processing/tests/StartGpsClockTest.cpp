// Generated recordings whose recorders mark their PPS at the true GPS
// seconds while the V recorder stamps its samples on a clock of its own: the
// synchronisation must read the V clock's error off the marks and the
// fronts, and the processed values must be the generator's model.

#include "signalcore/processing/tests/GeneratedStart.h"
#include "signalcore/processing/tests/SyncTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace generated;

// A V recorder whose first sample falls `lag` seconds after the I
// recorder's in true time, its clock `clockError` seconds ahead of true
// time, and PPS marks at the true whole seconds on both recorders.
struct GpsCase {
    std::string name;
    Waveform waveform;
    double onSeconds;
    double lag;
    double clockError;
    unsigned periods = 12;
    // The whole-second offset the start must report (V later when positive).
    int ppsOffset = 0;
};

void PrintTo(const GpsCase& c, std::ostream* os) {
    *os << c.name;
}

recordings::SurveySetup gpsSetup(const GpsCase& c) {
    recordings::SurveySetup setup = standardSetup(c.waveform, c.onSeconds, c.periods);
    setup.voltageRecorder.start = s_origin + HighPrecisionTime(c.lag + c.clockError);
    setup.voltageRecorder.clockOffset = HighPrecisionTime(c.clockError);
    coverInjection(setup);
    return setup;
}

// The marks of a recorder disciplined by GPS: at the true whole seconds.
void truePps(const recordings::SurveySetup& setup, recordings::Survey& survey) {
    recordings::Recorder truth = setup.voltageRecorder;
    truth.start = truth.start - truth.clockOffset;
    truth.clockOffset = HighPrecisionTime();
    survey.voltagePps = recordings::ppsMarks(truth);
}

Generated gpsSurvey(const GpsCase& c) {
    const recordings::SurveySetup setup = gpsSetup(c);
    return Generated(setup, [&](recordings::Survey& survey) { truePps(setup, survey); });
}

// Every stack boundary of both sides on its true switch, V boundary k with
// I boundary k, from the first boundary or, when the search passed over the
// first pairs, from a later one.
void expectTrueBoundaries(const IV_SynchronizedStart& start, const Generated& g) {
    const std::vector<double> vTruth =
        boundaryPositions(g.setup.injection, g.setup.voltageRecorder);
    const std::vector<double> iTruth =
        boundaryPositions(g.setup.injection, g.setup.currentRecorder);
    const auto& v = start.getVStackSamples();
    const auto& i = start.getIStackSamples();
    ASSERT_FALSE(i.empty());
    ASSERT_EQ(v.size(), i.size());
    const auto first = static_cast<std::size_t>(
        std::find_if(iTruth.begin(), iTruth.end(),
                     [&](double p) { return std::abs(std::floor(p) - static_cast<double>(i[0])) <= 2.0; }) -
        iTruth.begin());
    ASSERT_LT(first, 3u) << "the first I boundary is no true one near the start";
    ASSERT_EQ(i.size(), iTruth.size() - first);
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(v[k]), std::floor(vTruth[first + k]), 2.0)
            << "V boundary " << k;
        EXPECT_NEAR(static_cast<double>(i[k]), std::floor(iTruth[first + k]), 2.0)
            << "I boundary " << k;
    }
}

// The resistance of every channel against the noiseless model's over the
// stacks found, within 2 %.
void expectModelResistances(const IV_SynchronizedStart& start, const Generated& g) {
    const auto results = start.processSquare(ProcessSquareOptions(), {});
    ASSERT_EQ(results.size(), 2u);
    for (const std::uint64_t channel : {s_near, s_far}) {
        const ComputedInjectionResult& result = results.at(channel);
        // The on time in samples of 10 ms: a quarter or a half of the period.
        const auto onTime = static_cast<std::uint64_t>(std::llround(
            g.setup.injection.period / periodOf(g.setup.injection.waveform, 1.0) * 100.0));
        const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, {}};
        const std::vector<double>& model = g.survey.voltages[g.indexOf(channel)].model;
        const auto& fronts = start.getVStackSamples();
        double expected = 0.0;
        for (std::size_t k = 0; k + 1 < fronts.size(); ++k)
            expected += recordings::expectPolarity(g.setup.injection, model, fronts[k], windows)
                            .resistance /
                        static_cast<double>(fronts.size() - 1);
        const double found = result.getPosResult().getPolarizationVoltage() /
                             result.getPosResult().getInjectedCurrent();
        EXPECT_NEAR(found, expected, 0.02 * std::abs(expected)) << "channel " << channel;
    }
}

class StartOnGpsClocks : public testing::TestWithParam<GpsCase> {};

TEST_P(StartOnGpsClocks, PairsTheTrueSwitchesAndGivesTheModelsResistance) {
    const Generated g = gpsSurvey(GetParam());
    const IV_SynchronizedStart start = startOf(g);
    EXPECT_FALSE(start.isNoisy());
    EXPECT_FALSE(start.hasLostPPS());
    EXPECT_EQ(start.ppsOffset(), GetParam().ppsOffset);
    expectTrueBoundaries(start, g);
    expectModelResistances(start, g);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, StartOnGpsClocks,
    testing::Values(
        // A 1 s period: the V front of a switch lies 0.337 s before its I
        // front on the V clock, more than 3/16 of the period.
        GpsCase{"OneSecondPeriodVThreeSecondsAndAThirdLater", Waveform::Factor4, 0.25, 3.337,
                -0.337},
        GpsCase{"OneSecondPeriodVOnTheSameSubSecond", Waveform::Factor4, 0.25, 3.0, 0.0},
        // The V marks more than half a second after the I marks: the
        // nearest I mark is of the GPS second before. On a 2 s period a
        // whole second is half a period.
        GpsCase{"TwoSecondPeriodVMarksTwoThirdsOfASecondLate", Waveform::Factor4, 0.5, 3.663,
                -0.663},
        GpsCase{"EightSecondPeriodVMarksTwoThirdsOfASecondLate", Waveform::Factor4, 2.0, 3.663,
                -0.663},
        GpsCase{"FourSecondPeriodVClockAThirdAhead", Waveform::Factor4, 1.0, 3.0, 0.337},
        // Whole seconds beyond one on a 2 s period: the fronts pair as well
        // one and two seconds off; the envelope of the sequence tells.
        GpsCase{"TwoSecondPeriodVClockOneSecondAhead", Waveform::Factor4, 0.5, 3.0, 1.0, 12, 1},
        GpsCase{"TwoSecondPeriodVClockTwoSecondsAhead", Waveform::Factor4, 0.5, 3.0, 2.0, 12, 2},
        GpsCase{"TwoSecondPeriodVClockTwoSecondsBehind", Waveform::Factor4, 0.5, 3.0, -2.0, 12,
                -2}),
    [](const testing::TestParamInfo<GpsCase>& info) { return info.param.name; });

// The I wave alone places the V fronts where the V clock, corrected by the
// dephasing of the PPS marks, reads the times of the I fronts.
TEST(StartOnGpsClocks, IWavePlacementTakesOffThePpsDephasing) {
    const Generated g =
        gpsSurvey({"EightSecondPeriodVClockAThirdBehind", Waveform::Factor4, 2.0, 0.7, -0.34});
    SyncOptions options;
    options.useIWave = true;
    const IV_SynchronizedStart start = startOf(g, options);
    EXPECT_TRUE(start.isNoisy());
    expectTrueBoundaries(start, g);
    expectModelResistances(start, g);
}

// An injection that runs over the whole recording shows no start or end
// that would tell whole seconds apart on a 2 s period: the start says that
// its clocks were not reconciled, and the log says why.
TEST(StartOnGpsClocks, UndecidedWholeSecondsAreReported) {
    GpsCase c{"Continuous", Waveform::Factor4, 0.5, 0.0, 1.0, 60};
    recordings::SurveySetup setup = gpsSetup(c);
    // Both recorders start and stop within the injection.
    const double first = setup.injection.sequences.front().start + 10.0;
    for (recordings::Recorder* r : {&setup.currentRecorder, &setup.voltageRecorder}) {
        r->start = r->start + HighPrecisionTime(first);
        r->sampleCount = 8000;
    }
    const Generated g(setup, [&](recordings::Survey& survey) { truePps(setup, survey); });
    Journal::getInstance();
    synctest::debugLines();
    const IV_SynchronizedStart start = startOf(g);
    EXPECT_TRUE(start.hasLostPPS());
    bool warned = false;
    Journal* journal = Journal::getInstance();
    while (journal->has_log()) {
        const Journal::Message m = journal->pop_log();
        warned = warned || (m.second.first == Journal::Severity::warning &&
                            m.second.second.find("undecided") != std::string::npos);
    }
    EXPECT_TRUE(warned);
}

} // namespace
