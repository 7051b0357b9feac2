#include "platform/fft/FftwPlanCache.h"

#include <cstddef>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

FftwPlan::~FftwPlan() {
    fftw_destroy_plan(m_plan);
}

namespace {

// Unused plans are kept for reuse until the cache holds this many entries.
constexpr std::size_t s_max_cached_plans = 64;

using PlanKey = std::pair<FftDirection, std::uint64_t>;

struct PlanCache {
    std::mutex plannerMutex;
    std::map<PlanKey, std::shared_ptr<const FftwPlan>> plans;
};

PlanCache& planCache() {
    static PlanCache cache;
    return cache;
}

// Untouched memory that FFTW may look at but never writes: freed with
// fftw_free.
struct FftwFree {
    void operator()(void* block) const { fftw_free(block); }
};
using FftwBlock = std::unique_ptr<void, FftwFree>;

// Called with the planner lock held. The arrays only tell FFTW the problem
// (out of place; FFTW_ESTIMATE does not touch them); they are sized for the
// transform so that FFTW never sees a pointer to too small a block, and left
// uninitialised so that the pages of a long transform are never made
// resident.
fftw_plan makePlan(FftDirection direction, std::uint64_t length) {
    const fftw_iodim64 dimension{static_cast<std::ptrdiff_t>(length), 1, 1};
    const unsigned flags = FFTW_ESTIMATE | FFTW_UNALIGNED;
    const FftwBlock real(fftw_malloc(length * sizeof(double)));
    const FftwBlock spectrum(fftw_malloc((length / 2 + 1) * sizeof(fftw_complex)));
    if (!real || !spectrum)
        throw std::bad_alloc();
    auto* realData = static_cast<double*>(real.get());
    auto* complexData = static_cast<fftw_complex*>(spectrum.get());
    if (direction == FftDirection::RealToComplex)
        return fftw_plan_guru64_dft_r2c(1, &dimension, 0, nullptr, realData, complexData, flags);
    return fftw_plan_guru64_dft_c2r(1, &dimension, 0, nullptr, complexData, realData, flags);
}

// A plan whose only owner is the cache can be destroyed: descriptors get
// their copies from the cache under the lock, so none can appear meanwhile.
void dropUnusedPlans(PlanCache& cache) {
    for (auto it = cache.plans.begin(); it != cache.plans.end();) {
        if (it->second.use_count() == 1)
            it = cache.plans.erase(it);
        else
            ++it;
    }
}

} // namespace

void checkFftwLength(std::uint64_t length) {
    if (length == 0)
        throw std::invalid_argument("FFT length must be at least 1");
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        throw std::length_error("FFT length " + std::to_string(length) + " is too large");
}

std::shared_ptr<const FftwPlan> sharedFftwPlan(FftDirection direction, std::uint64_t length) {
    checkFftwLength(length);
    PlanCache& cache = planCache();
    std::lock_guard lock(cache.plannerMutex);
    const PlanKey key{direction, length};
    if (auto found = cache.plans.find(key); found != cache.plans.end())
        return found->second;

    if (cache.plans.size() >= s_max_cached_plans)
        dropUnusedPlans(cache);
    fftw_plan plan = makePlan(direction, length);
    if (plan == nullptr)
        throw std::runtime_error("FFTW could not plan a transform of length " +
                                 std::to_string(length));
    auto shared = std::make_shared<const FftwPlan>(plan);
    cache.plans.emplace(key, shared);
    return shared;
}
