/*
 * Pins down the minimiser's public behaviour on small objectives whose minima and errors can be
 * worked out by hand. The tests cover results and errors, rejected values, call and iteration
 * limits, parameter limits, declaration rules and reuse after Clear. Most follow one order:
 * settings and function, variables by rising index, Minimize, then the results.
 */
#include "platform/minimizer/Minuit2Minimizer.h"

#include "platform/minimizer/Functor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

double rosenbrock(const double* p) {
    return (1.0 - p[0]) * (1.0 - p[0]) + 100.0 * (p[1] - p[0] * p[0]) * (p[1] - p[0] * p[0]);
}

// Counts the calls the minimiser really makes, and those that returned NaN.
struct CallCounter {
    unsigned int calls = 0;
    // Infinite values count here as well as NaN, because counted tests with isfinite.
    unsigned int rejected = 0;
};

// The counter is shared, so the test can still read it after the lambda has been moved into the
// Functor and handed to the minimiser.
Functor counted(std::shared_ptr<CallCounter> counter, double (*f)(const double*),
                unsigned int dim) {
    return Functor(
        [counter, f](const double* p) {
            ++counter->calls;
            const double value = f(p);
            if (!std::isfinite(value))
                ++counter->rejected;
            return value;
        },
        dim);
}

// Returns its argument so that Minimize can be chained, while the caller keeps the object for
// reading the results.
Minuit2Minimizer& rosenbrockFrom(Minuit2Minimizer& m, double x, double y) {
    m.SetFunction(Functor(rosenbrock, 2));
    m.SetVariable(0, "x", x, 1e-4);
    m.SetVariable(1, "y", y, 1e-4);
    return m;
}

TEST(Minuit2MinimizerTest, ErrorsComeFromTheInverseSecondDerivatives) {
    // f = p' A p with A = [[2, 1], [1, 3]]: V = (2A)^-1, errors sqrt(2 V_ii) = sqrt((A^-1)_ii).
    Minuit2Minimizer m;
    m.SetTolerance(1e-6);
    m.SetFunction(Functor(
        [](const double* p) { return 2 * p[0] * p[0] + 2 * p[0] * p[1] + 3 * p[1] * p[1]; }, 2));
    m.SetVariable(0, "a", 3.0, 0.1);
    m.SetVariable(1, "b", -2.0, 0.1);
    ASSERT_TRUE(m.Minimize());
    EXPECT_NEAR(m.X()[0], 0.0, 1e-6);
    EXPECT_NEAR(m.X()[1], 0.0, 1e-6);
    // The determinant of A is 5, so its inverse has the diagonal 3/5 and 2/5.
    EXPECT_NEAR(m.Errors()[0], std::sqrt(0.6), 1e-3);
    EXPECT_NEAR(m.Errors()[1], std::sqrt(0.4), 1e-3);
    // 0.002 times the tolerance is the bound on the estimated distance to the minimum that this
    // test expects of a converged fit.
    EXPECT_LT(m.Edm(), 0.002 * 1e-6);
}

TEST(Minuit2MinimizerTest, FixedVariableKeepsItsValueAndHasNoError) {
    Minuit2Minimizer m;
    m.SetTolerance(1e-6);
    m.SetFunction(
        Functor([](const double* p) { return (p[0] - p[1]) * (p[0] - p[1]) + p[1] * p[1]; }, 2));
    // With the second variable held at 3, the objective is (x - 3)^2 + 9, which gives the expected
    // position 3 and minimum 9.
    m.SetVariable(0, "free", 0.0, 1e-4);
    m.SetFixedVariable(1, "fixed", 3.0);
    ASSERT_TRUE(m.Minimize());
    EXPECT_EQ(m.NFree(), 1u);
    EXPECT_NEAR(m.X()[0], 3.0, 1e-6);
    EXPECT_EQ(m.X()[1], 3.0);
    EXPECT_EQ(m.Errors()[1], 0.0);
    EXPECT_NEAR(m.MinValue(), 9.0, 1e-9);
}

TEST(Minuit2MinimizerTest, AllFixedEvaluatesOnce) {
    Minuit2Minimizer m;
    m.SetFunction(Functor([](const double* p) { return p[0] + p[1]; }, 2));
    m.SetFixedVariable(0, "a", 1.5);
    m.SetVariable(1, "b", 2.0, 0.0); // no step: held fixed
    ASSERT_TRUE(m.Minimize());
    // With nothing to vary, a single evaluation supplies the minimum, 1.5 + 2.0.
    EXPECT_EQ(m.NCalls(), 1u);
    EXPECT_EQ(m.MinValue(), 3.5);
}

