#include "projectstore/storage/ChunkTeam.h"

#include <algorithm>
#include <exception>
#include <oneapi/tbb/global_control.h>
#include <thread>
#include <vector>

void runChunkTeam(std::uint64_t count, const std::function<void(std::uint64_t)>& job) {
    if (count == 0)
        return;
    const std::uint64_t team =
        std::clamp<std::uint64_t>(oneapi::tbb::global_control::active_value(
                                      oneapi::tbb::global_control::max_allowed_parallelism),
                                  1, count);
    const auto share = [&](std::uint64_t t) {
        for (std::uint64_t k = t; k < count; k += team)
            job(k);
    };
    if (team == 1) {
        share(0);
        return;
    }
    std::vector<std::exception_ptr> failures(team);
    {
        std::vector<std::jthread> members;
        for (std::uint64_t t = 0; t < team; ++t) {
            members.emplace_back([&, t] {
                try {
                    share(t);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
