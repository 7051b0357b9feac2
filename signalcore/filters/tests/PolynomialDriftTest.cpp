#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/drift/NewAlternatingFilter.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drifttest::build;
using drifttest::s_millisecond;
using drifttest::SquareWave;
using Values = std::vector<double>;

enum class Generation { Old, New };
enum class Direction { Forward, Reversed };

// One extractor of the polynomial and alternating families and the part
// of the window where it keeps the full order of its combination.
struct ExtractorCase {
    std::string name;
    unsigned order; // the drift of degree order - 1 cancels
    Direction direction;
    Generation generation;
    bool alternating = false;
};

std::ostream& operator<<(std::ostream& out, const ExtractorCase& c) {
    return out << c.name;
}

const std::vector<ExtractorCase> s_cases = {
    {"ConstantSPFilter", 1, Direction::Forward, Generation::Old},
    {"LinearSPFilter", 2, Direction::Forward, Generation::Old},
    {"QuadraticSPFilter", 3, Direction::Forward, Generation::Old},
    {"CubicSPFilter", 4, Direction::Forward, Generation::Old},
    {"ReversedConstantSPFilter", 1, Direction::Reversed, Generation::Old},
    {"ReversedLinearSPFilter", 2, Direction::Reversed, Generation::Old},
    {"ReversedQuadraticSPFilter", 3, Direction::Reversed, Generation::Old},
    {"ReversedCubicSPFilter", 4, Direction::Reversed, Generation::Old},
    {"AlternatingFilter", 2, Direction::Forward, Generation::Old, true},
    {"NewConstantSPFilter", 1, Direction::Forward, Generation::New},
    {"NewLinearSPFilter", 2, Direction::Forward, Generation::New},
    {"NewQuadraticSPFilter", 3, Direction::Forward, Generation::New},
    {"NewCubicSPFilter", 4, Direction::Forward, Generation::New},
    {"NewReversedConstantSPFilter", 1, Direction::Reversed, Generation::New},
    {"NewReversedLinearSPFilter", 2, Direction::Reversed, Generation::New},
    {"NewReversedQuadraticSPFilter", 3, Direction::Reversed, Generation::New},
    {"NewReversedCubicSPFilter", 4, Direction::Reversed, Generation::New},
    {"NewAlternatingFilter", 2, Direction::Forward, Generation::New, true},
};

// [first, last) of the samples filtered at full order.
std::pair<std::size_t, std::size_t> fullOrderPart(const ExtractorCase& c, const SquareWave& wave,
                                                  std::size_t period) {
    const std::size_t h = period / 2;
    if (c.alternating) {
        // The old one filters up to one period before the end; the centred
        // one is at full order between its cross-fade bands.
        return c.generation == Generation::Old
                   ? std::make_pair(wave.start(), wave.end() - period)
                   : std::make_pair(wave.start() + period, wave.end() - period);
    }
    const std::size_t span = (c.generation == Generation::Old ? c.order : c.order + 1) * h;
    return c.direction == Direction::Forward ? std::make_pair(wave.start(), wave.end() - span)
                                             : std::make_pair(wave.start() + span, wave.end());
}

class DriftExtractorTable : public testing::TestWithParam<std::tuple<ExtractorCase, std::size_t>> {
protected:
    const ExtractorCase& extractorCase() const { return std::get<0>(GetParam()); }
    std::size_t period() const { return std::get<1>(GetParam()); }
    // A window of twelve stacks, with samples before and after it.
    SquareWave wave() const { return SquareWave{7, period() / 2, 12, 5}; }
};

