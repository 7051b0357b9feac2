#include "viewer/panes/core/chartdata/SpectrumPoints.h"

CurvePoints spectrumPoints(std::span<const std::complex<double>> bins, std::uint64_t sampleCount,
                           double samplePeriod) {
    CurvePoints points;
    if (bins.size() < 2) {
        return points;
    }
    // The duration of the samples; for an odd count the last bin is not at
    // the Nyquist frequency, so it cannot be had from the bin count alone.
    const double duration = static_cast<double>(sampleCount) * samplePeriod;
    const double binCount = static_cast<double>(bins.size());
    points.x.reserve(bins.size() - 1);
    points.y.reserve(bins.size() - 1);
    for (std::size_t bin = 1; bin < bins.size(); ++bin) {
        points.x.push_back(static_cast<double>(bin) / duration);
        points.y.push_back(std::abs(bins[bin]) / binCount);
    }
    return points;
}
