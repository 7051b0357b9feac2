/*
 * Checks DeSpikeFilter on small records with answers worked out by hand and on noisy ones against
 * a Python reference. injection() supplies the timing and despike() runs the filter on a copy,
 * giving back the samples and the change. After a front the filter works on segments that leave V
 * guard samples free at either side; runs too far from the segment's median are replaced from the
 * good samples next to them. Samples are 1 ms apart, so times in ms are also sample counts.
 */
#include "signalcore/filters/postprocessing/DeSpikeFilter.h"

#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/InjectionData.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using filtertest::expectClose;
using filtertest::randomSamples;
using filtertest::s_millisecond;

// An injection time of 100 ms with a V end of 10 ms: at 1 ms per sample a
// RhoOnly period of 200 samples, a RhoAndIP period of 400, V = 10.
InjectionData injection(InjectionType type, std::int64_t vEndMs = 10) {
    // vEndMs is V in samples as well: 0 leaves no guard, so a segment starts at the front itself.
    auto periodData = std::make_shared<InjectionPeriodData>(
        s_millisecond * 100, s_millisecond * 20, s_millisecond * vEndMs,
        std::vector<InjectionAnalysisScheme>(5));
    return InjectionData(type, periodData);
}

struct Outcome {
    std::vector<double> samples;
    // Sum of |old - new| over the replaced samples, 0 when none was.
    double change;
};

Outcome despike(std::vector<double> samples, const InjectionData& data,
                const std::vector<std::uint64_t>& fronts, std::uint64_t k = 4) {
    // Runs as a statement of its own, because the filter must be done before samples is moved out.
    const double change = DeSpikeFilter(k).executeInPlace(samples, data, s_millisecond, fronts);
    return {std::move(samples), change};
}

TEST(DeSpikeFilter, ReplacesASpikeByTheLineBetweenItsNeighbours) {
    std::vector<double> x(200, 1.0);
    // Median 1 and MAD 0 give a threshold of 0, so any other value is a spike; the change is 100 -
    // 1 = 99.
    x[50] = 100.0;
    const Outcome result = despike(x, injection(InjectionType::RhoOnly), {0});
    EXPECT_EQ(result.change, 99.0);
    EXPECT_EQ(result.samples, std::vector<double>(200, 1.0));

    std::vector<double> ramp(200);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<double>(i % 3); // MAD 1: small steps are no spikes
    }
    // The threshold is about 4 * 1.48 * 1 = 5.9. The three 60s lie 59 from the median 1 and are
    // filled as one run.
    ramp[40] = ramp[41] = ramp[42] = 60.0;
    const Outcome line = despike(ramp, injection(InjectionType::RhoOnly), {0});
    // a = x[39] = 0, b = x[43] = 1: a + j (b - a) / 4.
    EXPECT_DOUBLE_EQ(line.samples[40], 0.25);
    EXPECT_DOUBLE_EQ(line.samples[41], 0.5);
    EXPECT_DOUBLE_EQ(line.samples[42], 0.75);
    EXPECT_DOUBLE_EQ(line.change, 180.0 - 1.5);
}

TEST(DeSpikeFilter, ARunReachingTheSegmentEndTakesTheLastGoodValue) {
    // RhoOnly, front 0: the segment is [10, 90). With MAD 0 the 2.5 differs
    // from the median and belongs to the run too.
    std::vector<double> x(200, 2.0);
    x[87] = 2.5;
    x[88] = x[89] = 50.0;
    const Outcome result = despike(x, injection(InjectionType::RhoOnly), {0});
    EXPECT_EQ(result.samples, std::vector<double>(200, 2.0));
    // x[87], x[88] and x[89] all drop to x[86] = 2: 0.5 + 48 + 48.
    EXPECT_EQ(result.change, 96.5);
}

TEST(DeSpikeFilter, LeavesOtherTypesAndMissingTimingAlone) {
    std::vector<double> x(400, 1.0);
    // The spike sits where a RhoOnly segment would be, so an unchanged record means the filter did
    // not run, not that it found nothing.
    x[50] = 100.0;
    for (const InjectionData& data :
         {InjectionData(), InjectionData(s_millisecond * 200),
          InjectionData(InjectionType::RhoOnly, std::shared_ptr<InjectionPeriodData>())}) {
        const Outcome result = despike(x, data, {0});
        EXPECT_EQ(result.change, 0.0);
        EXPECT_EQ(result.samples, x);
    }
}

