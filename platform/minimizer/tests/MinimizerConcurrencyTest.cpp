/*
 * Runs the same 128 fits one after another and then on 16 threads, and demands identical results.
 * A difference would point to state shared between minimiser objects, since every fit builds its
 * own.
 */
#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

struct Outcome {
    bool ok = false;
    double x = 0.0;
    double y = 0.0;
    double errorX = 0.0;
    unsigned int calls = 0;

    // Compares the doubles exactly, so even a change in the last bit counts as a difference.
    bool operator==(const Outcome&) const = default;
};

// A limited Rosenbrock valley whose start depends on k.
Outcome minimize(int k) {
    // The unlimited minimum is at x = 1 + shift. For k above 100 it passes the upper limit of 2,
    // so the fits cover that situation too.
    const double shift = 0.01 * k;
    Minuit2Minimizer m;
    m.SetTolerance(0.001);
    m.SetMaxFunctionCalls(3000);
    m.SetFunction(Functor(
        [shift](const double* p) {
            const double a = 1.0 + shift - p[0];
            const double b = p[1] - p[0] * p[0];
            return a * a + 100.0 * b * b;
        },
        2));
    m.SetLimitedVariable(0, "x", -1.2 + shift, 1e-4, -2.0, 2.0);
    m.SetLowerLimitedVariable(1, "y", 1.0, 1e-4, -1.0);
    const bool ok = m.Minimize();
    return {ok, m.X()[0], m.X()[1], m.Errors()[0], m.NCalls()};
}

TEST(MinimizerConcurrencyTest, ParallelMinimisationsMatchSerialOnes) {
    constexpr int s_threads = 16;
    constexpr int s_per_thread = 8;
    std::vector<Outcome> serial(s_threads * s_per_thread);
    for (int k = 0; k < s_threads * s_per_thread; ++k)
        serial[k] = minimize(k);

    std::vector<Outcome> parallel(serial.size());
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        // t is copied because the loop changes it. The vector already has its full size, and the
        // threads write to separate elements, so no lock is needed.
        threads.emplace_back([t, &parallel] {
            for (int j = 0; j < s_per_thread; ++j)
                parallel[t * s_per_thread + j] = minimize(t * s_per_thread + j);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t k = 0; k < serial.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(serial[k].ok);
        EXPECT_EQ(parallel[k], serial[k]);
    }
}

} // namespace
