/*
 * Checks the level statistic that gives the drift splines their knots, and then the two
 * extractors, PSSplineFilter and NOKTSpline, that subtract such a spline from a record. The level
 * functions and the knots of PSSplineFilter are compared bit for bit with a plain sort of each
 * window. The finished curves are compared within a tolerance with scipy and numpy scripts, whose
 * rows are matched to the cases by position. The extractors rewrite the record in place and return
 * the largest absolute value of the curve they took off, so the tests keep the input and recover
 * the curve as input minus output.
 */
#include "signalcore/filters/drift/MidQuantileMean.h"
#include "signalcore/filters/splines/SmoothingCubicSpline.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drifttest::build;
using drifttest::s_millisecond;
using filtertest::pyList;
using Values = std::vector<double>;
using Fronts = std::vector<std::uint64_t>;

// With the arguments 10 and 1 the band runs from rank n * 8 / 20 up to, but not including, n * 12
// / 20, in integer division. Fewer than ten values, or arguments that describe no usable band,
// give the plain mean, and an empty range gives 0.
TEST(MidQuantileMean, AveragesTheCentralFifth) {
    const Values ten = {9, 1, 8, 2, 7, 3, 6, 4, 5, 100};
    EXPECT_EQ(midQuantileMeanOfRange(ten.begin(), ten.end(), 10, 1), 5.5); // 5th and 6th smallest
    // Here 12 * 8 / 20 = 4 and 12 * 12 / 20 = 7, so the ranks 4, 5 and 6 count: (5 + 6 + 7) / 3 =
    // 6.
    const Values twelve = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(midQuantileMeanOfRange(twelve.begin(), twelve.end(), 10, 1),
              6.0); // ranks 4 and 5 (0-based)
    const Values nine = {1, 2, 3, 4, 5, 6, 7, 8, 100};
    EXPECT_EQ(midQuantileMeanOfRange(nine.begin(), nine.end(), 10, 1),
              136.0 / 9); // too few: the mean
    // Neither a denominator of 0 nor a half-width of 6 tenths leaves a band inside the range, so
    // both calls give the mean of all ten values, 145 / 10 = 14.5.
    EXPECT_EQ(midQuantileMeanOfRange(ten.begin(), ten.end(), 0, 0), 14.5);
    EXPECT_EQ(midQuantileMeanOfRange(ten.begin(), ten.end(), 10, 6), 14.5);
    EXPECT_EQ(midQuantileMeanOfRange(ten.begin(), ten.begin(), 10, 1), 0.0);
}

// Records that a window statistic must survive: ties (and zeros of both
// signs), scattered or dense NaNs and infinities, values near the largest
// double, and an ordinary drifting square wave.
std::vector<std::pair<std::string, Values>> hostileRecords(std::size_t n) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double max = std::numeric_limits<double>::max();
    const Values noise = filtertest::randomSamples(n, 31);
    std::vector<std::pair<std::string, Values>> records(5, {"", Values(n)});
    records[0].first = "ties";
    records[1].first = "scattered NaN and infinities";
    records[2].first = "mostly NaN";
    records[3].first = "huge";
    records[4].first = "square wave";
    const Values ties = {-1.0, -0.0, 0.0, 1.0, 2.0};
    const Values huge = {max, -max, 1e308, -1e300, 1.0, 5e-324, -0.0};
    for (std::size_t i = 0; i < n; ++i) {
        // Turns the noise into an irregular but repeatable index, so that ties and huge values do
        // not follow a pattern that fits the window steps.
        const auto pick = static_cast<std::size_t>(std::abs(noise[i]) * 1000.0);
        records[0].second[i] = ties[pick % ties.size()];
        // The first condition that holds wins: sample 38 meets both the NaN and the infinity rule
        // and becomes NaN. Windows can hold infinities of both signs, whose sum is NaN.
        records[1].second[i] = i % 7 == 3 ? nan : i % 11 == 5 ? inf : i % 13 == 2 ? -inf : noise[i];
        records[2].second[i] = pick % 5 < 3 ? nan : noise[i];
        // Sums of these values can overflow to infinity, and they depend on the order of adding,
        // so a different order inside the band would show up.
        records[3].second[i] = huge[pick % huge.size()];
        records[4].second[i] =
            ((i / 20) % 2 == 0 ? 1.0 : -1.0) + 1e-3 * static_cast<double>(i) + 0.01 * noise[i];
    }
    return records;
}

