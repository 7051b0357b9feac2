#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"

#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/model/Median.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <cmath>

double ElectrodePolarizationFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                                   const HighPrecisionTime&,
                                                   const std::vector<std::uint64_t>&,
                                                   InjectionType) const {
    if (period < 2 || data.size() <= period) {
        return 0.0;
    }
    const std::vector<double> smoothed = MeanFilter(period).execute(data);
    ColeColeFitter fitter;
    fitter.setFixedOffset(false);
    fitter.reserve_points(smoothed.size());
    for (std::size_t k = 0; k < smoothed.size(); ++k) {
        fitter.add_point(static_cast<double>(k), smoothed[k]);
    }
    if (!fitter.Minimize()) {
        return 0.0;
    }

    double largest = 0.0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double polarisation =
            colecole(static_cast<double>(i), fitter.getTau(), fitter.getC(), fitter.getM()) +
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
