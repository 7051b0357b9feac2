#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/detectors/ExpAvgFrontDetector.h"
#include "signalcore/filters/detectors/LocalPeriodMean.h"
#include "signalcore/filters/detectors/MexicanHatFrontDetector.h"
#include "signalcore/filters/detectors/SamrelFrontDetector.h"
#include "signalcore/filters/detectors/ZFrontDetector.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using filtertest::CancelAfter;
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

// A +, 0, -, 0 injection of `period` samples over a linear drift and
// normal noise, sampled at whole sample times; its fronts (the starts of
// each polarity) lie at firstFront + k period / 2, firstFront fractional.
struct Injection {
    std::vector<double> samples;
    std::vector<std::uint64_t> fronts; // the first sample of each polarity
};

Injection injection(std::uint64_t period, double firstFront, double noise, double drift,
                    double amplitude, std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    const double half = static_cast<double>(period / 2);
    Injection result;
    result.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        const double since = t - firstFront;
        const double k = std::floor(since / half);
        const bool on = since >= 0.0 && since - k * half < half / 2.0;
        const double polarity = static_cast<std::int64_t>(k) % 2 == 0 ? 1.0 : -1.0;
        result.samples[i] =
            (on ? amplitude * polarity : 0.0) + drift * t + noise * normal(generator);
    }
    for (double f = firstFront; f < static_cast<double>(n); f += half) {
        result.fronts.push_back(static_cast<std::uint64_t>(std::ceil(f)));
    }
    return result;
}

struct DetectorCase {
    const char* name;
    std::shared_ptr<FrontDetector> detector;
    std::int64_t earliest; // the window, relative to the true front sample
    std::int64_t latest;
};

std::vector<DetectorCase> searchingDetectors() {
    return {{"BTFrontDetector", std::make_shared<BTFrontDetector>(), 0, 1},
            {"ExpAvgFrontDetector", std::make_shared<ExpAvgFrontDetector>(), 0, 2},
            {"MexicanHatFrontDetector", std::make_shared<MexicanHatFrontDetector>(), -2, 0},
            // Reports three samples after the deviating sample.
            {"ZFrontDetector", std::make_shared<ZFrontDetector>(), 3, 4}};
}

struct Conditions {
    double noise;
    double drift; // per sample, against an amplitude of 1
};

TEST(FrontDetectors, FindEachFrontInsideTheirWindow) {
    const std::vector<Conditions> conditions = {{0.0, 0.0},   {0.0, 1e-3},  {0.01, 0.0},
                                                {0.01, 1e-4}, {0.05, 1e-4}, {0.05, 1e-3}};
    std::mt19937_64 offsets(11);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (const DetectorCase& d : searchingDetectors()) {
        for (const Conditions& c : conditions) {
            for (const std::uint64_t period : {200u, 1000u}) {
                const double firstFront = 2.3 * static_cast<double>(period) + fraction(offsets);
                const Injection wave =
                    injection(period, firstFront, c.noise, c.drift, 1.0, 10 * period, 5);
                DummyProgressCallback progress;
                for (std::size_t k = 0; k < 6; ++k) {
                    const std::uint64_t truth = wave.fronts[k];
                    const auto [front, score] =
                        d.detector->detect(progress, wave.samples, truth - period / 8, 0.0, period);
                    ASSERT_NE(front, s_none)
                        << d.name << " noise " << c.noise << " drift " << c.drift << " front " << k;
                    const auto offset =
                        static_cast<std::int64_t>(front) - static_cast<std::int64_t>(truth);
                    EXPECT_GE(offset, d.earliest)
                        << d.name << " noise " << c.noise << " drift " << c.drift;
                    EXPECT_LE(offset, d.latest)
                        << d.name << " noise " << c.noise << " drift " << c.drift;
                }
            }
        }
    }
}

TEST(FrontDetectors, StopAtOnceWhenCancelled) {
    const std::vector<double> flat(8000, 1.5);
    for (const DetectorCase& d : searchingDetectors()) {
        for (const std::uint64_t limit : {1u, 5u, 100u}) {
            CancelAfter progress(limit);
            EXPECT_EQ(d.detector->detect(progress, flat, 10, 0.0, 400).first, s_none) << d.name;
            EXPECT_EQ(progress.calls(), limit) << d.name;
        }
    }
}