// Any two NaNs count as equal, whatever their sign and payload, since those bits are not part of
// the result. Everything else must match exactly, so 0.0 and -0.0 differ.
bool sameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The level of one window written out: sort a copy (NaN last), then sum
// the ranks floor(0.4 n) .. floor(0.6 n) - 1 from the smallest.
double freshlySortedLevel(Values::const_iterator first, std::size_t n) {
    // Below ten values the mean is summed in record order. Rounding depends on that order, so
    // sorting first could change the last bits.
    if (n < 10) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += first[static_cast<std::ptrdiff_t>(i)];
        }
        return n == 0 ? 0.0 : sum / static_cast<double>(n);
    }
    Values sorted(first, first + static_cast<std::ptrdiff_t>(n));
    // A plain less-than is no strict weak ordering once NaNs are present, and std::sort requires
    // one. This comparison makes all NaNs equal to each other and larger than any number. Zeros of
    // both signs compare equal and may end up in either order, but a sum started at 0.0 does not
    // show it.
    std::sort(sorted.begin(), sorted.end(),
              [](double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); });
    double sum = 0.0;
    // Adds from the smallest rank upwards, the order the tested functions must keep to match in
    // every bit. For n = 41 the ranks are 16 to 23, eight values.
    for (std::size_t rank = n * 8 / 20; rank < n * 12 / 20; ++rank) {
        sum += sorted[rank];
    }
    return sum / static_cast<double>(n * 12 / 20 - n * 8 / 20);
}

TEST(MidQuantileMean, SlidingWindowsGiveTheFreshlySortedLevelsBitForBit) {
    const std::size_t n = 1500;
    // One layout of windows, in samples: where the first one starts, how long each is and how far
    // apart their starts are.
    struct Shape {
        std::size_t first;
        std::size_t length;
        std::size_t step;
    };
    // Quarter steps (the extractor's), other dividing steps, and steps that
    // do not divide the length or leave no overlap.
    const std::vector<Shape> shapes = {{0, 20, 5}, {3, 40, 10}, {7, 400, 100}, {0, 10, 2},
                                       {5, 12, 3}, {2, 12, 1},  {1, 41, 10},   {0, 16, 16},
                                       {4, 9, 2},  {0, 30, 15}};
    // The layouts include lengths around the threshold of ten: {4, 9, 2} takes the plain mean in
    // each window, {0, 10, 2} the smallest band of two ranks.
    for (const auto& [what, x] : hostileRecords(n)) {
        for (const Shape& shape : shapes) {
            // Counts the windows that fit entirely into the record. For {7, 400, 100} that is 1093
            // / 100 + 1 = 11, the last one ending at sample 1407 of 1500.
            const SlidingWindows windows{shape.first, shape.length, shape.step,
                                         (n - shape.first - shape.length) / shape.step + 1};
            const Values levels = midQuantileMeansOfWindows(x, windows, 10, 1);
            // A wrong count must stop the test here, because the loop below indexes levels up to
            // windows.count.
            ASSERT_EQ(levels.size(), windows.count) << what;
            for (std::size_t k = 0; k < windows.count; ++k) {
                const auto window =
                    x.cbegin() + static_cast<std::ptrdiff_t>(shape.first + k * shape.step);
                const double expected = freshlySortedLevel(window, shape.length);
                EXPECT_PRED2(sameBits, levels[k], expected)
                    << what << ", windows of " << shape.length << " every " << shape.step
                    << " from " << shape.first << ", window " << k;
                // The function for a single window must agree with the sliding one too, so that
                // callers can use either for the same window.
                EXPECT_PRED2(sameBits, levels[k],
                             midQuantileMeanOfRange(
                                 window, window + static_cast<std::ptrdiff_t>(shape.length), 10, 1))
                    << what << ", window " << k;
            }
        }
    }
}

