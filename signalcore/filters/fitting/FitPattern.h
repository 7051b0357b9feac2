#pragma once

#include "platform/minimizer/IMultiGenFunction.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitterThreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// What every decay and frequency fitter shares: the Migrad set-up of a fit,
// the step of its free parameters, and the parallel sum of its objective.

// Initial step of every free parameter.
constexpr double s_fit_step = 1e-4;

// Silent Migrad with at most 3000 objective calls and 30000 iterations, the
// given tolerance, over a clone of `objective`.
void configureFit(Minuit2Minimizer& minimizer, const IMultiGenFunction& objective,
                  double tolerance);

// The terms of an objective are summed in blocks of this many, each block
// in index order from 0, and the block sums are added in block order from
// 0. The order depends on the count alone, never on the team, so that every
// team size gives the same bits; an objective of fewer terms is one block,
// summed in index order.
inline constexpr std::size_t s_sum_block_terms = 4096;

// Sum of term(i) for i in [first, last), in index order.
template <typename Term>
double sumInIndexOrder(std::size_t first, std::size_t last, const Term& term) {
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i)
        sum += term(i);
    return sum;
}

// Each thread of a team takes at least this many blocks. Every evaluation
// forks and joins the team, and waits for its slowest thread (on a busy
// machine, one that lost its core): a fit of fewer terms per thread runs
// faster on one thread.
inline constexpr std::size_t s_blocks_per_thread = 32;

// Calls work(block, first, last) for each block of s_sum_block_terms
// indexes [first, last) of [0, count), the blocks shared out on an OpenMP
// team of at most FitterThreads::teamSize() threads (static schedule),
// s_blocks_per_thread blocks per thread at least.
template <typename Work> void forEachBlock(std::size_t count, const Work& work) {
    const std::size_t blocks = (count + s_sum_block_terms - 1) / s_sum_block_terms;
    const int team = static_cast<int>(std::clamp<std::size_t>(
        blocks / s_blocks_per_thread, 1, static_cast<std::size_t>(FitterThreads::teamSize())));
    const auto n = static_cast<std::int64_t>(blocks);
#pragma omp parallel for schedule(static) num_threads(team) if (team > 1)
    for (std::int64_t b = 0; b < n; ++b) {
        const auto block = static_cast<std::size_t>(b);
        const std::size_t first = block * s_sum_block_terms;
        work(block, first, std::min(first + s_sum_block_terms, count));
    }
}

// Sum of term(i) for i in [0, count), in the block order above, the blocks
// summed by forEachBlock: the team changes no bit of the sum.
template <typename Term> double parallelSum(std::size_t count, const Term& term) {
    if (count <= s_sum_block_terms)
        return sumInIndexOrder(0, count, term);
    std::vector<double> blockSums((count + s_sum_block_terms - 1) / s_sum_block_terms, 0.0);
    forEachBlock(count, [&](std::size_t block, std::size_t first, std::size_t last) {
        blockSums[block] = sumInIndexOrder(first, last, term);
    });
    return std::accumulate(blockSums.begin(), blockSums.end(), 0.0);
}

// Sum over the points of residual(point)², on the fitters' team.
template <typename Point, typename Residual>
double sumOfSquaredResiduals(const std::vector<Point>& points, const Residual& residual) {
    return parallelSum(points.size(), [&](std::size_t i) {
        const double r = residual(points[i]);
        return r * r;
    });
}
