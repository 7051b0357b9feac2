/*
 * Spreads indexed jobs over threads, sizing each team by the cores that other threads have not
 * claimed. CoreClaim feeds a process-wide count and a per-thread one, which freeCores combines
 * when runChunkTeam starts.
 */
#include "projectstore/storage/ChunkTeam.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <oneapi/tbb/global_control.h>
#include <thread>
#include <vector>

namespace {

// Relaxed order is enough, as the count only steers team sizes and publishes no other data.
std::atomic<std::uint64_t> s_claimed_cores{0};
thread_local std::uint64_t t_claims = 0;

// The allowed parallelism less the cores that other threads claimed.
std::uint64_t freeCores() {
    const std::uint64_t allowed = oneapi::tbb::global_control::active_value(
        oneapi::tbb::global_control::max_allowed_parallelism);
    // The caller's own claim is not held against it: with 8 allowed and 3 threads claiming, itself
    // included, 6 are free.
    const std::uint64_t claimedElsewhere =
        s_claimed_cores.load(std::memory_order_relaxed) - std::min<std::uint64_t>(t_claims, 1);
    return allowed > claimedElsewhere ? allowed - claimedElsewhere : 0;
}

} // namespace

CoreClaim::CoreClaim() {
    if (t_claims++ == 0)
        s_claimed_cores.fetch_add(1, std::memory_order_relaxed);
}

CoreClaim::~CoreClaim() {
    if (--t_claims == 0)
        s_claimed_cores.fetch_sub(1, std::memory_order_relaxed);
}

void runChunkTeam(std::uint64_t count, const std::function<void(std::uint64_t)>& job) {
    if (count == 0)
        return;
    const std::uint64_t team = std::clamp<std::uint64_t>(freeCores(), 1, count);
    std::vector<std::exception_ptr> failures(count);
    const auto share = [&](std::uint64_t t) {
        for (std::uint64_t k = t; k < count; k += team) {
            try {
                job(k);
            } catch (...) {
                // Each index has its own slot, so members record failures without a lock.
                failures[k] = std::current_exception();
            }
        }
    };
    if (team == 1) {
        share(0);
    } else {
        // The jthreads join at the end of this block, before the failures are read.
        std::vector<std::jthread> members;
        for (std::uint64_t t = 0; t < team; ++t)
            members.emplace_back(share, t);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
