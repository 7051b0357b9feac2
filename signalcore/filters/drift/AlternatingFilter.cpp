/*
 * Chooses the stretch of data to work on from the fronts and hands it to the shared drift
 * routines: mean removal when it is short, the order-2 combination otherwise. Sample time and
 * injection type play no part in the result.
 */
#include "signalcore/filters/drift/AlternatingFilter.h"

#include "signalcore/filters/drift/ExtractionWindow.h"
#include "signalcore/filters/drift/PolynomialDrift.h"

double AlternatingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                         const HighPrecisionTime& sampleTime,
                                         const std::vector<std::uint64_t>& fronts,
                                         InjectionType type) const {
    return executeInPlace(data, period, sampleTime, fronts, type, false);
}

double AlternatingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                         const HighPrecisionTime&,
                                         const std::vector<std::uint64_t>& fronts, InjectionType,
                                         bool widen) const {
    if (period < 2) {
        return 0.0;
    }
    ExtractionWindow window = extractionWindow(data.size(), period, fronts);
    // Done before the length test, so a window under one period may grow enough to be filtered.
    if (widen) {
        window = widened(window, period, data.size());
    }
    // The combination reads 2h samples ahead, which does not fit in a shorter window.
    if (window.length() < period) {
        return subtractWindowMean(data, window);
    }
    // The order-2 combination filtered up to one whole period (not 2h
    // samples) before the window's end.
    return filterWithCopiedTail(data, window, period, 2, period, DriftDirection::Forward);
}