// The level of values that the caller lets it reorder: that of a fresh sort,
// bit for bit, for counts below, at and above the band's denominator.
TEST(MidQuantileMean, InPlaceGivesTheFreshlySortedLevelBitForBit) {
    for (const auto& [what, x] : hostileRecords(200)) {
        for (const std::size_t n : {0u, 1u, 9u, 10u, 11u, 57u, 200u}) {
            // A fresh copy for each count, because the call may reorder its values; the expected
            // level is read from the untouched record.
            Values values(x.cbegin(), x.cbegin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_PRED2(sameBits, midQuantileMeanInPlace(values, 10, 1),
                         freshlySortedLevel(x.cbegin(), n))
                << what << ", " << n << " values";
        }
    }
}

// The extractor with its knots from a fresh sort of every window: the same
// record, bit for bit.
TEST(PSSplineFilter, TakesItsKnotsFromFreshlySortedWindowsBitForBit) {
    // Builds the expected record by hand in the steps the extractor must follow: window levels,
    // spline, evaluation at every sample, subtraction. Each step rounds, so even an equivalent
    // formula in another order could fail the comparison.
    const std::size_t n = 1500;
    std::size_t compared = 0;
    for (const auto& [what, input] : hostileRecords(n)) {
        for (const std::uint64_t period : {40u, 41u, 100u}) {
            const Fronts fronts = {27, 47};
            // Integer division throughout: a period of 41 gives a half of 20 and a step of 10.
            const std::uint64_t half = period / 2, step = period / 4;
            Values knotX, knotY;
            // Only the first front matters, reduced to less than half a period: 27 % 20 = 7 for a
            // period of 40. The comparison is strict, so a window that would end exactly at the
            // end of the record is left out.
            for (std::uint64_t o = fronts[0] % half; o + period < n; o += step) {
                // The level stands for its whole window, so the knot lies in the middle of it,
                // half a period after the start.
                knotX.push_back(static_cast<double>(o + half));
                knotY.push_back(
                    freshlySortedLevel(input.cbegin() + static_cast<std::ptrdiff_t>(o), period));
            }
            const double cube = std::pow(static_cast<double>(period), 3.0);
            Values expected = input, actual = input;
            try {
                // The last argument weighs closeness to the knots against smoothness and gets
                // smaller as the period grows. For a period of 40 it is 1 / (64000 / 48 + 1),
                // about 0.00075.
                const SmoothingCubicSpline drift(knotX, knotY, 1.0 / (cube * 0.125 / 6.0 + 1.0));
                // The curve starts as the sample positions 0 to n - 1, and eval turns them into
                // the values of the spline there.
                Values curve(n);
                std::iota(curve.begin(), curve.end(), 0.0);
                curve = drift.eval(std::move(curve));
                for (std::size_t i = 0; i < n; ++i) {
                    expected[i] -= curve[i];
                }
            } catch (const std::exception& e) {
                // When the spline refuses the knots, the extractor has to fail as well instead of
                // returning some record.
                EXPECT_THROW(build("PSSplineFilter")
                                 ->executeInPlace(actual, period, s_millisecond, fronts,
                                                  InjectionType::RhoOnly),
                             std::exception)
                    << what;
                continue;
            }
            build("PSSplineFilter")
                ->executeInPlace(actual, period, s_millisecond, fronts, InjectionType::RhoOnly);
            ++compared;
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_PRED2(sameBits, actual[i], expected[i])
                    << what << ", period " << period << ", sample " << i;
            }
        }
    }
    // Five records with three periods each make 15, so no combination may have gone through the
    // catch branch; without this count, a spline that threw every time would pass with nothing
    // compared.
    EXPECT_EQ(compared, 15u);
}

// The python side of the spline extractors: our extrapolation (the first
// piece's line before the first knot, the line through the end point with
// the end slope beyond it), the robust level and Hermite slopes.
const std::string s_python_helpers = R"(
from scipy.interpolate import CubicSpline, CubicHermiteSpline, make_smoothing_spline
def extended(g, kx, yend, t):
    t = np.asarray(t, dtype=float)
    v = g(t)
    v[t < kx[0]] = g(kx[0]) + g(kx[0], 1) * (t[t < kx[0]] - kx[0])
    v[t >= kx[-1]] = yend + g(kx[-1], 1) * (t[t >= kx[-1]] - kx[-1])
    return v
