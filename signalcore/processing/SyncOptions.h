#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/model/InjectionData.h"

#include <memory>

// How an I channel and its V channels are synchronised. A plain record: the
// filters are held through shared pointers, so copies share the same filter
// objects, and a moved-from record keeps its plain fields but no pointer.
struct SyncOptions {
    // A new BTFrontDetector and a new, empty ChainSmoothingFilter.
    SyncOptions();

    std::shared_ptr<FrontDetector> frontDetector;
    // Applied to the samples before the fronts are searched.
    std::shared_ptr<SmoothingFilter> smoothingFilter;
    // Place the V fronts from the I fronts and the V recorder's PPS marks
    // instead of searching them in the V data.
    bool useIWave = false;
    // Empty: the injection is taken from the I channel.
    std::shared_ptr<InjectionData> injectionData;
    // An absolute time window that limits the synchronisation; it is set
    // only when both ends differ from zero (see hasWindow).
    HighPrecisionTime windowStart;
    HighPrecisionTime windowStop;
    // Narrow the I and V sample windows by half a period at each end.
    bool trimHalfPeriod = false;
};

// Whether the window of `options` is set: both of its ends differ from zero.
bool hasWindow(const SyncOptions& options);
