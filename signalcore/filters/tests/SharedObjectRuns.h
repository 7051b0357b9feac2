#pragma once

// Runs one operation of a shared filter object on many threads at once and
// compares what each thread got with what a lone run gives, bit for bit.

#include "signalcore/filters/fitting/FitterThreads.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace sharedruns {

constexpr int s_threads = 8;

// What one run left behind: the rewritten samples, the value it returned,
// and the message of the exception it threw (empty when none).
struct Outcome {
    std::vector<double> samples;
    double value = 0.0;
    std::string error;
};

inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool sameBits(const Outcome& a, const Outcome& b) {
    if (a.error != b.error || !sameBits(a.value, b.value) || a.samples.size() != b.samples.size())
        return false;
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        if (!sameBits(a.samples[i], b.samples[i]))
            return false;
    }
    return true;
}

// The outcome of run(samples) on a copy of the input, an exception included.
inline Outcome outcomeOf(const std::function<double(std::vector<double>&)>& run,
                         const std::vector<double>& input) {
    Outcome outcome;
    outcome.samples = input;
    try {
        outcome.value = run(outcome.samples);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// Runs `run` alone, then on s_threads threads released together, and
// expects every thread's outcome to be the lone one's.
inline void expectSameOnEveryThread(const std::function<double(std::vector<double>&)>& run,
                                    const std::vector<double>& input, const std::string& what) {
    const Outcome lone = outcomeOf(run, input);
    std::vector<Outcome> outcomes(s_threads);
    std::latch start(s_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            outcomes[t] = outcomeOf(run, input);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < s_threads; ++t) {
        EXPECT_TRUE(sameBits(outcomes[t], lone))
            << what << ": thread " << t << " differs from the lone run (error '"
            << outcomes[t].error << "' against '" << lone.error << "')";
    }
}

// The pipeline runs many records at once and gives each fit a team of one
// thread; the tests do the same.
class SingleThreadFits : public ::testing::Test {
protected:
    void SetUp() override { FitterThreads::setTeamSize(1); }
    void TearDown() override { FitterThreads::setTeamSize(m_team); }

private:
    int m_team = FitterThreads::teamSize();
};

} // namespace sharedruns