TEST(Minuit2MinimizerTest, RejectedStartFails) {
    Minuit2Minimizer m;
    // The logarithm of -1 is NaN, so the very first evaluation is unusable. The fit must stop
    // after that one call and leave the start value in place.
    m.SetFunction(Functor([](const double* p) { return std::log(p[0]); }, 1));
    m.SetVariable(0, "x", -1.0, 0.1);
    EXPECT_FALSE(m.Minimize());
    EXPECT_EQ(m.Status(), 5);
    EXPECT_EQ(m.NCalls(), 1u);
    EXPECT_EQ(m.X()[0], -1.0);
}

TEST(Minuit2MinimizerTest, RejectedValuesAreStepsNotCrashes) {
    // x - log x is undefined for x <= 0, where the first Newton step from
    // x = 5 lands (Minuit2 itself gives up there); NaN and infinity alike.
    for (double undefined :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(undefined);
        auto counter = std::make_shared<CallCounter>();
        Minuit2Minimizer m;
        m.SetTolerance(0.001);
        m.SetFunction(Functor(
            [counter, undefined](const double* p) {
                ++counter->calls;
                if (p[0] <= 0) {
                    ++counter->rejected;
                    return undefined;
                }
                return p[0] - std::log(p[0]) + (p[1] - p[0]) * (p[1] - p[0]);
            },
            2));
        m.SetVariable(0, "x", 5.0, 0.1);
        m.SetVariable(1, "y", 0.0, 0.1);
        ASSERT_TRUE(m.Minimize());
        // Shows that the undefined region was really entered; without this the test could pass
        // without exercising the case it is about.
        EXPECT_GT(counter->rejected, 0u);
        // The derivative 1 - 1/x vanishes at x = 1, and the squared term pulls y to the same
        // value.
        EXPECT_NEAR(m.X()[0], 1.0, 1e-3);
        EXPECT_NEAR(m.X()[1], 1.0, 1e-3);
        EXPECT_TRUE(std::isfinite(m.MinValue()));
    }
}

TEST(Minuit2MinimizerTest, NeverCallsBeyondTheBudget) {
    // All of these budgets are too small to converge from this start. They are spread out so that
    // the calls run out at different stages of the fit.
    for (unsigned int budget : {1u, 2u, 7u, 20u, 60u, 100u, 150u, 215u}) {
        SCOPED_TRACE(budget);
        auto counter = std::make_shared<CallCounter>();
        Minuit2Minimizer m;
        m.SetTolerance(0.001);
        m.SetMaxFunctionCalls(budget);
        m.SetFunction(counted(counter, rosenbrock, 2));
        m.SetVariable(0, "x", -1.2, 1e-4);
        m.SetVariable(1, "y", 1.0, 1e-4);
        EXPECT_FALSE(m.Minimize());
        EXPECT_EQ(m.Status(), 4);
        // Compares the minimiser's own count with the calls seen by the objective, so that no
        // evaluation goes unreported.
        EXPECT_EQ(m.NCalls(), counter->calls);
        EXPECT_LE(counter->calls, budget);
        // Even a budget of one call must leave a usable point behind.
        EXPECT_TRUE(std::isfinite(m.X()[0]) && std::isfinite(m.X()[1]));
    }
}

TEST(Minuit2MinimizerTest, DefaultBudgetIsEnoughForRosenbrock) {
    Minuit2Minimizer m;
    m.SetTolerance(0.001);
    ASSERT_TRUE(rosenbrockFrom(m, -1.2, 1.0).Minimize());
    // The bound is 200 + 100n + 5n^2 for n = 2 variables, which makes 420 calls.
    EXPECT_LE(m.NCalls(), 200u + 100u * 2 + 5u * 4);
    EXPECT_NEAR(m.X()[0], 1.0, 1e-3);
}

TEST(Minuit2MinimizerTest, IterationLimitIsAFailure) {
    Minuit2Minimizer m;
    m.SetMaxIterations(2);
    EXPECT_FALSE(rosenbrockFrom(m, -1.2, 1.0).Minimize());
    // Running out of iterations gives the same status as running out of calls.
    EXPECT_EQ(m.Status(), 4);
}

TEST(Minuit2MinimizerTest, TighterToleranceGivesSmallerEdm) {
    for (double tolerance : {10.0, 0.1, 1e-4}) {
        SCOPED_TRACE(tolerance);
        Minuit2Minimizer m;
        m.SetTolerance(tolerance);
        ASSERT_TRUE(rosenbrockFrom(m, -1.2, 1.0).Minimize());
        // Allows ten times the nominal bound of 0.002 * tolerance: 0.002 for a tolerance of 0.1.
        EXPECT_LT(m.Edm(), 0.002 * tolerance * 10.0);
    }
}

