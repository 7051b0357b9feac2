// The moving means against literal loops that sum every window afresh. A
// huge, infinite or NaN sample must count in exactly the windows that hold
// it: the windows after it give their own means again.

#include "signalcore/filters/channel/Frequency50Filter.h"
#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/drift/MeanSubtractingFilter.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/tests/FakeModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;
constexpr double s_inf = std::numeric_limits<double>::infinity();
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_max = std::numeric_limits<double>::max();

// The mean of x[first .. last], summed from the left.
double windowMean(const Values& x, std::size_t first, std::size_t last) {
    double sum = 0.0;
    for (std::size_t j = first; j <= last; ++j) {
        sum += x[j];
    }
    return sum / static_cast<double>(last - first + 1);
}

Values lookAheadMeans(const Values& x, std::size_t N) {
    Values y;
    for (std::size_t i = 0; i + N < x.size(); ++i) {
        y.push_back(windowMean(x, i, i + N - 1));
    }
    return y;
}

Values centredMeans(const Values& x, std::size_t W) {
    Values y;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y.push_back(windowMean(x, i >= W ? i - W : 0, std::min(x.size() - 1, i + W)));
    }
    return y;
}

// Sample l loses the mean of the N samples from min(max(l - N/2, 0), n - N);
// the last value is the absolute mean of the last N samples.
Values subtractedMeans(const Values& x, std::size_t N) {
    const std::size_t n = x.size();
    Values y;
    for (std::size_t l = 0; l < n; ++l) {
        const std::size_t s = std::min(l >= N / 2 ? l - N / 2 : 0, n - N);
        y.push_back(x[l] - windowMean(x, s, s + N - 1));
    }
    y.push_back(std::abs(windowMean(x, n - N, n - 1)));
    return y;
}

std::shared_ptr<fakes::FakeChannel> channelSampledEvery(std::int64_t nanoseconds) {
    auto device = std::make_shared<fakes::FakeDevice>(1, 2);
    auto status = std::make_shared<fakes::FakeStatus>(
        device, HighPrecisionTime(), HighPrecisionTime::fromNanoseconds(nanoseconds), 10);
    return std::make_shared<fakes::FakeChannel>(status, 0, fakes::dipole(0.0, 5.0), Values(10));
}

struct MovingMean {
    std::string name;
    std::function<Values(Values)> run;
    std::function<Values(const Values&)> reference;
};

std::vector<MovingMean> movingMeans() {
    std::vector<MovingMean> means;
    for (const std::size_t N : {1u, 3u, 8u}) {
        means.push_back({"MeanFilter(" + std::to_string(N) + ")",
                         [N](Values x) { return MeanFilter(N).execute(x); },
                         [N](const Values& x) { return lookAheadMeans(x, N); }});
    }
    for (const std::size_t W : {1u, 3u}) {
        means.push_back({"MeanSmoothingFilter(" + std::to_string(W) + ")",
                         [W](Values x) {
                             MeanSmoothingFilter(W).executeInPlace(x, filtertest::s_millisecond);
                             return x;
                         },
                         [W](const Values& x) { return centredMeans(x, W); }});
    }
    // 5 ms samples: 4 in 20 ms.
    means.push_back(
        {"Frequency50Filter(4)",
         [](Values x) { return Frequency50Filter(*channelSampledEvery(5'000'000)).execute(x); },
         [](const Values& x) { return centredMeans(x, 4); }});
    for (const std::size_t N : {3u, 6u}) {
        means.push_back({"MeanSubtractingFilter(" + std::to_string(N) + ")",
                         [N](Values x) {
                             const double change = MeanSubtractingFilter().executeInPlace(
                                 x, N, filtertest::s_millisecond, {}, InjectionType::RhoOnly);
                             x.push_back(change);
                             return x;
                         },
                         [N](const Values& x) { return subtractedMeans(x, N); }});
    }
    return means;
}

struct Record {
    std::string name;
    Values samples;
};

// Ones (whose window sums are exact) and noise, each with a hostile value
// placed at the start, inside or at the end of the record.
std::vector<Record> hostileRecords() {
    const std::size_t n = 40;
    const std::vector<std::pair<std::string, Values>> hostile = {
        {"1e20", {1e20}},   {"-1e20", {-1e20}},
        {"inf", {s_inf}},   {"-inf", {-s_inf}},
        {"NaN", {s_nan}},   {"inf, -inf", {s_inf, 1.0, -s_inf}},
        {"1e300", {1e300}}, {"max, max", {s_max, s_max}}};
    std::vector<Record> records;
    for (const bool noise : {false, true}) {
        const Values base = noise ? filtertest::randomSamples(n, 3) : Values(n, 1.0);
        for (const auto& [what, values] : hostile) {
            for (const std::size_t at : {std::size_t{0}, std::size_t{6}, n - values.size()}) {
                Values x = base;
                std::copy(values.begin(), values.end(),
                          x.begin() + static_cast<std::ptrdiff_t>(at));
                records.push_back({std::string(noise ? "noise" : "ones") + " with " + what +
                                       " at " + std::to_string(at),
                                   x});
            }
        }
    }
    return records;
}

// Finite values to rounding (relative to the larger of 1 and the value),
// infinities and NaNs exactly.
void expectSameMeans(const Values& actual, const Values& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(actual[i])) << what << ", value " << i << ": " << actual[i];
        } else if (std::isinf(expected[i])) {
            EXPECT_EQ(actual[i], expected[i]) << what << ", value " << i;
        } else {
            EXPECT_NEAR(actual[i], expected[i], 1e-13 * std::max(1.0, std::abs(expected[i])))
                << what << ", value " << i;
        }
    }
}

TEST(MovingMeans, CountAHostileSampleOnlyInTheWindowsThatHoldIt) {
    for (const MovingMean& mean : movingMeans()) {
        for (const Record& record : hostileRecords()) {
            expectSameMeans(mean.run(record.samples), mean.reference(record.samples),
                            mean.name + " on " + record.name);
        }
    }
}

// The example of a look-ahead mean over three samples: every window
// without the huge sample has mean 1 again.
TEST(MovingMeans, ReturnToOneAfterAHugeSample) {
    Values x(16, 1.0);
    x[6] = 1e20;
    Values expected(13, 1.0);
    std::fill(expected.begin() + 4, expected.begin() + 7, 1e20 / 3.0);
    EXPECT_EQ(MeanFilter(3).execute(x), expected);
}

// Long records where the window slides many times between hostile values,
// and ordinary noise, where each mean stays a fresh sum to rounding.
TEST(MovingMeans, StayFreshSumsOverLongRecords) {
    Values noise = filtertest::randomSamples(5000, 8);
    Values spiked = noise;
    for (std::size_t i = 100; i < spiked.size(); i += 731) {
        spiked[i] = (i % 2 == 0 ? 1e18 : -s_inf);
    }
    spiked[3001] = s_nan;
    for (const MovingMean& mean : movingMeans()) {
        expectSameMeans(mean.run(noise), mean.reference(noise), mean.name + " on noise");
        expectSameMeans(mean.run(spiked), mean.reference(spiked), mean.name + " on spiked noise");
    }
}

} // namespace
