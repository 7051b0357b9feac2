// The fitters' OpenMP team: its size setting, and results that do not
// depend on it (the parallel sum adds its blocks in one order). Fits of
// different objects on different threads at once match serial fits.
// Not labelled for ThreadSanitizer: the OpenMP runtime is not instrumented.

#include "signalcore/filters/fitting/FitterThreads.h"

#include "signalcore/filters/drift/RecursiveFilters.h"
#include "signalcore/filters/fitting/BaseFreqFitter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/fitting/ColeColeGridFitter.h"
#include "signalcore/filters/fitting/HarmonicFitter.h"
#include "signalcore/filters/fitting/WeightedExpoFitters.h"
#include "signalcore/filters/tests/FitterSamples.h"
#include "testsupport/recordings/Recordings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using fittersamples::addSamples;

// The objective at one parameter set, and the results of a whole fit with
// their errors (0 where the fitter has no error getter).
struct Outcome {
    double objective = 0.0;
    bool ok = false;
    std::vector<double> values = {};
    std::vector<double> errors = {};
};

struct FitCase {
    const char* name;
    double tolerance;
    std::function<Outcome()> run;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

Outcome coleCole() {
    ColeColeFitter f;
    f.setFixedOffset(false);
    addSamples(f, fittersamples::coleColeCurve(0.3, 200, 0.025));
    const double p[] = {0.8, 0.6, 9.0, 0.1};
    Outcome o{f(p)};
    o.ok = f.Minimize();
    o.values = {f.getTau(), f.getC(), f.getM(), f.getOffset()};
    o.errors = {f.getTauError(), f.getCError(), f.getMError(), f.getOffsetError()};
    return o;
}

Outcome expo() {
    LateExpWeightsExpoFitter f(0.5);
    addSamples(f, fittersamples::decayCurve(1000));
    const double p[] = {0.4, 2.2, 1.2};
    Outcome o{f(p)};
    o.ok = f.Minimize();
    o.values = {f.getVinf()};
    o.errors = {0.0};
    return o;
}

Outcome baseFreq() {
    BaseFreqFitter f;
    addSamples(f, fittersamples::sineCurve(50.1));
    const double p[] = {50.05, 1.5, 20.0, 0.0};
    Outcome o{f(p)};
    o.ok = f.Minimize();
    o.values = {f.getf(), f.getA(), f.getPhi(), f.getOffset()};
    o.errors = {f.getfError(), f.getAError(), f.getPhiError(), f.getOffsetError()};
    return o;
}

Outcome harmonics() {
    HarmonicFitter f(50.0, std::uint64_t{3});
    addSamples(f, fittersamples::harmonicCurve());
    const double p[] = {3, 50, 0.1, 1, 1, 1, 1, 1, 1};
    Outcome o{f(p)};
    o.ok = f.Minimize();
    o.values = {f.getOffset(), f.getSinFactor(0), f.getCosFactor(2)};
    o.errors = {f.getOffsetError(), f.getSinFactorError(0), f.getCosFactorError(2)};
    return o;
}

const std::vector<FitCase> s_cases = {{"ColeCole", 0.001, coleCole},
                                      {"Expo", 10.0, expo},
                                      {"BaseFreq", 10.0, baseFreq},
                                      {"Harmonic", 0.001, harmonics}};

// Migrad stops once its estimated distance to the minimum is below
// 0.002 x tolerance: results that differ in the last bits of the objective
// stop within about sqrt(0.004 x tolerance) errors of each other.
void expectSameOutcome(const Outcome& a, const Outcome& b, double errorsApart) {
    EXPECT_NEAR(a.objective, b.objective, 1e-12 * std::fabs(b.objective));
    EXPECT_EQ(a.ok, b.ok);
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        EXPECT_NEAR(a.values[i], b.values[i],
                    1e-6 * std::fabs(b.values[i]) + errorsApart * b.errors[i])
            << "result " << i;
        EXPECT_NEAR(a.errors[i], b.errors[i], 0.1 * b.errors[i]) << "error " << i;
    }
}

class FitterTeam : public testing::TestWithParam<FitCase> {
protected:
    void TearDown() override { FitterThreads::setTeamSize(FitterThreads::s_default_team_size); }
};

TEST_P(FitterTeam, OneAndSixThreadsAgree) {
    FitterThreads::setTeamSize(1);
    const Outcome serial = GetParam().run();
    FitterThreads::setTeamSize(6);
    const Outcome parallel = GetParam().run();
    EXPECT_TRUE(parallel.ok);
    expectSameOutcome(parallel, serial, 0.5 * std::sqrt(0.004 * GetParam().tolerance));
}

