#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"

#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/fitting/ColeColeGridFitter.h"
#include "signalcore/filters/fitting/ColeColeRelaxation.h"
#include "signalcore/model/Median.h"

#include <algorithm>
#include <cmath>

double ElectrodePolarizationFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                                   const HighPrecisionTime&,
                                                   const std::vector<std::uint64_t>&,
                                                   InjectionType) const {
    if (period < 2 || data.size() <= period) {
        return 0.0;
    }
    ColeColeGridFitter fitter(MeanFilter(period).execute(data));
    if (!fitter.Minimize()) {
        return 0.0;
    }

    // colecole(i, tau, c, M) + offset, the work for c done once.
    const ColeColeRelaxation relaxation(std::max(fitter.getC(), 0.0));
    double largest = 0.0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double polarisation =
            fitter.getM() * relaxation(static_cast<double>(i) / fitter.getTau()) +
            fitter.getOffset();
        data[i] -= polarisation;
        largest = std::max(largest, std::abs(polarisation));
    }
    const double level = median(data.cbegin(), data.cend());
    for (double& x : data) {
        x -= level;
    }
    return std::abs(level) + largest;
}