def midq(w):
    n = len(w)
    if n < 10: return np.mean(w)
    s = np.sort(w)
    return np.mean(s[n * 8 // 20 : n * 12 // 20])
def hermite(k, y):
    k = np.asarray(k, dtype=float); y = np.asarray(y)
    m = np.empty_like(y)
    m[0] = (y[1] - y[0]) / (k[1] - k[0]); m[-1] = (y[-1] - y[-2]) / (k[-1] - k[-2])
    m[1:-1] = (y[2:] - y[:-2]) / (k[2:] - k[:-2])
    return CubicHermiteSpline(k, y, m)
)";

// A square wave over a slow drift, with a little deterministic noise.
Values driftingWave(const drifttest::SquareWave& wave, double onFraction = 1.0) {
    // The drift is a sine with a period of about 4400 samples on a slope of 1 in 3000. An
    // onFraction of 0.5 switches off the second half of each stack.
    Values x = wave.samples();
    const Values noise = filtertest::randomSamples(x.size(), 17);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i);
        // The minimum keeps the unsigned difference at 0 before the wave starts, where it would
        // otherwise wrap around.
        const auto phase = (i - std::min(i, wave.start())) % wave.h;
        const double on =
            static_cast<double>(phase) < onFraction * static_cast<double>(wave.h) ? 1.0 : 0.0;
        x[i] = on * x[i] + 0.8 * std::sin(t / 700.0) + t / 3000.0 + 0.02 * noise[i];
    }
    return x;
}

TEST(PSSplineFilter, MatchesTheSmoothingSplineOfThePeriodLevels) {
    const drifttest::SquareWave wave{13, 10, 40, 9};
    const Values x = driftingWave(wave);
    struct Case {
        std::uint64_t period;
        Fronts fronts;
    };
    // The cases cover an offset from the first front (13 % 10 = 3), no fronts (offset 0), and the
    // periods 3 and 2, whose half is one sample and whose offset is therefore 0.
    const std::vector<Case> cases = {{20, wave.fronts()}, {20, {}}, {3, {7}}, {2, {5}}};
    std::string script = s_python_helpers + "x = np.array(" + pyList(x) + "); n = len(x)\n";
    for (const Case& c : cases) {
        const std::uint64_t o0 = c.fronts.empty() ? 0 : c.fronts[0] % (c.period / 2);
        // Below a period of 4 a quarter would be 0 and the loop would never advance, so the step
        // is the whole period there. scipy weighs the penalty against a fit of weight one, hence
        // (1 - lam) / lam, which equals P^3 / 48.
        script += "P = " + std::to_string(c.period) +
                  "; h = P // 2; step = P // (1 if P < 4 else 4)\n" +
                  "kx = []; ky = []; o = " + std::to_string(o0) + "\n" +
                  "while o + P < n:\n"
                  "    kx.append(o + h); ky.append(midq(x[o:o + P])); o += step\n"
                  "lam = 1 / (P**3 * 0.125 / 6 + 1)\n"
                  "g = make_smoothing_spline(kx, ky, lam=(1 - lam) / lam)\n"
                  "curve = extended(g, kx, ky[-1], np.arange(n))\n"
                  "out(x - curve); out([np.max(np.abs(curve))])\n";
    }
    const auto rows = filtertest::referenceRows(script);
    ASSERT_EQ(rows.size(), 2 * cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        Values y = x;
        const double change = build("PSSplineFilter")
                                  ->executeInPlace(y, cases[k].period, s_millisecond,
                                                   cases[k].fronts, InjectionType::RhoOnly);
        const std::string what = "case " + std::to_string(k);
        filtertest::expectClose(y, rows[2 * k], 1e-7, what);
        // The second row of each case holds the largest absolute value of the curve, which the
        // extractor returns.
        EXPECT_NEAR(change, rows[2 * k + 1].at(0), 1e-7) << what;
    }
}

// All knots have the same level, so the spline has no curvature to penalise and the curve is the
// constant itself, also beyond the first and last knot.
TEST(PSSplineFilter, TakesAllOfAConstantRecord) {
    Values x(200, 3.25);
    EXPECT_NEAR(build("PSSplineFilter")
                    ->executeInPlace(x, 16, s_millisecond, {5, 13}, InjectionType::RhoOnly),
                3.25, 1e-12);
    for (double v : x) {
        EXPECT_NEAR(v, 0.0, 1e-12);
    }
}

