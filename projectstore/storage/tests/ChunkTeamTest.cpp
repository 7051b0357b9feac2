// The size of the team that runs chunk jobs: oneTBB's allowed parallelism
// less the cores that other threads claimed, at least one thread, at most
// one per job.

#include "projectstore/storage/ChunkTeam.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <mutex>
#include <oneapi/tbb/global_control.h>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Threads that each hold a CoreClaim until this goes.
class ClaimingThreads {
public:
    explicit ClaimingThreads(int count) : m_claimed(count) {
        for (int k = 0; k < count; ++k) {
            m_threads.emplace_back([this] {
                const CoreClaim claim;
                m_claimed.count_down();
                m_released.wait();
            });
        }
        m_claimed.wait();
    }
    ~ClaimingThreads() { m_released.count_down(); }
    ClaimingThreads(const ClaimingThreads&) = delete;
    ClaimingThreads& operator=(const ClaimingThreads&) = delete;

private:
    std::latch m_claimed;
    std::latch m_released{1};
    std::vector<std::jthread> m_threads;
};

// The number of threads that ran the `count` jobs.
std::size_t threadsOfTeam(std::uint64_t count) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    runChunkTeam(count, [&](std::uint64_t) {
        const std::lock_guard guard(mutex);
        threads.insert(std::this_thread::get_id());
    });
    return threads.size();
}

struct TeamCase {
    std::string name;
    std::size_t allowed;
    int claimedElsewhere;
    bool callerClaims;
    std::uint64_t jobs;
    std::size_t team;
};

class ChunkTeamSizeTest : public testing::TestWithParam<TeamCase> {};

TEST_P(ChunkTeamSizeTest, TakesTheCoresThatNoOtherThreadClaimed) {
    const TeamCase& c = GetParam();
    const oneapi::tbb::global_control parallelism(
        oneapi::tbb::global_control::max_allowed_parallelism, c.allowed);
    const ClaimingThreads others(c.claimedElsewhere);
    const std::unique_ptr<CoreClaim> own = c.callerClaims ? std::make_unique<CoreClaim>() : nullptr;
    EXPECT_EQ(threadsOfTeam(c.jobs), c.team);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ChunkTeamSizeTest,
    testing::Values(TeamCase{"NoClaim", 4, 0, false, 100, 4},
                    TeamCase{"OneClaimElsewhere", 4, 1, false, 100, 3},
                    TeamCase{"AllButOneClaimed", 4, 3, false, 100, 1},
                    TeamCase{"MoreClaimsThanCoresLeaveOneThread", 4, 6, false, 100, 1},
                    TeamCase{"TheCallersOwnClaimIsItsCoreForTheTeam", 4, 1, true, 100, 3},
                    TeamCase{"NoMoreThreadsThanJobs", 4, 0, false, 2, 2}),
    [](const testing::TestParamInfo<TeamCase>& info) { return info.param.name; });

// A claim made twice on one thread claims one core, and is given back when
// the outer one goes.
TEST(ChunkTeam, NestedClaimsOfAThreadClaimOneCore) {
    const oneapi::tbb::global_control parallelism(
        oneapi::tbb::global_control::max_allowed_parallelism, 4);
    std::latch claimed(1);
    std::latch released(1);
    std::jthread nested([&] {
        const CoreClaim outer;
        {
            const CoreClaim inner;
        }
        claimed.count_down();
        released.wait();
    });
    claimed.wait();
    EXPECT_EQ(threadsOfTeam(100), 3u);
    released.count_down();
    nested.join();
    EXPECT_EQ(threadsOfTeam(100), 4u);
}

// Every job runs, and the failure of the lowest index is thrown, on a team
// of any size.
class ChunkTeamFailureTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ChunkTeamFailureTest, ThrowsTheFailureOfTheLowestIndexOnceEveryJobRan) {
    const oneapi::tbb::global_control parallelism(
        oneapi::tbb::global_control::max_allowed_parallelism, GetParam());
    std::mutex mutex;
    std::set<std::uint64_t> ran;
    try {
        runChunkTeam(9, [&](std::uint64_t k) {
            {
                const std::lock_guard guard(mutex);
                ran.insert(k);
            }
            if (k == 5 || k == 7 || k == 2)
                throw std::runtime_error("job " + std::to_string(k));
        });
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "job 2");
    }
    EXPECT_EQ(ran.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(TeamSizes, ChunkTeamFailureTest, testing::Values(1, 2, 3, 9),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Threads" + std::to_string(info.param);
                         });

} // namespace
