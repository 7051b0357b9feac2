#pragma once

#include <cstdint>
#include <functional>

// Runs `job` for every index of 0 .. count - 1 on a team of threads as
// large as oneTBB's allowed parallelism, at most one per index: member t
// takes every team-th index from t on. The jobs must depend on their index
// alone, so that the team's size changes nothing in what they make. The
// first failure, in member order, is rethrown once every member is done.
void runChunkTeam(std::uint64_t count, const std::function<void(std::uint64_t)>& job);