// A clean square wave plus a drift of degree below the order comes back as
// the square wave wherever the full order applies; the record outside the
// window becomes 0.
TEST_P(DriftExtractorTable, RemovesADriftOfDegreeBelowItsOrder) {
    const SquareWave w = wave();
    Values x = w.samples();
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] += drifttest::drift(i, extractorCase().order - 1, x.size());
    }
    build(extractorCase().name)
        ->executeInPlace(x, period(), s_millisecond, w.fronts(), InjectionType::RhoOnly);
    const auto [first, last] = fullOrderPart(extractorCase(), w, period());
    ASSERT_LT(first + period(), last);
    for (std::size_t i = first; i < last; ++i) {
        EXPECT_NEAR(x[i], w.at(i), 1e-9 * w.amplitude) << "sample " << i;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i < w.start() || i >= w.end()) {
            EXPECT_EQ(x[i], 0.0) << "sample " << i;
        }
    }
}

// A drift of the order's own degree is not removed: the table above is not
// passed by an extractor that returns its input.
TEST_P(DriftExtractorTable, LeavesADriftOfItsOwnDegree) {
    const SquareWave w = wave();
    Values x = w.samples();
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] += drifttest::drift(i, extractorCase().order, x.size());
    }
    build(extractorCase().name)
        ->executeInPlace(x, period(), s_millisecond, w.fronts(), InjectionType::RhoOnly);
    const auto [first, last] = fullOrderPart(extractorCase(), w, period());
    double largest = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        largest = std::max(largest, std::abs(x[i] - w.at(i)));
    }
    EXPECT_GT(largest, 1e-6);
}

// Clean input passes unchanged where the full order applies, and the
// reported change is 0 wherever every combination sees the square wave
// (the copies from one period away do only for an even period).
TEST_P(DriftExtractorTable, LeavesCleanInputAsItIs) {
    const SquareWave w = wave();
    Values x = w.samples();
    const double change =
        build(extractorCase().name)
            ->executeInPlace(x, period(), s_millisecond, w.fronts(), InjectionType::RhoOnly);
    const auto [first, last] = fullOrderPart(extractorCase(), w, period());
    for (std::size_t i = first; i < last; ++i) {
        EXPECT_NEAR(x[i], w.at(i), 1e-12) << "sample " << i;
    }
    const bool blendsCopies =
        extractorCase().generation == Generation::New && !extractorCase().alternating;
    if (period() % 2 == 0 || !blendsCopies) {
        EXPECT_NEAR(change, 0.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(OrderDirectionGenerationPeriod, DriftExtractorTable,
                         testing::Combine(testing::ValuesIn(s_cases), testing::Values(20, 21)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) % 2 == 0
                                                                        ? "_EvenPeriod"
                                                                        : "_OddPeriod");
                         });

// On clean data the forward and the reversed form of one order and
// generation agree over the whole record when the period is even, and
// where both keep their full order when it is odd.
class ForwardAndReversedForms : public DriftExtractorTable {};

TEST_P(ForwardAndReversedForms, AgreeOnCleanData) {
    const ExtractorCase& c = extractorCase();
    const std::string reversed =
        c.generation == Generation::Old ? "Reversed" + c.name : "NewReversed" + c.name.substr(3);
    const SquareWave w = wave();
    Values forwardOut = w.samples();
    Values reversedOut = w.samples();
    build(c.name)->executeInPlace(forwardOut, period(), s_millisecond, w.fronts(),
                                  InjectionType::RhoOnly);
    build(reversed)->executeInPlace(reversedOut, period(), s_millisecond, w.fronts(),
                                    InjectionType::RhoOnly);
    const std::size_t first =
        fullOrderPart({reversed, c.order, Direction::Reversed, c.generation}, w, period()).first;
    const std::size_t last = fullOrderPart(c, w, period()).second;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (period() % 2 == 0 || (i >= first && i < last)) {
            EXPECT_NEAR(forwardOut[i], reversedOut[i], 1e-12) << reversed << ", sample " << i;
        }
    }
}

