/*
 * Checks the linear, natural, Hermite and smoothing splines against references computed in Python
 * with numpy and scipy, and against values worked by hand. A reference test writes the same points
 * into a script, reads the printed rows back by index and compares them with the spline's pieces
 * or values, so the order of the out calls in a script must match the indices used in the test.
 * The other tests pin down end points, extrapolation, very short inputs and the wording and
 * precedence of the error messages.
 */
#include "signalcore/filters/splines/HermiteCubicSpline.h"
#include "signalcore/filters/splines/LinearSpline.h"
#include "signalcore/filters/splines/NaturalCubicSpline.h"
#include "signalcore/filters/splines/SmoothingCubicSpline.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using filtertest::expectClose;
using filtertest::pyList;
using Values = std::vector<double>;

// Uneven abscissas and wavy ordinates.
const Values s_x = {0.0, 0.7, 1.1, 2.5, 3.0, 4.2, 5.9, 6.0, 7.3};
const Values s_y = {1.0, -0.4, 2.2, 0.3, 0.9, -1.5, 0.0, 0.4, 2.0};

// Abscissas from before the first point to beyond the last, every point
// included, in ascending order.
Values probeAbscissas() {
    Values probes;
    // The step and both limits are exact in binary, so t gathers no rounding error and 9.5 itself
    // is reached: 93 grid points, 102 probes once the nine of s_x are added.
    for (double t = -2.0; t <= 9.5; t += 0.125) {
        probes.push_back(t);
    }
    probes.insert(probes.end(), s_x.begin(), s_x.end());
    // The points were appended behind the grid and have to be merged into it. 0, 2.5, 3 and 6 lie
    // on the grid too, so the probes hold them twice.
    std::sort(probes.begin(), probes.end());
    return probes;
}

// Each piece as (a, b, c, d), one after the other.
Values flatPieces(const CubicSpline& spline) {
    Values flat;
    for (const auto& [left, piece] : spline.get_pieces()) {
        // Lowest power first, as a + b t + c t^2 + d t^3 with t counted from the left end. The
        // python helper pieces() reverses scipy's coefficient rows and transposes them to print
        // this same order.
        flat.insert(flat.end(), {piece.a, piece.b, piece.c, piece.d});
    }
    return flat;
}

// Goes through the one-point overload of eval, so that its results can be held against the same
// reference row as the vector overload.
Values evalEach(const Spline& spline, const Values& x) {
    Values values;
    for (double v : x) {
        values.push_back(spline.eval(v));
    }
    return values;
}

// The python side of the cubic references: the pieces of a scipy spline,
// and its values with our extrapolation rule (the first piece's line before
// the first point, the line through the end point with the end slope after).
const std::string s_python_cubic_helpers = R"(
from scipy.interpolate import CubicSpline, CubicHermiteSpline
def pieces(s):
    out(np.ravel(s.c[::-1].T))
def values(s, x, probes, yend):
    p = np.asarray(probes)
    v = s(p)
    before = p < x[0]
    v[before] = s(x[0]) + s(x[0], 1) * (p[before] - x[0])
    after = p > x[-1]
    v[after] = yend + s(x[-1], 1) * (p[after] - x[-1])
    out(v)
)";

TEST(NaturalCubicSpline, MatchesScipyNaturalSplineAndExtendsItByLines) {
    const Values probes = probeAbscissas();
    // Row 0 holds the coefficients and row 1 the values at the probes, in the order in which the
    // script calls pieces and values.
    const auto rows =
        filtertest::referenceRows(s_python_cubic_helpers + "x = np.array(" + pyList(s_x) +
                                  "); y = np.array(" + pyList(s_y) + ")\n" +
                                  "s = CubicSpline(x, y, bc_type='natural')\n"
                                  "pieces(s)\n"
                                  "values(s, x, " +
                                  pyList(probes) + ", y[-1])\n");
    const NaturalCubicSpline spline(s_x, s_y);
    expectClose(flatPieces(spline), rows.at(0), 1e-12, "pieces");
    expectClose(spline.eval(probes), rows.at(1), 1e-12, "vector form");
    expectClose(evalEach(spline, probes), rows.at(1), 1e-12, "one-point form");
    // An interpolating spline ends on the last input point, which is why y[-1] can serve as yend
    // in the script.
    EXPECT_EQ(spline.get_end(), std::make_pair(s_x.back(), s_y.back()));
}

