/*
 * Keeps the process-wide team limit in one atomic, so threads may read it while another sets it.
 */
#include "signalcore/filters/fitting/FitterThreads.h"

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<int> s_team_size{FitterThreads::s_default_team_size};

} // namespace

void FitterThreads::setTeamSize(int threads) {
    if (threads < 1)
        throw std::invalid_argument("the fitter team size must be at least 1");
    // Relaxed order is enough: the number publishes no other data.
    s_team_size.store(threads, std::memory_order_relaxed);
}

int FitterThreads::teamSize() {
    return s_team_size.load(std::memory_order_relaxed);
}