std::vector<ExtractorCase> forwardPolynomialCases() {
    std::vector<ExtractorCase> cases;
    std::copy_if(
        s_cases.begin(), s_cases.end(), std::back_inserter(cases),
        [](const ExtractorCase& c) { return c.direction == Direction::Forward && !c.alternating; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(OrderGenerationPeriod, ForwardAndReversedForms,
                         testing::Combine(testing::ValuesIn(forwardPolynomialCases()),
                                          testing::Values(20, 21)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) % 2 == 0
                                                                        ? "_EvenPeriod"
                                                                        : "_OddPeriod");
                         });

// With a drift, the old forward and reversed forms also agree: each fills
// its copied span from whole periods of the filtered output.
TEST(PolynomialSPFilter, ForwardEqualsReversedWithADriftForAnEvenPeriod) {
    const SquareWave w{7, 10, 12, 5};
    for (const std::string name :
         {"ConstantSPFilter", "LinearSPFilter", "QuadraticSPFilter", "CubicSPFilter"}) {
        const unsigned degree = name == "ConstantSPFilter"    ? 0
                                : name == "LinearSPFilter"    ? 1
                                : name == "QuadraticSPFilter" ? 2
                                                              : 3;
        Values forwardOut = w.samples();
        for (std::size_t i = 0; i < forwardOut.size(); ++i) {
            forwardOut[i] += drifttest::drift(i, degree, forwardOut.size());
        }
        Values reversedOut = forwardOut;
        build(name)->executeInPlace(forwardOut, 20, s_millisecond, w.fronts(),
                                    InjectionType::RhoOnly);
        build("Reversed" + name)
            ->executeInPlace(reversedOut, 20, s_millisecond, w.fronts(), InjectionType::RhoOnly);
        filtertest::expectClose(forwardOut, reversedOut, 1e-9, name);
    }
}

// The newer forms compute the same combination as the old ones until
// a + 1 half periods before the window's end, bit for bit.
TEST(NewPolynomialSPFilter, EqualsTheOldFormUntilItsBands) {
    const std::size_t period = 16, h = 8;
    const Values noise = filtertest::randomSamples(150, 3);
    const std::vector<std::uint64_t> fronts = {5, 21, 37, 53, 69, 85, 101, 117, 130};
    const std::size_t end = 130 + h;
    for (unsigned order = 1; order <= 4; ++order) {
        const std::string names[] = {"Constant", "Linear", "Quadratic", "Cubic"};
        Values oldOut = noise, newOut = noise;
        build(names[order - 1] + "SPFilter")
            ->executeInPlace(oldOut, period, s_millisecond, fronts, InjectionType::RhoOnly);
        build("New" + names[order - 1] + "SPFilter")
            ->executeInPlace(newOut, period, s_millisecond, fronts, InjectionType::RhoOnly);
        for (std::size_t i = 0; i < end - (order + 1) * h; ++i) {
            EXPECT_EQ(newOut[i], oldOut[i]) << order << ", sample " << i;
        }
        EXPECT_NE(newOut[end - (order + 1) * h], oldOut[end - (order + 1) * h]) << order;
    }
}

// The order-1 band blends (x[i] - x[i + h]) / 2 into the output one period
// earlier with weights (t + 0.5) / h; the last half period copies.
TEST(NewPolynomialSPFilter, OrderOneBlendsIntoThePeriodBefore) {
    const std::size_t period = 8, h = 4;
    const Values input = filtertest::randomSamples(40, 5);
    Values x = input;
    const std::vector<std::uint64_t> fronts = {0, 4, 8, 12, 16, 20, 24, 28}; // window [0, 32)
    build("NewConstantSPFilter")
        ->executeInPlace(x, period, s_millisecond, fronts, InjectionType::RhoOnly);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_DOUBLE_EQ(x[i], (input[i] - input[i + h]) / 2.0) << i;
    }
    for (std::size_t i = 24; i < 28; ++i) {
        const double w = (static_cast<double>(i - 24) + 0.5) / h;
        EXPECT_DOUBLE_EQ(x[i], (1.0 - w) * (input[i] - input[i + h]) / 2.0 + w * x[i - period])
            << i;
    }
    for (std::size_t i = 28; i < 32; ++i) {
        EXPECT_EQ(x[i], x[i - period]) << i;
    }
    for (std::size_t i = 32; i < 40; ++i) {
        EXPECT_EQ(x[i], 0.0) << i;
    }

    // The reversed form takes the same weights in mirror order.
    Values mirrored(input.rbegin() + 8, input.rend()); // input[31] .. input[0]
    mirrored.resize(40, 0.0);
    Values y = input;
    build("NewReversedConstantSPFilter")
        ->executeInPlace(y, period, s_millisecond, fronts, InjectionType::RhoOnly);
    Values forwardOfMirror = mirrored;
    build("NewConstantSPFilter")
        ->executeInPlace(forwardOfMirror, period, s_millisecond, fronts, InjectionType::RhoOnly);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_DOUBLE_EQ(y[i], forwardOfMirror[31 - i]) << i;
    }
}