// Invalid starts and periods, an empty record, a record without fronts:
// nothing is found and nothing outside the samples is read.
TEST(FrontDetectors, FindNothingWithoutUsableInput) {
    const std::vector<double> constant(1000, 0.5);
    struct Input {
        std::uint64_t start;
        std::uint64_t period;
    };
    const std::vector<Input> inputs = {{1000, 200}, {s_none, 200}, {0, 0},
                                       {0, 1},      {0, 15},       {0, std::uint64_t{1} << 63},
                                       {0, s_none}, {999, 200},    {0, 200}};
    DummyProgressCallback progress;
    for (const DetectorCase& d : searchingDetectors()) {
        for (const Input& in : inputs) {
            for (const double threshold : {-1.0, 0.0, 0.5}) {
                EXPECT_EQ(
                    d.detector->detect(progress, constant, in.start, threshold, in.period).first,
                    s_none)
                    << d.name << " start " << in.start << " period " << in.period;
            }
            EXPECT_EQ(d.detector->detect(progress, {}, in.start, 0.0, in.period).first, s_none)
                << d.name;
        }
    }
    const SamrelFrontDetector samrel;
    for (const Input& in :
         {Input{1000, 200}, Input{s_none, 200}, Input{0, 0}, Input{5, 1}, Input{999, 600}}) {
        EXPECT_EQ(samrel.detect(progress, constant, in.start, 0.0, in.period).first, s_none)
            << in.start;
    }
    EXPECT_EQ(samrel.detect(progress, {}, 0, 0.0, 200).first, s_none);
}

TEST(SamrelFrontDetector, RoundsTheStartUpToHalfPeriods) {
    struct Case {
        std::size_t n;
        std::uint64_t start;
        std::uint64_t expected;
    };
    // A front at index N, the end of the record, is reported like any other;
    // only one beyond it is not found.
    const std::vector<Case> cases = {{2000, 1000, 1000},   {2000, 1001, 1200}, {1100, 1001, s_none},
                                     {1199, 1001, s_none}, {1200, 1001, 1200}, {2000, 0, 0}};
    CancelAfter progress(1); // never asked
    for (const Case& c : cases) {
        const auto [front, score] =
            SamrelFrontDetector().detect(progress, std::vector<double>(c.n), c.start, 0.0, 400);
        EXPECT_EQ(front, c.expected) << c.n << " samples, start " << c.start;
        EXPECT_EQ(score, c.expected == s_none ? 0.0 : 1.0);
    }
    EXPECT_EQ(progress.calls(), 0u);
}

TEST(ZFrontDetector, FindsTheStepOfTheWorkedExample) {
    std::vector<double> x(400, 0.0);
    std::fill(x.begin() + 200, x.end(), 1.0);
    DummyProgressCallback progress;
    const auto [front, score] = ZFrontDetector().detect(progress, x, 0, 0.0, 100);
    EXPECT_EQ(front, 203u);
    EXPECT_EQ(score, 1.0);
}

TEST(BTFrontDetector, UsesThresholdPointTwoInPlaceOfANonPositiveOne) {
    const std::uint64_t period = 200;
    DummyProgressCallback progress;
    const Injection unit = injection(period, 450.5, 0.0, 0.0, 1.0, 4000, 1);
    const double unitScore =
        BTFrontDetector().detect(progress, unit.samples, 430, 1e-9, period).second;
    ASSERT_GT(unitScore, 0.0);
    // A wave whose best score is 0.1.
    const Injection weak = injection(period, 450.5, 0.0, 0.0, 0.1 / unitScore, 4000, 1);
    EXPECT_NE(BTFrontDetector().detect(progress, weak.samples, 430, 0.05, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, weak.samples, 430, 0.0, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, weak.samples, 430, -3.0, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, std::vector<double>(202), 0, 0.0, period).first,
              s_none);
}

TEST(ExpAvgFrontDetector, FindsNothingOnAFlatRecord) {
    DummyProgressCallback progress;
    for (const double threshold : {-5.0, 0.0, 0.1, 10.0}) {
        EXPECT_EQ(ExpAvgFrontDetector()
                      .detect(progress, std::vector<double>(3000, 2.0), 0, threshold, 400)
                      .first,
                  s_none);
    }
}

