#pragma once

#include "platform/minimizer/IMultiGenFunction.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitterThreads.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <omp.h>
#include <vector>

// What every decay and frequency fitter shares: the Migrad set-up of a fit,
// the step of its free parameters, and the parallel sum of its objective.

// Initial step of every free parameter.
constexpr double s_fit_step = 1e-4;

// Silent Migrad with at most 3000 objective calls and 30000 iterations, the
// given tolerance, over a clone of `objective`.
void configureFit(Minuit2Minimizer& minimizer, const IMultiGenFunction& objective,
                  double tolerance);

// Below this many terms a team costs more than it saves: each call forks and
// joins it, and on a loaded machine its waiting threads can make a fit of a
// few dozen points a hundred times slower.
inline constexpr std::size_t s_parallel_sum_min_terms = 4096;

// Sum of term(i) for i in [0, count), evaluated on an OpenMP team of
// FitterThreads::teamSize() threads (static schedule), or on the calling
// thread alone, in index order, below s_parallel_sum_min_terms terms. The
// team size also becomes that of the calling thread's later parallel regions.
// Each thread sums its own share and the shares are added in thread order,
// so that the same team and count give the same bits on every call (a fit is
// reproducible).
template <typename Term> double parallelSum(std::size_t count, const Term& term) {
    const int team = FitterThreads::teamSize();
    omp_set_num_threads(team);
    if (count < s_parallel_sum_min_terms) {
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i)
            sum += term(i);
        return sum;
    }
    const auto n = static_cast<std::int64_t>(count);
    std::vector<double> shares(static_cast<std::size_t>(team), 0.0);
#pragma omp parallel
    {
        double share = 0.0;
#pragma omp for schedule(static)
        for (std::int64_t i = 0; i < n; ++i)
            share += term(static_cast<std::size_t>(i));
        shares[static_cast<std::size_t>(omp_get_thread_num())] = share;
    }
    return std::accumulate(shares.begin(), shares.end(), 0.0);
}

// Sum over the points of residual(point)², on the fitters' team.
template <typename Point, typename Residual>
double sumOfSquaredResiduals(const std::vector<Point>& points, const Residual& residual) {
    return parallelSum(points.size(), [&](std::size_t i) {
        const double r = residual(points[i]);
        return r * r;
    });
}