TEST(HermiteCubicSpline, MatchesScipyHermiteSplineWithNeighbourSlopes) {
    const Values probes = probeAbscissas();
    // Without given slopes the spline is expected to take the secant through both neighbours at an
    // inner point and the secant of the end segment at either end. At x = 0.7 that is (2.2 - 1.0)
    // / (1.1 - 0.0), about 1.09; at x = 0 it is (-0.4 - 1.0) / 0.7 = -2.
    const auto rows = filtertest::referenceRows(
        s_python_cubic_helpers + "x = np.array(" + pyList(s_x) + "); y = np.array(" + pyList(s_y) +
        ")\n" +
        "m = np.empty_like(y)\n"
        "m[0] = (y[1] - y[0]) / (x[1] - x[0]); m[-1] = (y[-1] - y[-2]) / (x[-1] - x[-2])\n"
        "m[1:-1] = (y[2:] - y[:-2]) / (x[2:] - x[:-2])\n"
        "s = CubicHermiteSpline(x, y, m)\n"
        "pieces(s)\n"
        "values(s, x, " +
        pyList(probes) + ", y[-1])\n");
    const HermiteCubicSpline spline(s_x, s_y);
    expectClose(flatPieces(spline), rows.at(0), 1e-12, "pieces");
    expectClose(spline.eval(probes), rows.at(1), 1e-12, "vector form");
    expectClose(evalEach(spline, probes), rows.at(1), 1e-12, "one-point form");
}

TEST(HermiteCubicSpline, ReproducesTheGivenValuesAndSlopes) {
    // One slope for each of the nine points, unrelated to the ordinates, so that slopes derived
    // from the points could not pass for them.
    const Values slopes = {0.5, -3.0, 2.0, 0.0, 1.0, -0.25, 4.0, 1.5, -1.0};
    const HermiteCubicSpline spline(s_x, s_y, slopes);
    const auto& pieces = spline.get_pieces();
    // Nine points give eight pieces. The assertion ends the test here if the count is off, before
    // the lookups below.
    ASSERT_EQ(pieces.size(), s_x.size() - 1);
    for (std::size_t i = 0; i + 1 < s_x.size(); ++i) {
        // The pieces are keyed by their left abscissa. The lookup by an exact double works because
        // the keys are the input values unchanged.
        const CubicSplinePiece& piece = pieces.at(s_x[i]);
        const double h = s_x[i + 1] - s_x[i];
        EXPECT_DOUBLE_EQ(piece.a, s_y[i]);
        EXPECT_DOUBLE_EQ(piece.b, slopes[i]);
        // A piece takes the distance from its left end, so h is its right end. For i = 0, h is 0.7
        // and the piece must arrive at -0.4 with slope -3.
        EXPECT_NEAR(piece.value(h), s_y[i + 1], 1e-12) << i;
        EXPECT_NEAR(piece.slope(h), slopes[i + 1], 1e-12) << i;
    }
}

