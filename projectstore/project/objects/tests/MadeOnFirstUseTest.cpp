// A value made on first use: once, by one of the threads that use it at
// once, the same value for all; a maker that throws makes nothing and is
// called again by the next use.

#include "projectstore/project/objects/MadeOnFirstUse.h"

#include <atomic>
#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MadeOnFirstUseTest, ThreadsUsingItAtOnceGetOneValueMadeOnce) {
    constexpr int s_threads = 8;
    std::atomic<int> made{0};
    const MadeOnFirstUse<std::vector<double>> samples([&made] {
        ++made;
        return std::vector<double>(10'000, 0.5);
    });
    std::vector<const std::vector<double>*> seen(s_threads, nullptr);
    {
        std::vector<std::jthread> users;
        for (int t = 0; t < s_threads; ++t)
            users.emplace_back([&, t] { seen[static_cast<std::size_t>(t)] = &samples.get(); });
    }
    EXPECT_EQ(made.load(), 1);
    for (const std::vector<double>* value : seen) {
        ASSERT_EQ(value, seen.front());
        EXPECT_EQ(*value, std::vector<double>(10'000, 0.5));
    }
}

TEST(MadeOnFirstUseTest, AMakerThatThrowsMakesNothingAndIsCalledAgain) {
    int calls = 0;
    const MadeOnFirstUse<std::vector<bool>> flags([&calls] {
        if (++calls < 3)
            throw std::runtime_error("the chunk does not inflate");
        return std::vector<bool>{true, false};
    });
    EXPECT_THROW(flags.get(), std::runtime_error);
    EXPECT_THROW(flags.get(), std::runtime_error);
    EXPECT_EQ(flags.get(), (std::vector<bool>{true, false}));
    EXPECT_EQ(flags.get(), (std::vector<bool>{true, false}));
    EXPECT_EQ(calls, 3);
}

TEST(MadeOnFirstUseTest, WithoutAMakerTheValueIsTheOneHeld) {
    MadeOnFirstUse<std::vector<double>> samples;
    samples.held() = {1.0, 2.0};
    EXPECT_EQ(samples.get(), (std::vector<double>{1.0, 2.0}));
}

} // namespace
