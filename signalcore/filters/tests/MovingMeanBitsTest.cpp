// The look-ahead and the centred means against the same windows slid
// through WindowSum: the same bits for every window, whichever values it
// holds, for window lengths from 1 to a long period and records that end
// anywhere in a block.

#include "signalcore/filters/CentredMean.h"
#include "signalcore/filters/WindowSum.h"
#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;
constexpr double s_inf = std::numeric_limits<double>::infinity();
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_denormal = std::numeric_limits<double>::denorm_min();

struct Record {
    const char* name;
    Values samples;
};

void PrintTo(const Record& record, std::ostream* out) {
    *out << record.name;
}

// 10,000 samples with hostile values every 97 samples.
Record hostileNoise(const char* name, const Values& hostile) {
    Values x = filtertest::randomSamples(10'000, 5);
    for (std::size_t i = 13, k = 0; i < x.size(); i += 97, ++k)
        x[i] = hostile[k % hostile.size()];
    return {name, x};
}

std::vector<Record> records() {
    Values ties(10'000);
    for (std::size_t i = 0; i < ties.size(); ++i)
        ties[i] = static_cast<double>(static_cast<int>(i % 7) - 3) * 0.1;
    Values signedZeros(3000);
    for (std::size_t i = 0; i < signedZeros.size(); ++i)
        signedZeros[i] = i % 3 == 0 ? 0.0 : -0.0;
    return {hostileNoise("1e20 and -1e20", {1e20, -1e20}),
            hostileNoise("huge and tiny", {1e20, 1.0, -1e20, 1e-20}),
            hostileNoise("inf", {s_inf}),
            hostileNoise("inf and -inf", {s_inf, -s_inf}),
            hostileNoise("NaN", {s_nan}),
            hostileNoise("denormals", {s_denormal, -s_denormal, 4 * s_denormal}),
            {"ties", ties},
            {"signed zeros", signedZeros},
            {"denormals only", Values(2000, s_denormal)}};
}

// Output i is WindowSum's mean of samples i .. i + N - 1, the window slid
// one sample on per output; none for a record of at most N samples.
Values windowSumMeans(const Values& x, std::size_t N) {
    if (x.size() <= N)
        return {};
    WindowSum sum;
    for (std::size_t j = 0; j < N; ++j)
        sum.push(x[j]);
    Values means;
    for (std::size_t i = 0; i + N < x.size(); ++i) {
        means.push_back(sum.mean());
        sum.pop();
        sum.push(x[i + N]);
    }
    return means;
}

// Output i is WindowSum's mean of samples max(0, i - W) .. min(n - 1, i + W),
// the window slid one sample in, then one out, per output.
Values windowSumCentredMeans(const Values& x, std::size_t W) {
    const std::size_t n = x.size();
    WindowSum sum;
    for (std::size_t j = 0; j <= W && j < n; ++j)
        sum.push(x[j]);
    Values means;
    for (std::size_t i = 0; i < n; ++i) {
        means.push_back(sum.mean());
        if (i + W + 1 < n)
            sum.push(x[i + W + 1]);
        if (i >= W)
            sum.pop();
    }
    return means;
}

std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

void expectSameBits(const Values& actual, const Values& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(bitsOf(actual[i]), bitsOf(expected[i]))
            << what << ", output " << i << ": " << actual[i] << " instead of " << expected[i];
}

class LookAheadMeanOn : public testing::TestWithParam<Record> {};

TEST_P(LookAheadMeanOn, GivesTheBitsOfWindowSum) {
    for (const std::size_t N : {1u, 2u, 3u, 5u, 8u, 11u, 40u, 97u, 2000u, 2999u}) {
        const Values& x = GetParam().samples;
        const Values expected = windowSumMeans(x, N);
        expectSameBits(MeanFilter(N).execute(x), expected, std::to_string(N) + " samples");
    }
}

class CentredMeanOn : public testing::TestWithParam<Record> {};

// Half-widths from 1 to beyond the record, whose windows then all reach
// both ends, and records that end anywhere in a block of 2 W + 2 samples.
TEST_P(CentredMeanOn, GivesTheBitsOfWindowSum) {
    const Values& whole = GetParam().samples;
    for (const std::size_t W : {1u, 2u, 3u, 5u, 20u, 100u, 999u, 1999u, 4000u, 20000u}) {
        for (const std::size_t cut : std::vector<std::size_t>{0, 1, 7, 2 * W + 1}) {
            const Values x(whole.begin(),
                           whole.end() - static_cast<std::ptrdiff_t>(std::min(cut, whole.size())));
            Values actual = x;
            centredMeanInPlace(actual, W);
            expectSameBits(actual, windowSumCentredMeans(x, W),
                           "half-width " + std::to_string(W) + ", " + std::to_string(x.size()) +
                               " samples");
        }
    }
}

std::string testName(const testing::TestParamInfo<Record>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Records, LookAheadMeanOn, testing::ValuesIn(records()), testName);
INSTANTIATE_TEST_SUITE_P(Records, CentredMeanOn, testing::ValuesIn(records()), testName);

} // namespace