// The smoothing spline solves  min lambda |y - a|^2 + (1 - lambda) int g''^2
// over natural splines g through (x, a). The dense reference writes the
// penalty as (2/3) a' Q R^-1 Q' a with Q the second-difference matrix and
// R the spline's tridiagonal matrix, and solves the normal equations; the
// scipy smoothing spline of the same problem is a second witness.
TEST(SmoothingCubicSpline, SolvesThePenalisedLeastSquaresProblem) {
    // From pure interpolation at 1 to strong smoothing at 1e-4. Zero is left to a test of its own,
    // since the script divides by lambda.
    const Values lambdas = {1.0, 0.9, 0.5, 0.05, 1e-4};
    // Setting the gradient to zero gives (lambda I + (1 - lambda) M) a = lambda y. With a known, R
    // c = Q' a yields the inner halved second derivatives, and the zeros put around them are the
    // natural end conditions. scipy weighs the penalty against a data term of weight 1, hence (1 -
    // lam) / lam, which is 19 for 0.05. For lambda 1 the script prints a again, so that three rows
    // per lambda still come out.
    std::string script =
        "from scipy.interpolate import make_smoothing_spline\n"
        "x = np.array(" +
        pyList(s_x) + "); y = np.array(" + pyList(s_y) + ")\n" +
        "n = len(x); h = np.diff(x)\n"
        "Q = np.zeros((n, n - 2)); R = np.zeros((n - 2, n - 2))\n"
        "for j in range(1, n - 1):\n"
        "    Q[j - 1, j - 1] = 3 / h[j - 1]; Q[j, j - 1] = -3 / h[j - 1] - 3 / h[j]; Q[j + 1, j - "
        "1] = 3 / h[j]\n"
        "    R[j - 1, j - 1] = 2 * (h[j - 1] + h[j])\n"
        "    if j < n - 2: R[j - 1, j] = R[j, j - 1] = h[j]\n"
        "M = Q @ np.linalg.solve(R, Q.T) * 2 / 3\n"
        "for lam in " +
        pyList(lambdas) +
        ":\n"
        "    a = np.linalg.solve(lam * np.eye(n) + (1 - lam) * M, lam * y)\n"
        "    c = np.concatenate(([0], np.linalg.solve(R, Q.T @ a), [0]))\n"
        "    out(a[:-1]); out(c[:-1])\n"
        "    g = make_smoothing_spline(x, y, lam=(1 - lam) / lam) if lam < 1 else None\n"
        "    out(g(x[:-1]) if g is not None else a[:-1])\n";
    const auto rows = filtertest::referenceRows(script);
    // The rows are read below with unchecked indices up to 3 * k + 2, so a wrong count has to end
    // the test here.
    ASSERT_EQ(rows.size(), 3 * lambdas.size());
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const SmoothingCubicSpline spline(s_x, s_y, lambdas[k]);
        Values a, c;
        // A piece knows only its left end, so a and c get eight entries for nine points. The
        // script drops the last entry of its rows to match.
        for (const auto& [left, piece] : spline.get_pieces()) {
            a.push_back(piece.a);
            c.push_back(piece.c);
        }
        const std::string what = "lambda " + std::to_string(lambdas[k]);
        expectClose(a, rows[3 * k], 1e-9, what + ", smoothed ordinates");
        // The second derivative of a piece at its left end is 2c, so c is compared with the halved
        // values that the script solves for.
        expectClose(c, rows[3 * k + 1], 1e-9, what + ", halved second derivatives");
        expectClose(a, rows[3 * k + 2], 1e-6, what + ", scipy smoothing spline");
        // Continuity of value and slope from each piece into the next.
        const auto& pieces = spline.get_pieces();
        for (auto it = pieces.begin(); std::next(it) != pieces.end(); ++it) {
            // The loop stops one short of the last piece, which has no successor to supply a right
            // end.
            const double h = std::next(it)->first - it->first;
            EXPECT_NEAR(it->second.value(h), std::next(it)->second.a, 1e-10) << what;
            EXPECT_NEAR(it->second.slope(h), std::next(it)->second.b, 1e-10) << what;
        }
    }
}

TEST(SmoothingCubicSpline, LambdaOneIsTheNaturalSpline) {
    // With lambda 1 the penalty has weight zero, so the smoothed ordinates are the given ones and
    // all four coefficients must agree.
    expectClose(flatPieces(SmoothingCubicSpline(s_x, s_y, 1.0)),
                flatPieces(NaturalCubicSpline(s_x, s_y)), 1e-12, "pieces");
}

TEST(SmoothingCubicSpline, LambdaZeroIsTheLeastSquaresLine) {
    // polyfit returns the highest power first: rows[0][0] is the slope and rows[0][1] the
    // intercept.
    const auto rows =
        filtertest::referenceRows("out(np.polyfit(" + pyList(s_x) + ", " + pyList(s_y) + ", 1))\n");
    const SmoothingCubicSpline spline(s_x, s_y, 0.0);
    for (const auto& [left, piece] : spline.get_pieces()) {
        EXPECT_NEAR(piece.b, rows.at(0).at(0), 1e-12);
        // The pieces share one line but start at different points, so a is the line's value at the
        // piece's own left end.
        EXPECT_NEAR(piece.a, rows[0][0] * left + rows[0][1], 1e-12);
        // Compared exactly: the curvature terms have to be zero, not merely small.
        EXPECT_EQ(piece.c, 0.0);
        EXPECT_EQ(piece.d, 0.0);
    }
}