// The smoothing of a long period: period^3 overflows 64 bits above about
// 2.64 million samples (256 s at 10.3 kHz). The curve removed at the knots
// is the solution of the penalised problem with lambda from the true cube.
TEST(PSSplineFilter, SmoothsALongPeriodByItsTrueCube) {
    const std::uint64_t period = 2642246; // period^3 just above 2^64
    // The step is 2642246 / 4 = 660561, so windows start at 0, 660561, 1321122, 1981683 and
    // 2642244; the last start has to stay below n - period = 2642248.
    const std::size_t n = 2 * period + 2; // five knots
    Values x(n);
    // A parabola has curvature, so smoothing moves the curve away from the levels; a straight line
    // would look the same with any lambda.
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(period);
        x[i] = t * t;
    }
    const Values input = x;
    build("PSSplineFilter")->executeInPlace(x, period, s_millisecond, {}, InjectionType::RhoOnly);
    // Solves the penalised problem directly. Q is three times and R six times the usual
    // second-difference and curvature matrices, so their product comes out 3 / 2 too large and the
    // factor 2 / 3 corrects it. The cube is taken of a float and cannot wrap.
    const auto rows = filtertest::referenceRows(
        "n = " + std::to_string(n) + "; P = " + std::to_string(period) + "\n" +
        "t = np.arange(n) / P; x = t * t\n"
        "step = P // 4; kx = np.arange(0, n - P, step); y = np.array([np.mean(np.sort(x[o:o + "
        "P])[P * 8 // 20 : P * 12 // 20]) for o in kx]); kx = kx + P // 2\n"
        "h = np.diff(kx.astype(float)); m = len(kx)\n"
        "Q = np.zeros((m, m - 2)); R = np.zeros((m - 2, m - 2))\n"
        "for j in range(1, m - 1):\n"
        "    Q[j - 1, j - 1] = 3 / h[j - 1]; Q[j, j - 1] = -3 / h[j - 1] - 3 / h[j]; Q[j + 1, j - "
        "1] = 3 / h[j]\n"
        "    R[j - 1, j - 1] = 2 * (h[j - 1] + h[j])\n"
        "    if j < m - 2: R[j - 1, j] = R[j, j - 1] = h[j]\n"
        "lam = float(P)**3 / 48\n"
        "a = np.linalg.solve(np.eye(m) + lam * (Q @ np.linalg.solve(R, Q.T)) * 2 / 3, y)\n"
        "out(kx); out(a); out(y)\n");
    const Values& knots = rows.at(0);
    ASSERT_EQ(knots.size(), 5u);
    // Leaves out the last knot: from there on the curve is the line through the unsmoothed end
    // level, not the smoothed solution.
    for (std::size_t j = 0; j + 1 < knots.size(); ++j) {
        const auto at = static_cast<std::size_t>(knots[j]);
        EXPECT_NEAR(input[at] - x[at], rows[1][j], 1e-9) << "knot " << j;
        // Shows that the first check can tell the cubes apart. A cube wrapped at 64 bits would be
        // about 1e12 instead of 1.8e19, and the curve would then pass almost through the levels.
        EXPECT_GT(std::abs(rows[1][j] - rows[2][j]), 1e-3) << "knot " << j << " is smoothed";
    }
}

// The standard timing of a 0.25 s injection at 1 ms: the level of each
// stack is taken over its last 10 samples before the V end margin.
struct Timing {
    // Offsets in samples from the start of a half period; from is included, to is not.
    std::int64_t from;
    std::int64_t to;
};

Timing quarterSecondTiming() {
    const auto data = InjectionFrequencyList::getDataFromInjection(HighPrecisionTime(0.25),
                                                                   InjectionType::RhoOnly);
    const auto timing = data.getPeriodData();
    // Signed numbers, so that to - 10 may drop below zero before the maximum with the delay is
    // taken. A long delay leaves fewer than ten samples, and the level is then their plain mean.
    const auto to = static_cast<std::int64_t>(timing->getInjectionTime(s_millisecond)) -
                    static_cast<std::int64_t>(timing->getVEnd(s_millisecond));
    return {std::max(static_cast<std::int64_t>(timing->getVDelay(s_millisecond)), to - 10), to};
}