// Each team adds its shares in the same order: the same bits every time.
TEST_P(FitterTeam, FitsOnSeveralThreadsAtOnceMatchASerialFit) {
    const Outcome reference = GetParam().run();
    std::vector<Outcome> outcomes(4);
    std::vector<std::thread> threads;
    for (Outcome& o : outcomes)
        threads.emplace_back([&o] { o = GetParam().run(); });
    for (std::thread& t : threads)
        t.join();
    for (const Outcome& o : outcomes) {
        EXPECT_EQ(o.objective, reference.objective);
        EXPECT_EQ(o.ok, reference.ok);
        EXPECT_EQ(o.values, reference.values);
        EXPECT_EQ(o.errors, reference.errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Fitters, FitterTeam, testing::ValuesIn(s_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// 5 s at 1 kHz of a +-1 V square wave of 0.5 s period over a decaying
// polarisation drift, with noise of 0.01 V: 4,500 smoothed points, enough
// for the fits to sum their objective on the team.
std::vector<double> polarisedRecord(std::uint64_t samples = 5'000) {
    recordings::Injection injection;
    injection.waveform = recordings::Waveform::Factor2;
    injection.period = 0.5;
    injection.current = 0.5;
    injection.sequences = {{0.0, 10}};
    recordings::Earth earth;
    earth.resistance = 1.0;
    earth.chargeability = 0.0;
    recordings::Recorder recorder;
    recorder.sampleTime = HighPrecisionTime::s_millisecond;
    recorder.sampleCount = samples;
    recordings::Disturbances disturbances;
    disturbances.drift.polynomial = {0.1};
    disturbances.drift.exponentialAmplitude = 0.8;
    disturbances.drift.exponentialTime = 2.0;
    disturbances.noiseSigma = 0.01;
    return recordings::recordVoltage(injection, earth, recorder, disturbances).samples;
}

struct PolarisationOutcome {
    double change = 0.0;
    std::vector<double> samples = {};
};

PolarisationOutcome removePolarisation(int team) {
    FitterThreads::setTeamSize(team);
    PolarisationOutcome outcome{0.0, polarisedRecord()};
    outcome.change = ElectrodePolarizationRecursiveFilter().executeInPlace(
        outcome.samples, 500, HighPrecisionTime::s_millisecond, {}, InjectionType::RhoOnly);
    return outcome;
}

class PolarisationTeam : public testing::TestWithParam<int> {
protected:
    void TearDown() override { FitterThreads::setTeamSize(FitterThreads::s_default_team_size); }
};

// The recursion feeds each pass's fit to the next one, so that a last-bit
// difference of one objective grows into a different record: the team must
// change no bit.
TEST_P(PolarisationTeam, RecursiveExtractorGivesTheBitsOfOneThread) {
    static const PolarisationOutcome serial = removePolarisation(1);
    const PolarisationOutcome outcome = removePolarisation(GetParam());
    EXPECT_EQ(outcome.change, serial.change);
    ASSERT_EQ(outcome.samples.size(), serial.samples.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < serial.samples.size(); ++i)
        differing += outcome.samples[i] != serial.samples[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "samples that differ from those of one thread";
}

// 800,000 values: enough blocks for a team of six. The objective at points
// that change the relaxation and at points that change M and the offset
// alone.
TEST_P(PolarisationTeam, ObjectiveOfALongRecordGivesTheBitsOfOneThread) {
    static const ColeColeGridFitter fitter(polarisedRecord(800'000));
    const std::vector<std::array<double, 4>> points = {// tau, c, M, offset
                                                       {2000.0, 0.6, 0.8, 0.1},
                                                       {2000.0, 0.6, 0.7, 0.2},
                                                       {5e4, 0.95, 1.5, -0.3},
                                                       {300.0, 1.4, 0.2, 0.0}};
    static const std::vector<double> serial = [&] {
        FitterThreads::setTeamSize(1);
        std::vector<double> objectives;
        for (const auto& p : points)
            objectives.push_back(fitter(p.data()));
        return objectives;
    }();
    FitterThreads::setTeamSize(GetParam());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(fitter(points[i].data()), serial[i]) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(Teams, PolarisationTeam, testing::Values(1, 2, 3, 6),
                         [](const auto& info) { return std::to_string(info.param) + "threads"; });

TEST(FitterThreads, TeamOfSixUnlessChanged) {
    EXPECT_EQ(FitterThreads::teamSize(), 6);
    try {
        FitterThreads::setTeamSize(0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the fitter team size must be at least 1");
    }
    EXPECT_EQ(FitterThreads::teamSize(), 6);
}

} // namespace