// The end point is the last input point: the vector form gives it at
// x_end, the one-point form the last piece's value there.
TEST(SmoothingCubicSpline, EndPointIsTheLastInputPoint) {
    const SmoothingCubicSpline spline(s_x, s_y, 0.3);
    EXPECT_EQ(spline.get_end(), std::make_pair(s_x.back(), s_y.back()));
    // The braces pick the vector overload; a bare double would pick the one-point form tested
    // below.
    EXPECT_EQ(spline.eval(Values{s_x.back()}).at(0), s_y.back());
    const auto& [left, last] = *spline.get_pieces().rbegin();
    EXPECT_DOUBLE_EQ(spline.eval(s_x.back()), last.value(s_x.back() - left));
    // Makes sure that the smoothed end value and the input ordinate really differ here. Otherwise
    // the checks above could not tell the two forms of eval apart.
    EXPECT_GT(std::abs(spline.eval(s_x.back()) - s_y.back()), 1e-3);
    const double slope = last.slope(s_x.back() - left);
    // Beyond the end the one-point form also starts from the input point, not from the last
    // piece's value: 2.0 at 7.3, plus the end slope times the distance.
    EXPECT_DOUBLE_EQ(spline.eval(s_x.back() + 2.0), s_y.back() + 2.0 * slope);
}

// One point gives a constant, two the straight line through both, for every
// kind of cubic spline.
TEST(CubicSpline, ShortSplinesAreConstantsAndLines) {
    using Build = std::function<CubicSpline(const Values&, const Values&)>;
    // The builders return CubicSpline by value, so the derived part is sliced off and the checks
    // see just what the base class holds.
    const std::vector<std::pair<std::string, Build>> kinds = {
        {"natural", [](const Values& x, const Values& y) { return NaturalCubicSpline(x, y); }},
        {"hermite", [](const Values& x, const Values& y) { return HermiteCubicSpline(x, y); }},
        {"smoothing",
         [](const Values& x, const Values& y) { return SmoothingCubicSpline(x, y, 0.5); }},
    };
    for (const auto& [name, build] : kinds) {
        const CubicSpline one = build({2.0}, {3.0});
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        EXPECT_EQ(one.eval(Values{-5.0, 2.0, 9.0}), (Values{3.0, 3.0, 3.0})) << name;
        EXPECT_EQ(one.get_end(), std::make_pair(2.0, 3.0)) << name;
        // The slope is (5 - 1) / (3 - 1) = 2, so -1 gives 1 - 4 = -3 and 6 gives 5 + 6 = 11. These
        // numbers are exact in binary, which allows the comparison with EXPECT_EQ.
        const CubicSpline two = build({1.0, 3.0}, {1.0, 5.0});
        EXPECT_EQ(two.eval(Values{-1.0, 1.0, 2.0, 3.0, 6.0}), (Values{-3.0, 1.0, 3.0, 5.0, 11.0}))
            << name;
        EXPECT_EQ(evalEach(two, {-1.0, 2.0, 6.0}), (Values{-3.0, 3.0, 11.0})) << name;
        // Empty input is accepted: no pieces, the end at (0, 0) and the value 0.
        const CubicSpline none = build({}, {});
        EXPECT_TRUE(none.get_pieces().empty()) << name;
        EXPECT_EQ(none.get_end(), std::make_pair(0.0, 0.0)) << name;
        EXPECT_EQ(none.eval(1.0), 0.0) << name;
    }
}

TEST(NaturalCubicSpline, PointsOnALineGiveNoCurvature) {
    const Values x = {0.0, 1.0, 2.5, 3.0, 7.0};
    // The points lie on y = 2x + 1 at uneven distances, so an error in the handling of the gaps
    // would show up as curvature.
    const NaturalCubicSpline spline(x, {1.0, 3.0, 6.0, 7.0, 15.0});
    for (const auto& [left, piece] : spline.get_pieces()) {
        EXPECT_NEAR(piece.b, 2.0, 1e-14);
        EXPECT_NEAR(piece.c, 0.0, 1e-14);
        EXPECT_NEAR(piece.d, 0.0, 1e-14);
    }
}