TEST(PolynomialSPFilter, AWindowNotLongerThanTheSpanIsTooShort) {
    for (const std::string prefix : {"", "Reversed", "New", "NewReversed"}) {
        const std::string names[] = {"Constant", "Linear", "Quadratic", "Cubic"};
        for (unsigned order = 1; order <= 4; ++order) {
            const std::string name = prefix + names[order - 1] + "SPFilter";
            // period 10, h 5: the window [2, 2 + 5 order) holds exactly the span.
            const std::vector<std::uint64_t> fronts = {2, 2 + 5 * (order - 1)};
            const Values input = filtertest::randomSamples(40, order);
            Values x = input;
            try {
                build(name)->executeInPlace(x, 10, s_millisecond, fronts, InjectionType::RhoOnly);
                ADD_FAILURE() << name << ": no exception";
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "data too short") << name;
            }
            EXPECT_EQ(x, input) << name;
        }
    }
}

// Order 1 on a window between h + 1 and one period long subtracts the
// window's mean and leaves the rest of the record alone.
TEST(PolynomialSPFilter, AShortWindowLosesItsMean) {
    for (const std::string name : {"ConstantSPFilter", "ReversedConstantSPFilter",
                                   "NewConstantSPFilter", "NewReversedConstantSPFilter"}) {
        Values x = {9, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
        const double change =
            build(name)->executeInPlace(x, 10, s_millisecond, {2, 5}, InjectionType::RhoOnly);
        // window [2, 10): mean 4.5
        EXPECT_EQ(change, 4.5) << name;
        EXPECT_EQ(x, (Values{9, 9, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 9, 9})) << name;
    }
}

TEST(PolynomialSPFilter, WithoutFrontsTheWholeRecordIsTheWindow) {
    const SquareWave w{0, 6, 10, 0};
    Values x = w.samples();
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] += 0.75;
    }
    build("ConstantSPFilter")->executeInPlace(x, 12, s_millisecond, {}, InjectionType::RhoOnly);
    filtertest::expectClose(x, w.samples(), 1e-12, "whole record");
}

// A last front closer than h to the record's end: the window ends with the
// record.
TEST(PolynomialSPFilter, TheWindowEndsWithTheRecord) {
    const SquareWave w{3, 6, 9, 0};
    Values x = w.samples();
    for (double& s : x) {
        s += 0.25;
    }
    std::vector<std::uint64_t> fronts = w.fronts();
    fronts.push_back(w.end() - 2);
    build("ConstantSPFilter")->executeInPlace(x, 12, s_millisecond, fronts, InjectionType::RhoOnly);
    ASSERT_EQ(x.size(), w.size());
    for (std::size_t i = w.start(); i < w.end() - 6; ++i) {
        EXPECT_NEAR(x[i], w.at(i), 1e-12) << i;
    }
}

TEST(AlternatingFilter, AWindowShorterThanOnePeriodLosesItsMean) {
    Values x = {5, 1, 2, 3, 4, 5, 5};
    EXPECT_EQ(build("AlternatingFilter")
                  ->executeInPlace(x, 6, s_millisecond, {1, 3}, InjectionType::RhoOnly),
              3.0);
    EXPECT_EQ(x, (Values{5, -2, -1, 0, 1, 2, 5}));
}

