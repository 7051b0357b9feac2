#pragma once

#include <cstdint>
#include <fftw3.h>
#include <memory>

// One FFTW plan of a 1-D double transform, out of place, planned with
// FFTW_ESTIMATE | FFTW_UNALIGNED so that it runs on any arrays through the
// new-array execute functions. Executing a plan is thread-safe; creating and
// destroying one is not, so only the cache below does either.
class FftwPlan {
public:
    explicit FftwPlan(fftw_plan plan) : m_plan(plan) {}
    FftwPlan(const FftwPlan&) = delete;
    FftwPlan& operator=(const FftwPlan&) = delete;
    ~FftwPlan();

    fftw_plan get() const { return m_plan; }

private:
    fftw_plan m_plan;
};

// Throws std::invalid_argument for length 0 and std::length_error for a
// length FFTW cannot address.
void checkFftwLength(std::uint64_t length);

enum class FftDirection { RealToComplex, ComplexToReal };

// Process-wide cache of plans, one per direction and length, shared by every
// descriptor of that length. The planner runs under the cache's lock; plans
// that no descriptor uses any more are dropped once the cache grows large.
// Throws std::length_error for a length FFTW cannot address and
// std::runtime_error when FFTW cannot make a plan.
std::shared_ptr<const FftwPlan> sharedFftwPlan(FftDirection direction, std::uint64_t length);
