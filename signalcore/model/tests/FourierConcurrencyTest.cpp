// Forward transforms on many threads at once give, bit for bit, what each
// gives alone: lengths that share a plan and lengths that need their own.

#include "signalcore/model/SignalTools.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <vector>

namespace {

// The ramp 0, 0.25, ... 1.5 repeats every 7 samples and adds further frequencies to the sine.
std::vector<double> samplesOf(std::size_t length, double frequency) {
    std::vector<double> x(length);
    for (std::size_t n = 0; n < length; ++n)
        x[n] = std::sin(frequency * static_cast<double>(n)) + 0.25 * static_cast<double>(n % 7);
    return x;
}

TEST(FourierConcurrency, TransformsSideBySideAsAlone) {
    constexpr int s_threads = 8;
    constexpr int s_rounds = 20;
    std::vector<std::vector<double>> inputs;
    // Even threads share length 4096; odd ones get 1037, 1111, 1185 and 1259.
    for (int t = 0; t < s_threads; ++t)
        inputs.push_back(samplesOf(t % 2 == 0 ? 4096 : 1000 + 37 * t, 0.01 * (t + 1)));
    std::vector<std::vector<std::complex<double>>> alone;
    for (const auto& x : inputs)
        alone.push_back(compute_fft(x.begin(), x.end()));

    // Each thread writes only its own int, so no lock is needed; the packed bits of a vector<bool>
    // would race.
    std::vector<int> mismatches(s_threads, 0);
    std::latch start(s_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t)
        threads.emplace_back([&, t] {
            // Holds the threads back until all have arrived. The latch count must equal the number
            // of threads, or they would wait forever.
            start.arrive_and_wait();
            for (int round = 0; round < s_rounds; ++round) {
                const auto& x = inputs[static_cast<std::size_t>(t)];
                // Compares exactly, without a tolerance, against the result computed before any
                // thread started.
                if (compute_fft(x.begin(), x.end()) != alone[static_cast<std::size_t>(t)])
                    ++mismatches[static_cast<std::size_t>(t)];
            }
        });
    // The counts may be read only after the joins.
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < s_threads; ++t)
        EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

} // namespace
