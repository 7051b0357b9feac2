#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/filters/tests/SharedObjectRuns.h"
#include "signalcore/model/SignalTools.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The newer polynomial extractors share one binomial table that starts
// empty and grows on first use: extractors of every order started at once
// on several threads build it together and each get the result of a lone
// run.
TEST(DriftExtractorConcurrency, NewExtractorsShareTheGrowingBinomialTable) {
    const std::vector<std::string> names = {
        "NewCubicSPFilter",         "NewReversedQuadraticSPFilter",
        "NewLinearSPFilter",        "NewReversedConstantSPFilter",
        "NewReversedCubicSPFilter", "NewQuadraticSPFilter"};
    const drifttest::SquareWave wave{5, 10, 30, 5};
    std::vector<double> input = wave.samples();
    for (std::size_t i = 0; i < input.size(); ++i) {
        input[i] += drifttest::drift(i, 3, input.size());
    }
    const auto run = [&](const std::string& name) {
        std::vector<double> x = input;
        drifttest::build(name)->executeInPlace(x, 20, drifttest::s_millisecond, wave.fronts(),
                                               InjectionType::RhoOnly);
        return x;
    };
    std::vector<std::vector<double>> results(names.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < names.size(); ++t) {
        threads.emplace_back([&, t] { results[t] = run(names[t]); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < names.size(); ++t) {
        EXPECT_EQ(results[t], run(names[t])) << names[t];
    }
}

// A drifting, noisy square wave over the stacks of a standard period: at
// 10 ms, injection time 0.25 s, so that every extractor can work on it.
struct DriftCase {
    const char* what;
    InjectionType type;
    std::uint64_t period;
    std::size_t stacks;
};

const HighPrecisionTime s_sample_time = HighPrecisionTime::s_millisecond * 10;

std::vector<double> driftingRecord(const drifttest::SquareWave& wave) {
    std::vector<double> x = wave.samples();
    const std::vector<double> noise = filtertest::randomSamples(x.size(), 7);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] += drifttest::drift(i, 2, x.size()) + 0.05 * noise[i];
    }
    return x;
}

// The Cole-Cole extractors fit a decay, which this record does not hold:
// ElectrodePolarizationFilter has a record of its own below, and its
// recursive form only runs it again and again.
bool fitsADecay(const std::string& name) {
    return name.find("ElectrodePolarization") != std::string::npos;
}

using SharedDriftExtractor = sharedruns::SingleThreadFits;

// Every registered extractor, one object shared by all threads, as the
// processing options share it between the records run at once.
TEST_F(SharedDriftExtractor, EveryThreadGetsTheLoneResult) {
    const std::vector<DriftCase> cases = {
        {"rho only", InjectionType::RhoOnly, 50, 8},
        {"rho and IP", InjectionType::RhoAndIP, 100, 6},
    };
    for (const DriftCase& c : cases) {
        const drifttest::SquareWave wave{40, c.period / 2, c.stacks, 30};
        const std::vector<double> input = driftingRecord(wave);
        const std::vector<std::uint64_t> fronts = wave.fronts();
        for (const std::string& name : PSExtractor::getTypeNameList()) {
            if (fitsADecay(name)) {
                continue;
            }
            const std::unique_ptr<const PSExtractor> extractor = drifttest::build(name);
            const auto run = [&](std::vector<double>& x) {
                return extractor->executeInPlace(x, c.period, s_sample_time, fronts, c.type);
            };
            sharedruns::expectSameOnEveryThread(run, input, name + ", " + c.what);
        }
    }
}

// The polarisation extractor builds the Cole-Cole relaxation of every
// exponent its fit tries, on each thread at once.
TEST_F(SharedDriftExtractor, PolarisationFitsGetTheLoneResult) {
    const std::size_t n = 200, period = 20;
    const drifttest::SquareWave wave{0, period / 2, n / (period / 2), 0, 1.0};
    std::vector<double> input = wave.samples();
    for (std::size_t i = 0; i < n; ++i) {
        input[i] += colecole(static_cast<double>(i), 40.0, 0.7, 5.0) + 0.5;
    }
    const ElectrodePolarizationFilter extractor;
    const auto run = [&](std::vector<double>& x) {
        return extractor.executeInPlace(x, period, drifttest::s_millisecond, {0, 10},
                                        InjectionType::RhoOnly);
    };
    ASSERT_GT(sharedruns::outcomeOf(run, input).value, 0.0) << "the fit must succeed";
    sharedruns::expectSameOnEveryThread(run, input, "ElectrodePolarizationFilter");
}

} // namespace