TEST(LocalPeriodMean, TakesTheWindowThatFitsTheRecord) {
    std::vector<double> x(100);
    std::iota(x.begin(), x.end(), 0.0);                     // the mean of [a, b) is (a + b - 1) / 2
    const std::uint64_t period = 20;                        // h = 10
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, period), 49.5); // [40, 60)
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 5, period), 9.5);   // the first period
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 95, period), 89.5); // the last period
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 10, period), 49.5); // p = h: all samples
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 90, period), 49.5); // p = n - h: all samples
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, 300), 49.5);    // a period longer than the record
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, 1), 49.5);      // no half period
}

// Literal readings of each detector's description, written as plain loops
// over signed indexes, independent of the detectors' own code.
namespace literal {

using Result = std::pair<std::uint64_t, double>;
const Result s_not_found = {s_none, 0.0};

double mean(const std::vector<double>& x, std::int64_t first, std::int64_t last) {
    double sum = 0.0;
    for (std::int64_t i = first; i < last; ++i) {
        sum += x[static_cast<std::size_t>(i)];
    }
    return sum / static_cast<double>(last - first);
}

double localPeriodMean(const std::vector<double>& x, std::int64_t p, std::int64_t P) {
    const auto N = static_cast<std::int64_t>(x.size());
    const std::int64_t h = P / 2;
    if (h < p && p < N - h) {
        return mean(x, p - h, p + h);
    }
    if (P <= N && p < h) {
        return mean(x, 0, P);
    }
    if (P <= N && p > N - h) {
        return mean(x, N - P, N);
    }
    return mean(x, 0, N);
}

Result bt(const std::vector<double>& x, std::int64_t start, double threshold, std::int64_t P) {
    const auto N = static_cast<std::int64_t>(x.size());
    const std::int64_t h = P / 2;
    if (threshold <= 0.0) {
        threshold = 0.2;
    }
    if (2 * h + 3 > N) {
        return s_not_found;
    }
    std::int64_t W = h;
    if (start >= N - 3 - h && N - start > 3) {
        W = N - 4 - start;
    }
    std::int64_t a = N >= 8 * P ? std::max(start, h) : start;
    const std::int64_t E = N >= 8 * P ? N - 3 - W - h : N - 3 - W;
    const auto at = [&](std::int64_t i) { return x[static_cast<std::size_t>(i)]; };
    const auto d = [&](std::int64_t j, std::int64_t jp) {
        if (j < h) {
            return std::abs(at(jp) - at(jp + h)) / 2.0;
        }
        if (j + h + 3 < N) {
            return std::abs(at(jp - h) - 2.0 * at(jp) + at(jp + h)) / 4.0;
        }
        return std::abs(at(jp) - at(jp - h)) / 2.0;
    };
    double best = threshold;
    std::int64_t bestIndex = start;
    while (a < E) {
        for (std::int64_t j = a; j < a + W; ++j) {
            const double d0 = d(j, j), d2 = d(j, j + 2), d3 = d(j, j + 3);
            if (d2 - d0 > d0 / 2.0 && d3 - d0 > d0 / 2.0) {
                const double score = (d2 - d0) + (d3 - d0);
                if (score > best) {
                    best = score;
                    bestIndex = j + 2;
                }
            }
        }
        if (best > threshold) {
            return {static_cast<std::uint64_t>(bestIndex), best};
        }
        ++a;
    }
    return s_not_found;
}

Result expAvg(const std::vector<double>& x, std::int64_t start, double threshold, std::int64_t P) {
    const auto N = static_cast<std::int64_t>(x.size());
    const auto at = [&](std::int64_t i) { return x[static_cast<std::size_t>(i)]; };
    double fast = at(start), slow = at(start);
    std::vector<double> difference(static_cast<std::size_t>(P)), slows(difference),
        fasts(difference);
    std::int64_t i = start + 1;
    for (; i < start + P && i < N; ++i) {
        fast = 0.75 * fast + 0.25 * at(i);
        slow = 0.9375 * slow + 0.0625 * at(i);
        const auto k = static_cast<std::size_t>(i - start);
        difference[k] = std::abs(fast - slow);
        slows[k] = slow;
        fasts[k] = fast;
    }
    const double T =
        std::max(0.5 * *std::max_element(difference.begin(), difference.end()), threshold);
    for (std::int64_t k = 0; k < P; ++k) {
        const auto u = static_cast<std::size_t>(k);
        if (difference[u] > T) {
            const double m = localPeriodMean(x, start + k, P);
            if (std::abs(slows[u] - m) < std::abs(fasts[u] - m)) {
                return {static_cast<std::uint64_t>(start + k), difference[u]};
            }
        }
    }
    for (; i < N; ++i) {
        fast = 0.75 * fast + 0.25 * at(i);
        slow = 0.9375 * slow + 0.0625 * at(i);
        if (std::abs(fast - slow) > T) {
            const double m = localPeriodMean(x, i, P);
            if (std::abs(slow - m) < std::abs(fast - m)) {
                return {static_cast<std::uint64_t>(i), std::abs(fast - slow)};
            }
        }
    }
    return s_not_found;
}

Result mexicanHat(const std::vector<double>& x, std::int64_t start, double threshold,
                  std::int64_t P) {
    const auto N = static_cast<std::int64_t>(x.size());
    const auto at = [&](std::int64_t i) { return x[static_cast<std::size_t>(i)]; };
    const std::int64_t M = P / 16;
    const double sigma = static_cast<double>(M) / 5.0;
    const std::int64_t K = 2 * M + 1;
    std::vector<double> kernel(static_cast<std::size_t>(K));
    for (std::int64_t i = 0; i <= M; ++i) {
        const double t = static_cast<double>(i) / sigma;
        kernel[static_cast<std::size_t>(M + i)] = kernel[static_cast<std::size_t>(M - i)] =
            std::exp(-t * t / 2.0) * (1.0 - t * t);
    }
    const std::int64_t s = std::max(start, K);
    const auto r = [&](std::int64_t i) {
        double sum = 0.0;
        for (std::int64_t m = 0; m < K; ++m) {
            sum += at(i - m) * kernel[static_cast<std::size_t>(m)];
        }
        return sum;
    };
    std::vector<double> c(static_cast<std::size_t>(P));
    for (std::int64_t i = s; i < s + P && i < N; ++i) {
        c[static_cast<std::size_t>(i - s)] = r(i);
    }
    const double A =
        std::max(*std::max_element(c.begin(), c.end()), -*std::min_element(c.begin(), c.end()));
    const double T = std::max(0.5 * A, threshold);
    std::int64_t negative = -1, positive = -1;
    const auto step = [&](std::int64_t position, double value) -> std::optional<Result> {
        if (value < -T) {
            negative = position;
        }
        if (value > T) {
            positive = position;
        }
        if (negative < 0 || positive < 0) {
            return std::nullopt;
        }
        const std::int64_t lo = std::min(negative, positive), hi = std::max(negative, positive);
        if (hi - lo < K) {
            const std::int64_t f = (lo + hi) / 2 - M;
            const double m = localPeriodMean(x, f, P);
            if (std::abs(at(lo - M) - m) < std::abs(at(hi - M) - m)) {
                return Result{static_cast<std::uint64_t>(f), at(f) - m};
            }
        }
        return std::nullopt;
    };
    for (std::int64_t k = 0; k < P; ++k) {
        if (const auto found = step(s + k, c[static_cast<std::size_t>(k)])) {
            return *found;
        }
    }
    for (std::int64_t i = s + P; i < N; ++i) {
        if (const auto found = step(i, r(i))) {
            return *found;
        }
    }
    return s_not_found;
}

Result samrel(const std::vector<double>& x, std::int64_t start, double, std::int64_t P) {
    const std::int64_t h = P / 2;
    std::int64_t index = start;
    while (index % h != 0) {
        ++index;
    }
    if (index > static_cast<std::int64_t>(x.size())) {
        return s_not_found;
    }
    return {static_cast<std::uint64_t>(index), 1.0};
}

Result z(const std::vector<double>& x, std::int64_t start, double, std::int64_t P) {
    const auto N = static_cast<std::int64_t>(x.size());
    const auto at = [&](std::int64_t i) { return x[static_cast<std::size_t>(i)]; };
    const std::int64_t W = std::max<std::int64_t>(P / 32, 10);
    for (std::int64_t j = start > W ? start - W : 0;; ++j) {
        if (j + W + 4 >= N) {
            return s_not_found;
        }
        double sum = 0.0, squares = 0.0;
        for (std::int64_t i = j; i < j + W; ++i) {
            sum += at(i);
            squares += at(i) * at(i);
        }
        const double mu = sum / static_cast<double>(W);
        const double sigma = std::sqrt(std::abs(squares / static_cast<double>(W) - mu * mu));
        const double v = at(j + W + 1);
        if (std::abs(v - mu) > 7.0 * sigma) {
            const double m = localPeriodMean(x, j, P);
            if (std::abs(v - m) > std::abs(mu - m)) {
                return {static_cast<std::uint64_t>(j + W + 4), v - mu};
            }
        }
    }
}

} // namespace literal