// The reference: knots, natural spline (scipy's, with our extrapolation),
// and for RhoAndIP the band of bins k2 .. k1 replaced by Hermite
// interpolation of the others in log-magnitude and phase, then the inverse
// transform at the curve's own length.
const std::string s_python_nokt = R"(
def nokt(x, P, fronts, u, v, offTimes):
    n = len(x); kx = []; ky = []
    if offTimes:
        q = P // 4
        for f in fronts:
            if f + q + v > n: break
            kx.append(f + q + (u + v) // 2); ky.append(midq(x[f + q + u : f + q + v]))
    else:
        h = P // 2
        for f in fronts[1:-1]:
            if f + h + v > n: break
            kx.append(f); ky.append(0.5 * (midq(x[f - h + u : f - h + v]) + midq(x[f + u : f + v])))
    F = fronts[0]; L = min(n - F, len(fronts) * P // 2)
    g = CubicSpline(kx, ky, bc_type='natural')
    curve = extended(g, kx, ky[-1], np.arange(F, F + L))
    if offTimes:
        X = np.fft.rfft(curve); last = len(X) - 1
        k1 = min(2 * L // P, last); k2 = 2 * L // (3 * P)
        k = [b for b in range(last + 1) if (b < k2 or b > k1) and abs(X[b]) > 0]
        band = np.arange(k2, k1 + 1)
        lm = extended(hermite(k, np.log(np.abs(X[k]))), k, np.log(np.abs(X[k[-1]])), band)
        ph = extended(hermite(k, np.angle(X[k])), k, np.angle(X[k[-1]]), band)
        X[k2:k1 + 1] = np.exp(lm) * np.exp(1j * ph)
        curve = np.fft.irfft(X, n=L)
    y = np.zeros(n); y[F:F + L] = x[F:F + L] - curve
    return y, np.max(np.abs(curve))
)";

// One record to correct: period, position of the first front and total size are in samples, and
// fronts is the number of fronts, half a period apart.
struct NoktCase {
    std::string what;
    InjectionType type;
    std::uint64_t period;
    std::size_t first;
    std::size_t fronts;
    std::size_t size;
};

TEST(NOKTSpline, MatchesTheKnotsSplineAndBandRemoval) {
    const Timing timing = quarterSecondTiming();
    // The curve runs from the first front over half a period per front, or to the end of the
    // record if that comes first. With 3999 samples left for 8 * 500 it has the odd length 3999
    // and the replaced bins are 2 to 7; with 4020 left it has 4000 and the bins are 2 to 8. Both
    // parities are needed because 3998 and 3999 samples have the same number of bins, so the
    // inverse transform must be told the length.
    const std::vector<NoktCase> cases = {
        {"rho only", InjectionType::RhoOnly, 500, 40, 10, 2570},
        {"rho and IP, odd curve length", InjectionType::RhoAndIP, 1000, 37, 8, 37 + 3999},
        {"rho and IP, even curve length", InjectionType::RhoAndIP, 1000, 37, 8, 37 + 4020},
    };
    std::string script = s_python_helpers + s_python_nokt;
    std::vector<Values> inputs;
    std::vector<Fronts> allFronts;
    for (const NoktCase& c : cases) {
        const bool offTimes = c.type == InjectionType::RhoAndIP;
        const drifttest::SquareWave wave{c.first, c.period / 2, c.fronts,
                                         c.size - c.first - c.fronts * c.period / 2};
        // With RhoAndIP the current is off in the second half of each stack, and the levels are
        // read in those off times.
        inputs.push_back(driftingWave(wave, offTimes ? 0.5 : 1.0));
        allFronts.push_back(wave.fronts());
        std::vector<double> fronts(allFronts.back().begin(), allFronts.back().end());
        // The script takes its input as records[k] from the list handed to referenceRowsOver, so
        // inputs and script calls must grow together. pyList writes the fronts as floating-point
        // numbers, and int() turns them back into usable indices.
        script += "y, r = nokt(records[" + std::to_string(inputs.size() - 1) + "], " +
                  std::to_string(c.period) + ", " + "[int(f) for f in " + pyList(fronts) + "], " +
                  std::to_string(timing.from) + ", " + std::to_string(timing.to) + ", " +
                  (offTimes ? "True" : "False") + ")\n" + "out(y); out([r])\n";
    }
    const auto rows = drifttest::referenceRowsOver(script, inputs);
    ASSERT_EQ(rows.size(), 2 * cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        Values y = inputs[k];
        const double change =
            build("NOKTSpline")
                ->executeInPlace(y, cases[k].period, s_millisecond, allFronts[k], cases[k].type);
        filtertest::expectClose(y, rows[2 * k], 1e-9, cases[k].what);
        EXPECT_NEAR(change, rows[2 * k + 1].at(0), 1e-9) << cases[k].what;
        // The curve reaches the record's last sample, which is corrected.
        if (cases[k].size == 37 + 3999) {
            EXPECT_NE(y.back(), 0.0);
        }
    }
}

// A record without drift has a curve of zeros, whose spectrum has no
// magnitude to interpolate: it stays zero.
TEST(NOKTSpline, AZeroCurveStaysZero) {
    // All bins are zero, so none is left to interpolate between, and the logarithm of a magnitude
    // would be minus infinity. A NaN from that would fail the comparisons below, since it equals
    // nothing.
    Values x(4000, 0.0);
    Fronts fronts;
    for (std::uint64_t f = 20; f < 3500; f += 500) {
        fronts.push_back(f);
    }
    EXPECT_EQ(build("NOKTSpline")
                  ->executeInPlace(x, 1000, s_millisecond, fronts, InjectionType::RhoAndIP),
              0.0);
    for (double v : x) {
        EXPECT_EQ(v, 0.0);
    }
}

TEST(NOKTSpline, FewFrontsMakeFewKnots) {
    // Fronts at 40, 290 and 540, and 820 samples in all. For RhoOnly only fronts with a neighbour
    // on both sides get a knot, here the one at 290.
    const drifttest::SquareWave wave{40, 250, 3, 30};
    const Values input = driftingWave(wave);
    // Three fronts: one knot, a constant curve over three stacks.
    Values x = input;
    build("NOKTSpline")
        ->executeInPlace(x, 500, s_millisecond, wave.fronts(), InjectionType::RhoOnly);
    const double level = input[40] - x[40];
    for (std::size_t i = 40; i < 40 + 750; ++i) {
        EXPECT_NEAR(input[i] - x[i], level, 1e-12) << i;
    }
    // Samples before the first front and after the curve, which ends at 40 + 3 * 250 = 790, are
    // set to zero rather than kept.
    EXPECT_EQ(x[39], 0.0);
    EXPECT_EQ(x[790], 0.0);
    // Two fronts: no knot, nothing subtracted over the two stacks.
    Values y = input;
    EXPECT_EQ(build("NOKTSpline")
                  ->executeInPlace(y, 500, s_millisecond, {40, 290}, InjectionType::RhoOnly),
              0.0);
    // Compares only the samples under the two stacks, 40 to 539, since those outside are not
    // covered by the curve.
    for (std::size_t i = 40; i < 540; ++i) {
        EXPECT_EQ(y[i], input[i]) << i;
    }
    // No front: nothing changes.
    Values z = input;
    // Without a front there is no curve range either, so the whole record stays, unlike the zeroed
    // ends above.
    EXPECT_EQ(
        build("NOKTSpline")->executeInPlace(z, 500, s_millisecond, {}, InjectionType::RhoOnly),
        0.0);
    EXPECT_EQ(z, input);
}

TEST(NOKTSpline, RefusesTimingsItCannotUseAndLeavesTheRecord) {
    const drifttest::SquareWave wave{40, 250, 6, 30};
    const Values input = driftingWave(wave);
    Values x = input;
    try {
        // Half of 499 samples matches no standard injection time, so the timing lookup fails with
        // a runtime_error.
        build("NOKTSpline")
            ->executeInPlace(x, 499, s_millisecond, wave.fronts(), InjectionType::RhoOnly);
        ADD_FAILURE() << "no exception for a period that is not standard";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "unknown injection time");
    }
    try {
        // 250 samples, a standard injection time, but no known waveform.
        build("NOKTSpline")
            ->executeInPlace(x, 250, s_millisecond, wave.fronts(), InjectionType::Undefined);
        ADD_FAILURE() << "no exception for an undefined injection type";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "unimplemented injection type");
    }
    // Both failed calls worked on the same x, so neither may write to the record before its timing
    // has been accepted.
    EXPECT_EQ(x, input);
}

} // namespace
