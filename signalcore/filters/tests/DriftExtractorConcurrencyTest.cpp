#include "signalcore/filters/tests/DriftTestSupport.h"

#include <gtest/gtest.h>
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

} // namespace