// Noise with spikes everywhere; outside the segments nothing may change.
TEST(DeSpikeFilter, MatchesTheReferenceAndNeverTouchesTheGuardSamples) {
    struct Case {
        InjectionType type;
        std::vector<std::uint64_t> fronts;
        std::size_t n;
    };
    // With 600 samples, front 590 has its first segment start at 600 and front 600 lies past the
    // end, so neither changes anything. The largest 64-bit front plus V would wrap round to 9. In
    // the last case [160, 230) and [180, 230) overlap, so the second front sees samples the first
    // has already changed.
    const std::vector<Case> cases = {
        {InjectionType::RhoOnly, {0, 100, 200, 300}, 400},
        {InjectionType::RhoAndIP, {0, 200, 400}, 600},
        {InjectionType::RhoAndIP,
         {5, 205, 590, 599, 600, 5000, std::numeric_limits<std::uint64_t>::max()},
         600},
        {InjectionType::RhoOnly, {150, 170}, 230},
    };
    // For an even count the median is the mean of the two middle values, but the MAD is the upper
    // middle one: sorted deviation 40 of 80. Both are fixed before any run of the segment is
    // filled. As V is 10, x[i - 1] exists even for a run at the segment start.
    std::ostringstream script;
    script << "def despike(x, fronts, rho_only, k=4, V=10, P=None):\n"
              "    x = x.copy(); n = len(x); total = 0.0\n"
              "    P = 200 if rho_only else 400\n"
              "    kappa = 1.4826022185056018\n"
              "    for s in fronts:\n"
              "        if s >= n: continue\n"
              "        segs = [(s + V, s + P // 2 - V)] if rho_only else [(s + V, s + P // 4 - V), "
              "(s + P // 4 + V, s + P // 2 - V)]\n"
              "        for b, e in segs:\n"
              "            e = min(e, n); b = min(b, e)\n"
              "            if b >= e: continue\n"
              "            seg = x[b:e]; med = np.median(seg); mad = np.sort(np.abs(seg - "
              "med))[len(seg) // 2]\n"
              "            T = k * kappa * mad; i = b\n"
              "            while i < e:\n"
              "                if abs(x[i] - med) <= T: i += 1; continue\n"
              "                j = i\n"
              "                while j < e and abs(x[j] - med) > T: j += 1\n"
              "                a = x[i - 1]; bb = x[j] if j < e else a\n"
              "                for q in range(i, j):\n"
              "                    new = a + (q - i + 1) * (bb - a) / (j - i + 1); total += "
              "abs(x[q] - new); x[q] = new\n"
              "                i = j\n"
              "    out(x); out(total)\n";
    std::vector<std::vector<double>> inputs;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        std::vector<double> x = randomSamples(cases[k].n, static_cast<unsigned>(k));
        // Some of these spikes hit guard samples, such as 7 and 98 in case 0, and must survive
        // there.
        for (std::size_t i = 7; i < x.size(); i += 13) {
            x[i] += 30.0;
        }
        x[20] = x[21] = -40.0;
        inputs.push_back(x);
        script << "despike(records[" << k << "], [";
        for (const std::uint64_t f : cases[k].fronts) {
            script << f << ", ";
        }
        script << "], " << (cases[k].type == InjectionType::RhoOnly ? "True" : "False") << ")\n";
    }
    // Each case prints two rows, the samples and then the total, hence 2k and 2k + 1 below.
    const auto rows = filtertest::referenceRows(script.str(), filtertest::inputLines(inputs));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Outcome result = despike(inputs[k], injection(cases[k].type), cases[k].fronts);
        expectClose(result.samples, rows.at(2 * k), 1e-12, "case " + std::to_string(k));
        EXPECT_NEAR(result.change, rows.at(2 * k + 1).at(0), 1e-9) << "case " << k;
        EXPECT_GT(result.change, 0.0);
    }
    // Case 0 in detail: the V samples around each switch stay as they were.
    const Outcome first = despike(inputs[0], injection(InjectionType::RhoOnly), cases[0].fronts);
    for (const std::uint64_t front : cases[0].fronts) {
        for (std::uint64_t i = front; i < front + 10; ++i) {
            EXPECT_EQ(first.samples[i], inputs[0][i]) << i;
        }
        for (std::uint64_t i = front + 90; i < front + 100; ++i) {
            EXPECT_EQ(first.samples[i], inputs[0][i]) << i;
        }
    }
}

TEST(DeSpikeFilter, ARunAtTheFirstSampleTakesTheGoodValueAfterIt) {
    std::vector<double> x(200, 1.0);
    // No sample precedes index 0, so the run takes x[1] = 1 and the change is 80 - 1.
    x[0] = 80.0;
    const Outcome result = despike(x, injection(InjectionType::RhoOnly, 0), {0});
    EXPECT_EQ(result.samples[0], 1.0);
    EXPECT_EQ(result.change, 79.0);
    // A segment of spikes only (MAD 0, k 0 and no sample equal to the
    // median) has no good value and stays.
    const std::vector<double> pair = {0.0, 1.0};
    const InjectionData tiny = injection(InjectionType::RhoOnly, 0);
    // The median is 0.5 and both samples are 0.5 away, over the threshold of 0 that k = 0 gives.
    std::vector<double> samples = pair;
    EXPECT_EQ(DeSpikeFilter(0).executeInPlace(samples, tiny, s_millisecond, {0}), 0.0);
    EXPECT_EQ(samples, pair);
    EXPECT_TRUE(despike({}, injection(InjectionType::RhoAndIP), {0, 1}).samples.empty());
}

} // namespace
