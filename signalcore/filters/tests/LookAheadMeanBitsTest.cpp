// The look-ahead mean against the same windows slid through WindowSum: the
// same bits for every window, whichever values it holds, for window lengths
// from 1 to a long period and records that end anywhere in a block.

#include "signalcore/filters/WindowSum.h"
#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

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

std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

class LookAheadMeanOn : public testing::TestWithParam<Record> {};

TEST_P(LookAheadMeanOn, GivesTheBitsOfWindowSum) {
    for (const std::size_t N : {1u, 2u, 3u, 5u, 8u, 11u, 40u, 97u, 2000u, 2999u}) {
        const Values& x = GetParam().samples;
        const Values expected = windowSumMeans(x, N);
        const Values actual = MeanFilter(N).execute(x);
        ASSERT_EQ(actual.size(), expected.size()) << N << " samples";
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(bitsOf(actual[i]), bitsOf(expected[i]))
                << N << " samples, output " << i << ": " << actual[i] << " instead of "
                << expected[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Records, LookAheadMeanOn, testing::ValuesIn(records()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
