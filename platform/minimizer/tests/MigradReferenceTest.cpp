// Compares the minimiser with Minuit2's Migrad as python3-iminuit runs it:
// the same objectives, starts, steps, limits, fixed parameters, tolerance
// and call budget, one Migrad pass (iterate=1).

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "testsupport/ExternalProgram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

enum class Kind { free, lower, upper, both, fixed };

// lower and upper count only for the kinds that name them; pythonLimit and declare ignore them for
// the others, so their defaults of 0.0 are not limits.
struct Variable {
    const char* name;
    double start;
    double step;
    Kind kind = Kind::free;
    double lower = 0.0;
    double upper = 0.0;
};

// objective and python must stay the same function. If one is edited alone, the test compares the
// minima of two different problems.
struct Case {
    const char* name;
    std::function<double(const double*)> objective;
    const char* python; // the same objective as a Python expression of p
    std::vector<Variable> variables;
    double tolerance;
    unsigned int maxCalls;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Decay data shared with the Python side (same formula there).
std::vector<double> decayTimes() {
    // Times run from 0.0 to 3.9. They are computed as 0.1 * k, as in the Python text, because
    // adding 0.1 repeatedly would round differently.
    std::vector<double> t;
    for (int k = 0; k < 40; ++k)
        t.push_back(0.1 * k);
    return t;
}

double decayValue(double t) {
    // The small sine term cannot be matched by the fitted exponential plus offset, so the sum of
    // squares stays above zero at its minimum.
    return 2.0 * std::exp(-t / 1.5) + 0.2 + 0.01 * std::sin(7.0 * t);
}

double decaySumOfSquares(const double* p) {
    double sum = 0.0;
    for (double t : decayTimes()) {
        // p holds the amplitude, the decay time and the offset, in the order in which the decay
        // cases declare A, tau and off.
        const double r = p[0] * std::exp(-t / p[1]) + p[2] - decayValue(t);
        sum += r * r;
    }
    return sum;
}

const char* const s_python_decay =
    "sum((p[0]*math.exp(-t/p[1])+p[2]-(2*math.exp(-t/1.5)+0.2+0.01*math.sin(7*t)))**2 "
    "for t in [0.1*k for k in range(40)])";

double rosenbrock(const double* p) {
    return (1.0 - p[0]) * (1.0 - p[0]) + 100.0 * (p[1] - p[0] * p[0]) * (p[1] - p[0] * p[0]);
}
const char* const s_python_rosenbrock = "(1-p[0])**2 + 100*(p[1]-p[0]**2)**2";

double boxedQuadratic(const double* p) {
    // With x held at 2 by its limit, y settles where 2(y - 1) + 0.6(y - 2) = 0, at about 1.23. The
    // coupling term thus makes a free variable depend on a limited one.
    return (p[0] - 3) * (p[0] - 3) / 0.01 + (p[1] - 1) * (p[1] - 1) + (p[2] + 1) * (p[2] + 1) +
           (p[3] - 4) * (p[3] - 4) + 0.3 * (p[0] - p[1]) * (p[0] - p[1]);
}
const char* const s_python_boxed =
    "(p[0]-3)**2/0.01 + (p[1]-1)**2 + (p[2]+1)**2 + (p[3]-4)**2 + 0.3*(p[0]-p[1])**2";

// x in [0, 2] and z >= 0 hold the minimum on their limits; w <= 5 does not.
std::vector<Variable> boxedVariables(double x, double y, double z, double w, double step) {
    return {{"x", x, step, Kind::both, 0.0, 2.0},
            {"y", y, step},
            {"z", z, step, Kind::lower, 0.0},
            {"w", w, step, Kind::upper, 0.0, 5.0}};
}

const std::vector<Case>& cases() {
    // Built once and shared by the script, the parsing of its output and the test instantiation.
    // The order matters between the first two, since the printed numbers carry no case names.
    static const std::vector<Case> table = {
        {"rosenbrock",
         rosenbrock,
         s_python_rosenbrock,
         {{"x", -1.2, 1e-4}, {"y", 1.0, 1e-4}},
         0.001,
         3000},
        {"rosenbrock_loose",
         rosenbrock,
         s_python_rosenbrock,
         {{"x", -1.2, 0.1}, {"y", 1.0, 0.1}},
         0.1,
         3000},
        {"minimum_on_limits", boxedQuadratic, s_python_boxed, boxedVariables(1, 0, 2, 0, 1e-4),
         0.001, 3000},
        {"start_outside_limits", boxedQuadratic, s_python_boxed, boxedVariables(5, 0, -2, 7, 0.1),
         0.001, 3000},
        {"fixed_offset",
         decaySumOfSquares,
         s_python_decay,
         {{"A", 1.0, 1e-4}, {"tau", 1.0, 1e-4}, {"off", 0.2, 0.0, Kind::fixed}},
         0.001,
         3000},
        {"free_offset_loose_tolerance",
         decaySumOfSquares,
         s_python_decay,
         {{"A", 1.0, 1e-4}, {"tau", 1.0, 1e-4}, {"off", 0.0, 1e-4}},
         10.0,
         3000},
        {"budget_too_small",
         rosenbrock,
         s_python_rosenbrock,
         {{"x", -1.2, 1e-4}, {"y", 1.0, 1e-4}},
         0.001,
         50},
        {"nan_below_zero",
         [](const double* p) {
             // The minimum lies at x = y = e, well inside the defined region; the start at x = 0.5
             // is close to the border, where a long step to the left meets NaN.
             return p[0] <= 0 ? s_nan
                              : (std::log(p[0]) - 1) * (std::log(p[0]) - 1) +
                                    (p[1] - p[0]) * (p[1] - p[0]);
         },
         "nan if p[0] <= 0 else (math.log(p[0])-1)**2 + (p[1]-p[0])**2",
         {{"x", 0.5, 1.0}, {"y", 0.0, 1.0}},
         0.001,
         3000},
        {"nan_beyond_a_line",
         [](const double* p) {
             // By symmetry the minimum has x = y = 2 / 2.1, about 0.952. The sum of 1.905 is below
             // 3, so the minimum is in the defined region, though a step from (-4, -4) may
             // overshoot the line.
             return p[0] + p[1] > 3
                        ? s_nan
                        : (p[0] - 1) * (p[0] - 1) + (p[1] - 1) * (p[1] - 1) + 0.1 * p[0] * p[1];
         },
         "nan if p[0]+p[1] > 3 else (p[0]-1)**2 + (p[1]-1)**2 + 0.1*p[0]*p[1]",
         {{"x", -4, 0.1}, {"y", -4, 0.1}},
         0.001,
         3000},
    };
    return table;
}

std::string pythonLimit(const Variable& v) {
    std::ostringstream out;
    // 17 significant digits let a double survive the trip through text unchanged, so both sides
    // work with identical numbers.
    out.precision(17);
    switch (v.kind) {
    case Kind::lower:
        out << "(" << v.lower << ", None)";
        break;
    case Kind::upper:
        out << "(None, " << v.upper << ")";
        break;
    case Kind::both:
        out << "(" << v.lower << ", " << v.upper << ")";
        break;
    // Free and fixed variables both have no limits; the fixed state travels in a separate list.
    default:
        out << "None";
    }
    return out.str();
}

// One Python run for the whole table: per case, valid flag, values, errors.
std::string referenceScript() {
    std::ostringstream script;
    script.precision(17);
    script
        << "import math\nfrom iminuit import Minuit\nnan = float('nan')\n"
           "def run(f, start, step, limits, fixed, tol, ncall):\n"
           "    m = Minuit(f, start)\n"
           "    m.errordef = 1\n    m.errors = step\n    m.tol = tol\n"
           "    for i, l in enumerate(limits): m.limits[i] = l\n"
           "    for i, x in enumerate(fixed): m.fixed[i] = x\n"
           "    m.migrad(ncall=ncall, iterate=1)\n"
           "    print(int(m.valid), *[repr(v) for v in m.values], *[repr(e) for e in m.errors])\n";
    // Every case becomes one call of run, which prints one line, so the output follows the table
    // order.
    for (const Case& c : cases()) {
        std::ostringstream start, step, limits, fixed;
        start.precision(17);
        step.precision(17);
        for (const Variable& v : c.variables) {
            // Every element ends in a comma, the last one too, which a Python list allows: -1.2
            // and 1 become [-1.2,1,].
            start << v.start << ",";
            // The table gives the fixed variable a step of 0.0. Python gets 0.1 for it, which does
            // not affect the fit because the parameter is held.
            step << (v.kind == Kind::fixed ? 0.1 : v.step) << ",";
            limits << pythonLimit(v) << ",";
            fixed << (v.kind == Kind::fixed ? "True" : "False") << ",";
        }
        script << "run(lambda p: " << c.python << ", [" << start.str() << "], [" << step.str()
               << "], [" << limits.str() << "], [" << fixed.str() << "], " << c.tolerance << ", "
               << c.maxCalls << ")\n";
    }
    return script.str();
}

struct Reference {
    bool valid;
    std::vector<double> values;
    std::vector<double> errors;
};

// The static table makes Python run once per test process, at the first request. If the run or the
// parsing throws, the table stays uninitialised and the next call tries again.
const std::map<std::string, Reference>& references() {
    static const std::map<std::string, Reference> table = [] {
        const std::vector<double> numbers =
            testsupport::parseNumbers(testsupport::runPython(referenceScript()));
        std::map<std::string, Reference> byName;
        // Position of the current case in the flat list of numbers. A case with n variables takes
        // 1 + 2n of them: two cases of two variables fill 0 to 9, so the four-variable case after
        // them starts at 10.
        std::size_t at = 0;
        for (const Case& c : cases()) {
            const std::size_t n = c.variables.size();
            // Must come before the iterator ranges below, which would otherwise run past the end
            // of the numbers when Python printed too little.
            if (numbers.size() < at + 1 + 2 * n)
                throw std::runtime_error("short reference output");
            // The flag comes first, then n values, then n errors, as the print call in run writes
            // them.
            Reference r{numbers[at] != 0.0,
                        {numbers.begin() + at + 1, numbers.begin() + at + 1 + n},
                        {numbers.begin() + at + 1 + n, numbers.begin() + at + 1 + 2 * n}};
            byName.emplace(c.name, r);
            at += 1 + 2 * n;
        }
        return byName;
    }();
    return table;
}

// Returns void because ASSERT_TRUE leaves the function with a bare return when it fails.
void declare(Minuit2Minimizer& m, unsigned int i, const Variable& v) {
    switch (v.kind) {
    case Kind::free:
        ASSERT_TRUE(m.SetVariable(i, v.name, v.start, v.step));
        break;
    case Kind::lower:
        ASSERT_TRUE(m.SetLowerLimitedVariable(i, v.name, v.start, v.step, v.lower));
        break;
    case Kind::upper:
        ASSERT_TRUE(m.SetUpperLimitedVariable(i, v.name, v.start, v.step, v.upper));
        break;
    case Kind::both:
        ASSERT_TRUE(m.SetLimitedVariable(i, v.name, v.start, v.step, v.lower, v.upper));
        break;
    case Kind::fixed:
        ASSERT_TRUE(m.SetFixedVariable(i, v.name, v.start));
        break;
    }
}

class MigradReferenceTest : public testing::TestWithParam<Case> {};

TEST_P(MigradReferenceTest, AgreesWithMinuit2) {
    const Case& c = GetParam();
    // at() throws for a name absent from the references, so a missing case shows up as a failure
    // and not as an empty result.
    const Reference& expected = references().at(c.name);
    const unsigned int n = static_cast<unsigned int>(c.variables.size());

    Minuit2Minimizer m;
    m.SetPrintLevel(0);
    m.SetMaxFunctionCalls(c.maxCalls);
    m.SetMaxIterations(30000);
    m.SetTolerance(c.tolerance);
    m.SetFunction(Functor(c.objective, n));
    for (unsigned int i = 0; i < n; ++i)
        declare(m, i, c.variables[i]);
    const bool ok = m.Minimize();

    EXPECT_EQ(ok, expected.valid);
    // Holds for failed fits as well, and so comes before the early return.
    EXPECT_LE(m.NCalls(), c.maxCalls);
    // Without a valid reference there is no minimum to compare; agreeing on the failure and
    // keeping to the budget is all that is asked.
    if (!expected.valid)
        return;
    // The zero tolerance is meant literally: the reported minimum has to be the objective's value
    // at exactly the reported point.
    EXPECT_NEAR(m.MinValue(), c.objective(m.X()), 0.0);
    for (unsigned int i = 0; i < n; ++i) {
        SCOPED_TRACE(c.variables[i].name);
        // The tolerance is relative for values above 1 in size and absolute below: 4e-4 for a
        // value of 4, but 1e-4 for a value of 0, where a relative one would vanish.
        EXPECT_NEAR(m.X()[i], expected.values[i],
                    1e-4 * std::max(std::fabs(expected.values[i]), 1.0));
        if (c.variables[i].kind == Kind::fixed) {
            // A fixed value must come back bit for bit, so no tolerance is given.
            EXPECT_EQ(m.X()[i], c.variables[i].start);
            EXPECT_EQ(m.Errors()[i], 0.0);
        } else {
            // Errors get 10 percent, far more than the values, since they rest on an estimate of
            // the second derivatives and not on the position of the minimum.
            EXPECT_NEAR(m.Errors()[i], expected.errors[i], 0.1 * expected.errors[i]);
        }
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ClassicFunctions, MigradReferenceTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
