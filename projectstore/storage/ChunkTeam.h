#pragma once

#include <cstdint>
#include <functional>

// Runs `job` for every index of 0 .. count - 1 on a team of threads as
// large as oneTBB's allowed parallelism less the cores that other threads
// claimed (CoreClaim), at least one, at most one per index: member t takes
// every team-th index from t on. The jobs must depend on their index alone,
// so that the team's size changes nothing in what they make. Every job runs;
// the failure of the lowest index is then rethrown, whatever the team.
void runChunkTeam(std::uint64_t count, const std::function<void(std::uint64_t)>& job);

// Claims a core for the calling thread's own work for as long as it lives,
// on the thread that made it: a team that runChunkTeam starts meanwhile on
// another thread leaves that core to it. The processing pipeline's stages
// claim theirs, so that a start decoded, or results deflated, while the
// other workers process their own starts add no threads to their cores.
class CoreClaim {
public:
    CoreClaim();
    ~CoreClaim();
    CoreClaim(const CoreClaim&) = delete;
    CoreClaim& operator=(const CoreClaim&) = delete;
};