// A window of exactly one period has nothing to filter: it becomes the
// negated copy of itself half a period earlier, the first half copying the
// zeros before the window.
TEST(AlternatingFilter, AWindowOfOnePeriodIsMadeOfNegatedCopies) {
    Values x = {7, 1, 2, 3, 4, 5, 6, 7};
    build("AlternatingFilter")->executeInPlace(x, 6, s_millisecond, {1, 4}, InjectionType::RhoOnly);
    EXPECT_EQ(x, (Values{0, -0.0, -0.0, -0.0, 0, 0, 0, 0}));
}

TEST(AlternatingFilter, TheWidenedWindowGrowsByOnePeriodOnEachSide) {
    const SquareWave w{0, 5, 16, 0};
    const Values clean = w.samples();
    Values x = clean;
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] += drifttest::drift(i, 1, x.size());
    }
    // Fronts cover stacks 2 to 13; the widened window is the whole record.
    const std::vector<std::uint64_t> fronts = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65};
    AlternatingFilter().executeInPlace(x, 10, s_millisecond, fronts, InjectionType::RhoOnly, true);
    for (std::size_t i = 0; i < w.size() - 10; ++i) {
        EXPECT_NEAR(x[i], clean[i], 1e-12) << i;
    }
}

// The centred filter on a window between one and two periods: two bands
// of (len - period) / 2 samples meet in the middle. A band of no nominal
// length (len = period + 1) still gives finite values.
TEST(NewAlternatingFilter, ShortWindowsBlendTheirEndsInTheMiddle) {
    const Values input = filtertest::randomSamples(30, 11);
    Values x = input;
    // period 10, h 5, window [2, 17): g = 2, bands [7, 9) and [9, 12).
    NewAlternatingFilter::executeInPlace(x, 10, 2, 17);
    const auto centred = [&](std::size_t i) {
        return (2 * input[i] - input[i - 5] - input[i + 5]) * 0.25;
    };
    for (std::size_t i = 2; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(x[i], (input[i] - input[i + 5]) * 0.5) << i;
    }
    for (std::size_t i = 7; i < 9; ++i) {
        const double w = (static_cast<double>(i - 7) + 0.5) / 2.0;
        EXPECT_DOUBLE_EQ(x[i], w * centred(i) + (1 - w) * (input[i] - input[i + 5]) * 0.5) << i;
    }
    for (std::size_t i = 9; i < 12; ++i) {
        const double c = (static_cast<double>(i - 9) + 0.5) / 2.0;
        EXPECT_DOUBLE_EQ(x[i], (1 - c) * centred(i) + c * (input[i] - input[i - 5]) * 0.5) << i;
    }
    for (std::size_t i = 12; i < 17; ++i) {
        EXPECT_DOUBLE_EQ(x[i], (input[i] - input[i - 5]) * 0.5) << i;
    }
    for (std::size_t i : {0u, 1u, 17u, 29u}) {
        EXPECT_EQ(x[i], 0.0) << i;
    }

    for (const std::size_t period : {10u, 11u}) {
        Values y = input;
        NewAlternatingFilter::executeInPlace(y, period, 3, 3 + period + 1);
        for (double v : y) {
            EXPECT_TRUE(std::isfinite(v)) << period;
        }
    }
}

TEST(NewAlternatingFilter, ClampsItsExplicitWindowToTheRecord) {
    const Values input = filtertest::randomSamples(20, 2);
    Values clamped = input, whole = input;
    EXPECT_EQ(NewAlternatingFilter::executeInPlace(clamped, 6, 25, 1000),
              NewAlternatingFilter::executeInPlace(whole, 6, 0, 20));
    EXPECT_EQ(clamped, whole);
    Values empty;
    EXPECT_EQ(NewAlternatingFilter::executeInPlace(empty, 6, 0, 10), 0.0);
}

} // namespace