// (x - 3)^2 with x limited to [0, 2] ends on the upper limit, with [4, 9]
// on the lower one, with [0, 5] inside; a fixed variable is on no limit.
TEST(Minuit2MinimizerTest, ParametersAtLimit) {
    struct Case {
        const char* name;
        double lower;
        double upper;
        bool atLimit;
    };
    for (const Case& c : {Case{"beyond the upper limit", 0.0, 2.0, true},
                          Case{"inside both limits", 0.0, 5.0, false},
                          Case{"below the lower limit", 4.0, 9.0, true}}) {
        SCOPED_TRACE(c.name);
        Minuit2Minimizer m;
        m.SetTolerance(0.001);
        m.SetFunction(Functor([](const double* p) { return (p[0] - 3) * (p[0] - 3); }, 1));
        // Starts one unit above the lower limit, at 1 or 5, which is strictly inside the range in
        // all three cases.
        m.SetLimitedVariable(0, "x", 1.0 + c.lower, 1e-4, c.lower, c.upper);
        m.Minimize();
        EXPECT_EQ(m.HasParametersAtLimit(), c.atLimit);
    }
    Minuit2Minimizer fixed;
    // This objective has no minimum, which does not matter here because its one variable is held.
    fixed.SetFunction(Functor([](const double* p) { return p[0]; }, 1));
    fixed.SetFixedVariable(0, "x", 0.0);
    fixed.Minimize();
    EXPECT_FALSE(fixed.HasParametersAtLimit());
}

TEST(Minuit2MinimizerTest, DeclarationRules) {
    Minuit2Minimizer m;
    EXPECT_FALSE(m.SetVariable(1, "x", 0.0, 0.1)); // indexes are declared in order
    EXPECT_TRUE(m.SetVariable(0, "x", 0.0, 0.1));
    EXPECT_FALSE(m.SetVariable(1, "x", 0.0, 0.1)); // name already taken
    // An empty or reversed range is refused, and the refusal leaves index 1 undeclared, so the
    // fixed declaration below can still take it.
    EXPECT_FALSE(m.SetLimitedVariable(1, "y", 0.0, 0.1, 2.0, 2.0));
    EXPECT_FALSE(m.SetLimitedVariable(1, "y", 0.0, 0.1, 3.0, 2.0));
    EXPECT_TRUE(m.SetFixedVariable(1, "y", 4.0));
    EXPECT_EQ(m.NFree(), 1u);
    // Reusing a name is allowed when it belongs to the index being redefined; the number of
    // dimensions stays at 2.
    EXPECT_TRUE(m.SetVariable(1, "y", 4.0, 0.1)); // redefined: free again
    EXPECT_EQ(m.NFree(), 2u);
    EXPECT_EQ(m.NDim(), 2u);
    // Start values can be read through X() before any fit has run.
    EXPECT_EQ(m.X()[1], 4.0);
}

TEST(Minuit2MinimizerTest, MisconfiguredMinimizeThrows) {
    Minuit2Minimizer m;
    m.SetVariable(0, "x", 0.0, 0.1);
    // Thrown because no function has been set.
    EXPECT_THROW(m.Minimize(), std::logic_error);
    m.SetFunction(Functor(rosenbrock, 2));
    // Now a function is set, but it takes two parameters and only one variable is declared.
    EXPECT_THROW(m.Minimize(), std::logic_error);
}

TEST(Minuit2MinimizerTest, ClearAllowsStagedFits) {
    // First y held, then both free from the first result, as a staged fit does.
    Minuit2Minimizer m;
    m.SetTolerance(0.1);
    m.SetMaxFunctionCalls(30000);
    m.SetFunction(Functor(rosenbrock, 2));
    m.SetVariable(0, "x", -1.2, 1e-4);
    m.SetFixedVariable(1, "y", 0.25);
    ASSERT_TRUE(m.Minimize());
    // Copied out before Clear, because the second stage starts from this value.
    const double firstX = m.X()[0];
    const double firstMinimum = m.MinValue();
    // With y = 0.25 the valley floor x * x = y is met near x = -0.5, where the objective is about
    // 2.25.
    EXPECT_LT(firstX, 0.0); // the valley's left branch at y = 0.25

    m.Clear();
    EXPECT_EQ(m.NDim(), 0u);
    // The tolerance and the variables are set again after Clear but the function is not, so Clear
    // has to keep the function.
    m.SetTolerance(1e-4);
    m.SetVariable(0, "x", firstX, 1e-4);
    m.SetVariable(1, "y", 0.25, 1e-4);
    ASSERT_TRUE(m.Minimize());
    EXPECT_LT(m.MinValue(), firstMinimum);
    EXPECT_NEAR(m.X()[0], 1.0, 1e-3);
    // Twice the tolerance of x, because y follows x * x along the valley: x = 1.001 goes with y of
    // about 1.002.
    EXPECT_NEAR(m.X()[1], 1.0, 2e-3);
}

} // namespace