// A square wave of `period` samples from its first front on (the samples
// before it continue the wave backwards), over a linear drift and noise:
// either +, 0, -, 0 (each a quarter period) or +, - (each half a period).
std::vector<double> squareWave(bool offTimes, std::uint64_t period, std::size_t firstFront,
                               double drift, double noise, std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    const auto P = static_cast<std::int64_t>(period);
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t phase =
            ((static_cast<std::int64_t>(i) - static_cast<std::int64_t>(firstFront)) % P + P) % P;
        const std::int64_t quarter = 4 * phase / P;
        const double level = offTimes ? (quarter == 0   ? 1.0
                                         : quarter == 2 ? -1.0
                                                        : 0.0)
                                      : (quarter < 2 ? 1.0 : -1.0);
        x[i] = level + drift * static_cast<double>(i) + noise * normal(generator);
    }
    return x;
}

struct LiteralCase {
    const char* name;
    std::shared_ptr<FrontDetector> detector;
    literal::Result (*reference)(const std::vector<double>&, std::int64_t, double, std::int64_t);
};

TEST(FrontDetectors, GiveTheFrontAndScoreOfTheirLiteralAlgorithm) {
    const std::vector<LiteralCase> detectors = {
        {"BTFrontDetector", std::make_shared<BTFrontDetector>(), &literal::bt},
        {"ExpAvgFrontDetector", std::make_shared<ExpAvgFrontDetector>(), &literal::expAvg},
        {"MexicanHatFrontDetector", std::make_shared<MexicanHatFrontDetector>(),
         &literal::mexicanHat},
        {"SamrelFrontDetector", std::make_shared<SamrelFrontDetector>(), &literal::samrel},
        {"ZFrontDetector", std::make_shared<ZFrontDetector>(), &literal::z}};
    struct Wave {
        bool offTimes;
        double drift;
        double noise;
    };
    const std::vector<Wave> waves = {{true, 0.0, 0.0},    {false, 0.0, 0.0},   {true, 1e-4, 0.02},
                                     {false, 1e-4, 0.02}, {true, -2e-3, 0.05}, {false, 1e-3, 0.1}};
    DummyProgressCallback progress;
    for (const LiteralCase& d : detectors) {
        std::size_t found = 0;
        for (const Wave& w : waves) {
            for (const std::uint64_t period : {64u, 200u, 1000u}) {
                // Short records (below 8 periods) and long ones, fronts
                // early and late, starts before, at and after a front.
                for (const std::size_t periods : {3u, 9u}) {
                    const std::size_t n = periods * period;
                    const std::size_t firstFront = period / 3 + 1;
                    const std::vector<double> x =
                        squareWave(w.offTimes, period, firstFront, w.drift, w.noise, n, 21);
                    for (const std::uint64_t start :
                         {std::uint64_t{0}, firstFront - period / 8, std::uint64_t{firstFront},
                          firstFront + period / 2 - 3, n / 2, n - period / 2, n - 5}) {
                        for (const double threshold : {0.0, 0.3}) {
                            const auto expected =
                                d.reference(x, static_cast<std::int64_t>(start), threshold,
                                            static_cast<std::int64_t>(period));
                            const auto actual =
                                d.detector->detect(progress, x, start, threshold, period);
                            const std::string what =
                                std::string(d.name) + (w.offTimes ? " +0-0" : " +-") + " drift " +
                                std::to_string(w.drift) + " noise " + std::to_string(w.noise) +
                                " period " + std::to_string(period) + " n " + std::to_string(n) +
                                " start " + std::to_string(start) + " threshold " +
                                std::to_string(threshold);
                            EXPECT_EQ(actual.first, expected.first) << what;
                            EXPECT_DOUBLE_EQ(actual.second, expected.second) << what;
                            found += expected.first != s_none ? 1 : 0;
                        }
                    }
                }
            }
        }
        // Many of the 504 cases find a front: the comparison is not one of
        // empty results.
        EXPECT_GT(found, 150u) << d.name;
    }
}

} // namespace
