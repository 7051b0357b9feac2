/*
 * Checks the loop that reruns a drift extractor on its own output until a pass reports a change
 * below 1e-9 or 20 passes are done. A scripted base stands in for a real extractor first: it takes
 * its results from shared static state and marks the samples, so both the number of passes and the
 * returned value can be checked. Tests using it must set the script and zero the counter before
 * they run the filter. The registered recursive extractors are then compared with a hand-written
 * loop over their bases.
 */
#include "signalcore/filters/drift/RecursiveFilter.h"

#include "signalcore/filters/drift/RecursiveFilters.h"
#include "signalcore/filters/tests/DriftTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drifttest::build;
using drifttest::s_millisecond;
using Values = std::vector<double>;

// A base that adds 1 to every sample per pass and reports the scripted
// results in turn (the last one again when they run out); a result of
// -inf makes the pass throw instead.
struct PassScript {
    // Needs at least one entry before a pass runs, because size() - 1 wraps around for an empty
    // vector and the index would leave the array.
    static inline Values results;
    // Static because executeInPlace is const and the tests hold no handle on the base; the count
    // carries over between runs until it is reset.
    static inline std::size_t passes = 0;
};

class CountingBase : public PSExtractorImpl<CountingBase> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&, InjectionType) const override {
        // With {1.0, 0.5} the passes report 1.0, 0.5, 0.5 and so on, as the index stays at the
        // last entry.
        const double result =
            PassScript::results[std::min(PassScript::passes, PassScript::results.size() - 1)];
        // Counted before the throw below, so a failing pass is included in the count although it
        // leaves the samples alone.
        ++PassScript::passes;
        if (result == -std::numeric_limits<double>::infinity()) {
            throw std::runtime_error("pass failed");
        }
        // The samples thus record how many passes ran to completion, independently of the counter.
        for (double& x : data) {
            x += 1.0;
        }
        return result;
    }

    static inline const std::string s_type_name = "CountingBase";
    static inline const std::uint64_t s_registration_id = 0;
};

class CountingRecursiveFilter : public RecursiveFilter<CountingRecursiveFilter, CountingBase> {
public:
    static inline const std::string s_type_name = "CountingRecursiveFilter";
    static inline const std::uint64_t s_registration_id = 0;
};

// One script with the number of passes it should take and the value the filter should return,
// which is the result of the last pass made.
struct PassCase {
    std::string what;
    Values results;
    std::size_t passes;
    double returned;
};

TEST(RecursiveFilter, RepeatsItsBaseUntilAPassChangesLessThanTheThreshold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 25 entries are more than the 20 passes allowed, so the returned 20.0 can come from the
    // twentieth pass alone and not from a repeated last entry.
    Values rising;
    for (int k = 1; k <= 25; ++k) {
        rising.push_back(k);
    }
    // The comparison with the threshold is strict and signed: 1e-9 asks for another pass, 9e-10
    // and -1.0 end the loop. NaN compares false with everything, so it runs to the limit.
    const std::vector<PassCase> cases = {
        {"first pass changes nothing", {0.0}, 1, 0.0},
        {"never small", rising, 20, 20.0},
        {"not a number", {nan}, 20, nan},
        {"the threshold itself is not below it", {1.0, 0.5, 1e-9, 9e-10}, 4, 9e-10},
        {"a negative result is below it", {-1.0}, 1, -1.0},
    };
    for (const PassCase& c : cases) {
        PassScript::results = c.results;
        PassScript::passes = 0;
        Values x = {0.0, 10.0};
        const double returned = CountingRecursiveFilter().executeInPlace(x, 8, s_millisecond, {},
                                                                         InjectionType::RhoOnly);
        EXPECT_EQ(PassScript::passes, c.passes) << c.what;
        // Both samples must have moved by the pass count, for example to {4, 14} after four
        // passes.
        EXPECT_EQ(x, (Values{static_cast<double>(c.passes), 10.0 + static_cast<double>(c.passes)}))
            << c.what;
        // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
        if (std::isnan(c.returned)) {
            EXPECT_TRUE(std::isnan(returned)) << c.what;
        } else {
            EXPECT_EQ(returned, c.returned) << c.what;
        }
    }
    EXPECT_EQ(CountingRecursiveFilter::s_n_max_iter, 20u);
}

