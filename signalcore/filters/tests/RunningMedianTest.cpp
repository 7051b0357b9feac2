/*
 * Checks a running median against a plain reference that selects the middle of each window afresh.
 * The object under test is built from the first window and then given one new sample per step, so
 * its state depends on all the steps before, while the reference keeps none. Random records with
 * ties and NaNs cover many window lengths, and a rising and falling record covers steady movement
 * in both directions.
 */
#include "signalcore/filters/drift/RunningMedian.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The value at position floor(m / 2) of the window sorted by sampleLess.
double sortedMedian(std::vector<double> window) {
    // For an even length this is the upper of the two middle values, not their mean: four samples
    // give position 2. The window must not be empty, since the result is dereferenced.
    const auto middle = window.begin() + static_cast<std::ptrdiff_t>(window.size() / 2);
    // Plain < is no valid ordering once a NaN is present, hence sampleLess. The selection reorders
    // its input, which is why the window is taken by value.
    std::nth_element(window.begin(), middle, window.end(), sampleLess);
    return *middle;
}

// Few distinct values, so that ties cross the middle, and now and then a NaN.
std::vector<double> tiedRecord(std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int> level(-3, 3);
    // One draw in 41 on average gives a NaN; the other samples take one of seven values from -1.5
    // to 1.5.
    std::uniform_int_distribution<int> nan(0, 40);
    std::vector<double> x(n);
    for (double& v : x) {
        v = nan(generator) == 0 ? std::numeric_limits<double>::quiet_NaN() : 0.5 * level(generator);
    }
    return x;
}

// Two NaNs count as the same value here, which == alone would deny.
bool sameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The window must be at least 1 and no longer than the record, as the first window is read without
// a check.
struct SlideCase {
    std::size_t window;
    std::size_t length;
};

class RunningMedianSlide : public testing::TestWithParam<SlideCase> {};

// Every window position, the first one included, against a sort of the
// window; the ring wraps many times in the longer records.
TEST_P(RunningMedianSlide, EqualsTheMiddleOfTheSortedWindow) {
    const SlideCase c = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::vector<double> x = tiedRecord(c.length, seed);
        RunningMedian median(x.cbegin(), x.cbegin() + static_cast<std::ptrdiff_t>(c.window));
        // Adding to start avoids the unsigned wrap that subtracting from size() could cause. A
        // window of 3 on 60 samples gives starts 0 to 57.
        for (std::size_t start = 0; start + c.window <= x.size(); ++start) {
            if (start > 0) {
                // Just the entering sample is passed, x[3] for start 1 and window 3, so the starts
                // must be visited in order with none skipped.
                median.slide(x[start + c.window - 1]);
            }
            const std::vector<double> window(x.begin() + static_cast<std::ptrdiff_t>(start),
                                             x.begin() +
                                                 static_cast<std::ptrdiff_t>(start + c.window));
            // An assertion that stops at the first mismatch, since later positions build on the
            // same state.
            ASSERT_TRUE(sameValue(median.value(), sortedMedian(window)))
                << "window " << c.window << ", seed " << seed << ", start " << start << ": "
                << median.value() << " against " << sortedMedian(window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowLengths, RunningMedianSlide,
                         testing::Values(SlideCase{1, 20}, SlideCase{2, 40}, SlideCase{3, 60},
                                         SlideCase{4, 80}, SlideCase{7, 200}, SlideCase{16, 300},
                                         SlideCase{33, 500}, SlideCase{256, 2000}),
                         [](const testing::TestParamInfo<SlideCase>& info) {
                             // The name holds the window length alone, so each length may appear
                             // once in the list above; a repeated one would give two tests the
                             // same name.
                             return "Window" + std::to_string(info.param.window);
                         });

// A rising then falling record moves every value from one half to the other.
TEST(RunningMedian, FollowsAMonotonicRecordBothWays) {
    std::vector<double> x;
    for (int i = 0; i < 50; ++i) {
        x.push_back(i);
    }
    // The record climbs from 0 to 50 and falls to -49, so values near the peak occur twice within
    // one window.
    for (int i = 50; i > -50; --i) {
        x.push_back(i);
    }
    const std::size_t m = 6;
    // The first window holds 0 to 5 and its median is 3, the value at position 3.
    RunningMedian median(x.cbegin(), x.cbegin() + m);
    for (std::size_t start = 0; start + m <= x.size(); ++start) {
        if (start > 0) {
            median.slide(x[start + m - 1]);
        }
        const std::vector<double> window(x.begin() + static_cast<std::ptrdiff_t>(start),
                                         x.begin() + static_cast<std::ptrdiff_t>(start + m));
        ASSERT_EQ(median.value(), sortedMedian(window)) << "start " << start;
    }
}

} // namespace