TEST(LinearSpline, ExtendsItsEndSegmentsAndKeepsTheFirstOfEqualAbscissas) {
    const LinearSpline line({0.0, 1.0}, {0.0, 1.0});
    EXPECT_EQ(line.eval(2.0), 2.0);
    EXPECT_EQ(line.eval(-1.0), -1.0);
    EXPECT_EQ(line.eval(Values{-1.0, 0.5, 2.0}), (Values{-1.0, 0.5, 2.0}));

    // The point (1, 9) is ignored. The segment after 1 runs from (1, 4) to (2, 6) with slope 2,
    // which gives 5 at 1.5 and 8 at 3.
    const LinearSpline repeated({0.0, 1.0, 1.0, 2.0}, {0.0, 4.0, 9.0, 6.0});
    EXPECT_EQ(repeated.get_pieces().size(), 3u);
    EXPECT_EQ(repeated.eval(1.0), 4.0);
    EXPECT_EQ(repeated.eval(1.5), 5.0);
    EXPECT_EQ(repeated.eval(3.0), 8.0);
    EXPECT_EQ(LinearSpline({4.0}, {7.0}).eval(-3.0), 7.0);
}

// One refused construction: a label for failure output, the call that must throw and the exact
// text expected.
struct BadPoints {
    std::string what;
    std::function<void()> build;
    std::string message;
};

TEST(Spline, RefusesBadPointsWithItsMessages) {
    const std::string lengths = "number of x and y coordinates must be the same";
    const std::string order = "points must have an increasing abscissa";
    const std::string lambda = "smoothing parameter must be between 0 and 1";
    const std::string slopes = "wrong number of slopes";
    const std::string distinct = "points must have distinct abscissas";
    const std::vector<BadPoints> cases = {
        {"linear, lengths",
         [] {
             LinearSpline({0, 1}, {0});
         },
         lengths},
        {"linear, order",
         [] {
             LinearSpline({0, 2, 1}, {0, 0, 0});
         },
         order},
        {"natural, lengths first",
         [] {
             // Both the lengths and the order are wrong, so the message shows which check comes
             // first. The smoothing spline is expected to test these two the other way round.
             NaturalCubicSpline({0, 2, 1}, {0, 0});
         },
         lengths},
        {"natural, order",
         [] {
             NaturalCubicSpline({0, 2, 1}, {0, 0, 0});
         },
         order},
        {"natural, equal abscissas",
         [] {
             // Equal neighbours are not out of order, so they need a check and a message of their
             // own. A cubic piece of width zero would have no slope.
             NaturalCubicSpline({0, 1, 1, 2}, {0, 1, 2, 3});
         },
         distinct},
        {"natural, two equal abscissas",
         [] {
             NaturalCubicSpline({1, 1}, {0, 1});
         },
         distinct},
        {"hermite, lengths",
         [] {
             HermiteCubicSpline({0, 1, 2}, {0, 1});
         },
         lengths},
        {"hermite, slopes",
         [] {
             HermiteCubicSpline({0, 1, 2}, {0, 1, 2}, {0, 1});
         },
         slopes},
        {"hermite, slopes before order",
         [] {
             HermiteCubicSpline({0, 2, 1}, {0, 1, 2}, {0, 1});
         },
         slopes},
        {"hermite, order",
         [] {
             HermiteCubicSpline({0, 2, 1}, {0, 1, 2});
         },
         order},
        {"smoothing, lambda above 1",
         [] {
             SmoothingCubicSpline({0, 1, 2}, {0, 1, 2}, 1.5);
         },
         lambda},
        {"smoothing, lambda below 0",
         [] {
             SmoothingCubicSpline({0, 1, 2}, {0, 1, 2}, -0.1);
         },
         lambda},
        {"smoothing, lambda not a number",
         [] {
             // Comparisons with NaN are false, so a test for below 0 or above 1 alone would let it
             // through.
             SmoothingCubicSpline({0, 1, 2}, {0, 1, 2}, NAN);
         },
         lambda},
        {"smoothing, lambda first",
         [] {
             // Lambda, order and lengths are all wrong here, and lambda must be the one reported.
             SmoothingCubicSpline({0, 2, 1}, {0}, 2.0);
         },
         lambda},
        {"smoothing, order before lengths",
         [] {
             SmoothingCubicSpline({0, 2, 1}, {0}, 0.5);
         },
         order},
        {"smoothing, lengths",
         [] {
             SmoothingCubicSpline({0, 1, 2}, {0}, 0.5);
         },
         lengths},
    };
    for (const BadPoints& c : cases) {
        try {
            c.build();
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception not derived from std::runtime_error is not caught here and ends the test.
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
    // Equal neighbours pass the order check.
    EXPECT_NO_THROW(LinearSpline({0, 1, 1, 2}, {0, 1, 2, 3}));
}

} // namespace