TEST(RecursiveFilter, AFailingPassLeavesAtOnceKeepingThePassesMade) {
    // The first two passes raise 5 to 7; the third throws before it adds anything, which gives
    // three counted passes but a sample of 7.
    PassScript::results = {1.0, 1.0, -std::numeric_limits<double>::infinity()};
    PassScript::passes = 0;
    Values x = {5.0};
    EXPECT_THROW(
        CountingRecursiveFilter().executeInPlace(x, 8, s_millisecond, {}, InjectionType::RhoOnly),
        std::runtime_error);
    EXPECT_EQ(PassScript::passes, 3u);
    EXPECT_EQ(x, Values{7.0});
}

// Each registered recursive extractor does what repeating its base does.
TEST(RecursiveFilter, EachRecursiveExtractorRepeatsItsBase) {
    // The recursive extractor comes first, then the base whose repetition it must equal.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"AlternativeRecursiveFilter", "AlternatingFilter"},
        {"NewAlternativeRecursiveFilter", "NewAlternatingFilter"},
        {"NOKTSplineRecursiveFilter", "NOKTSpline"},
        {"MeanSubtractingRecursiveFilter", "MeanSubtractingFilter"},
        {"MedianSubtractingRecursiveFilter", "MedianSubtractingFilter"},
        {"PSSplineRecursiveFilter", "PSSplineFilter"},
        {"ConstantRecursiveFilter", "ConstantSPFilter"},
        {"LinearRecursiveFilter", "LinearSPFilter"},
        {"NewLinearRecursiveFilter", "NewLinearSPFilter"},
        {"ReversedLinearRecursiveFilter", "ReversedLinearSPFilter"},
        {"NewReversedLinearRecursiveFilter", "NewReversedLinearSPFilter"},
    };
    // The half period of 250 matches the period of 500 passed to the extractors below.
    const drifttest::SquareWave wave{40, 250, 10, 30};
    Values input = wave.samples();
    for (std::size_t i = 0; i < input.size(); ++i) {
        input[i] += drifttest::drift(i, 2, input.size());
    }
    for (const auto& [recursiveName, baseName] : pairs) {
        const auto recursive = build(recursiveName);
        // The run below goes through the clone, so a clone that lost its type or behaviour would
        // show up too.
        const std::unique_ptr<PSExtractor> copy(recursive->clone());
        EXPECT_EQ(copy->getTypeName(), recursiveName);
        EXPECT_EQ(copy->getTypeId(), recursive->getTypeId());

        Values expected = input;
        const auto base = build(baseName);
        double lastResult = 0.0;
        // The reference loop tests the result after the pass, so the pass that falls below the
        // threshold stays in the expected output.
        for (std::uint32_t pass = 0; pass < 20; ++pass) {
            lastResult = base->executeInPlace(expected, 500, s_millisecond, wave.fronts(),
                                              InjectionType::RhoOnly);
            if (lastResult < 1e-9) {
                break;
            }
        }
        Values x = input;
        // Exact equality is meant: the same passes in the same order give the same rounding, and a
        // tolerance could hide one pass too many or too few.
        EXPECT_EQ(
            copy->executeInPlace(x, 500, s_millisecond, wave.fronts(), InjectionType::RhoOnly),
            lastResult)
            << recursiveName;
        EXPECT_EQ(x, expected) << recursiveName;
    }
}

// A base that changes nothing at once, such as a polynomial extractor
// given a period of 0, costs one pass.
TEST(RecursiveFilter, StopsAfterOnePassWhenTheBaseChangesNothing) {
    const Values input = {1.0, 2.0, 3.0};
    Values x = input;
    EXPECT_EQ(build("ConstantRecursiveFilter")
                  ->executeInPlace(x, 0, s_millisecond, {}, InjectionType::RhoOnly),
              0.0);
    EXPECT_EQ(x, input);
    // Here the period is valid but there are no fronts; x can be reused because the check above
    // found it unchanged.
    EXPECT_EQ(build("NOKTSplineRecursiveFilter")
                  ->executeInPlace(x, 500, s_millisecond, {}, InjectionType::RhoOnly),
              0.0);
    EXPECT_EQ(x, input);
}

} // namespace
