/*
 * Each default construction allocates its own filters, which copies then share; a window with just
 * one end set counts as unset.
 */
#include "signalcore/processing/SyncOptions.h"

#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"

SyncOptions::SyncOptions()
    : frontDetector(std::make_shared<BTFrontDetector>()),
      smoothingFilter(std::make_shared<ChainSmoothingFilter>()) {}

bool hasWindow(const SyncOptions& options) {
    const HighPrecisionTime zero;
    return options.windowStart != zero && options.windowStop != zero;
}
