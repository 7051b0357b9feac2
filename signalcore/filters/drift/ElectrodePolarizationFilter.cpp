/*
 * Fits a relaxation curve to the moving mean of the record, subtracts the curve from each sample,
 * then removes the median of what is left.
 */
#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"

#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/fitting/ColeColeGridFitter.h"
#include "signalcore/filters/fitting/ColeColeRelaxation.h"
#include "signalcore/filters/fitting/FitPattern.h"
#include "signalcore/model/Median.h"

#include <algorithm>
#include <cmath>
#include <vector>

double ElectrodePolarizationFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                                   const HighPrecisionTime&,
                                                   const std::vector<std::uint64_t>&,
                                                   InjectionType) const {
    if (period < 2 || data.size() <= period) {
        return 0.0;
    }
    // A mean over a whole period cancels a signal that repeats with mean zero, leaving the slow
    // curve to fit. The length test above keeps this mean from coming out empty.
    ColeColeGridFitter fitter(MeanFilter(period).execute(data));
    if (!fitter.Minimize()) {
        return 0.0;
    }

    // colecole(i, tau, c, M) + offset, the work for c done once, on the
    // fitters' team: each sample on its own, the largest of the blocks'
    // largest values exact whatever the team.
    const ColeColeRelaxation relaxation(std::max(fitter.getC(), 0.0));
    // Rounded up so that a partial last block has its own slot: 2500 samples in blocks of 1000
    // would need 3. Blocks write to separate slots, so they need no lock.
    std::vector<double> blockLargest((data.size() + s_sum_block_terms - 1) / s_sum_block_terms,
                                     0.0);
    forEachBlock(data.size(), [&](std::size_t block, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const double polarisation =
                fitter.getM() * relaxation(static_cast<double>(i) / fitter.getTau()) +
                fitter.getOffset();
            data[i] -= polarisation;
            blockLargest[block] = std::max(blockLargest[block], std::abs(polarisation));
        }
    });
    const double largest = *std::max_element(blockLargest.begin(), blockLargest.end());
    const double level = median(data.cbegin(), data.cend());
    for (double& x : data) {
        x -= level;
    }
    // An upper bound on the change to one sample, not the exact maximum: the curve and the median
    // may have opposite signs.
    return std::abs(level) + largest;
}
