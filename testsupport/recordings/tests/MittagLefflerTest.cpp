/*
 * Checks mittagLefflerOfNegative against values that a Python script works out with mpmath for
 * each pair of the exponent and argument tables, then checks its limits and the arguments it
 * refuses. The pairs go to the script as text lines and the answers come back as bare numbers, so
 * only their order ties an answer to its pair.
 */
#include "testsupport/recordings/MittagLeffler.h"

#include "testsupport/ExternalProgram.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using recordings::mittagLefflerOfNegative;

const std::vector<double> s_exponents{1.0, 0.5, 0.3, 0.8, 0.1, 0.95};
const std::vector<double> s_arguments{0.0, 1e-6, 1e-3, 0.1,  0.5,  1.0,   2.0,
                                      3.9, 4.1,  7.0,  10.0, 30.0, 100.0, 1e3};

// E_c(-x) from mpmath at high precision: its own exp for c = 1, the power
// series with enough digits to absorb its cancellation while x^(1/c) is
// moderate, and the algebraic asymptotic series beyond (for c < 1 its
// exponentially small remainder is below e^-100 there).
const char* s_reference_script = R"(
import sys
import mpmath as mp
def ml(c, x):
    if float(c) == 1.0:
        mp.mp.dps = 40
        return mp.exp(-mp.mpf(x))
    if float(x) == 0.0:
        return mp.mpf(1)
    X = float(x) ** (1.0 / float(c))
    if X <= 200:
        mp.mp.dps = 40 + int(X / 2.3)
        c, x = mp.mpf(c), mp.mpf(x)
        s, k = mp.mpf(0), 0
        while True:
            term = (-x) ** k / mp.gamma(c * k + 1)
            s += term
            if c * k > X and abs(term) < mp.mpf(10) ** -35:
                return s
            k += 1
    mp.mp.dps = 40
    c, x = mp.mpf(c), mp.mpf(x)
    s, k = mp.mpf(0), 1
    while True:
        s += (-1) ** (k + 1) * x ** -k * mp.rgamma(1 - c * k)
        if x ** -k * mp.gamma(c * k) / mp.pi < mp.mpf(10) ** -30 * abs(s):
            return s
        k += 1
for line in sys.stdin.read().splitlines():
    c, x = line.split()
    print(repr(float(ml(c, x))))
)";

// Writes c in the outer loop and x in the inner one; the comparing test must walk the tables in
// the same order. The stream prints six significant digits, which is enough for the present
// entries (0.95, 1e-06), but a longer entry would reach the script rounded.
std::vector<double> references() {
    std::ostringstream input;
    for (double c : s_exponents)
        for (double x : s_arguments)
            input << c << ' ' << x << '\n';
    return testsupport::parseNumbers(testsupport::runPython(s_reference_script, input.str()));
}

TEST(MittagLefflerTest, MatchesHighPrecisionReferenceOverTheTable) {
    const std::vector<double> expected = references();
    // Stops the test here on a missing answer, since expected[i] below would read past the end.
    ASSERT_EQ(expected.size(), s_exponents.size() * s_arguments.size());
    std::size_t i = 0;
    for (double c : s_exponents) {
        for (double x : s_arguments) {
            SCOPED_TRACE("c = " + std::to_string(c) + ", x = " + std::to_string(x));
            const double value = mittagLefflerOfNegative(c, x);
            // The relative part rules for ordinary values; the absolute 1e-15 takes over for tiny
            // ones, such as exp(-100) at c = 1 and x = 100.
            EXPECT_NEAR(value, expected[i], 1e-15 + 1e-12 * std::abs(expected[i]));
            ++i;
        }
    }
}

TEST(MittagLefflerTest, LimitsAndInvalidArguments) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (double c : s_exponents) {
        SCOPED_TRACE("c = " + std::to_string(c));
        EXPECT_EQ(mittagLefflerOfNegative(c, infinity), 0.0);
        // A NaN argument comes back as NaN, while a negative one throws.
        EXPECT_TRUE(std::isnan(mittagLefflerOfNegative(c, std::nan(""))));
        EXPECT_THROW(mittagLefflerOfNegative(c, -0.5), std::domain_error);
    }
    // The argument 1.0 is valid, so the exponent alone causes the refusal: zero, negative or above
    // 1.
    for (double c : {0.0, -0.5, 1.5}) {
        SCOPED_TRACE("c = " + std::to_string(c));
        EXPECT_THROW(mittagLefflerOfNegative(c, 1.0), std::domain_error);
    }
}

} // namespace
