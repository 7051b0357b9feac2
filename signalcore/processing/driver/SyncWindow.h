#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <cstdint>

class BareDeviceStatus;

// The time window over which the driver synchronises a V start, and the
// sample ranges that window gives on each recording.
namespace Processor::syncwindow {

// Whether the window of `sync` narrows the synchronisation: it is set and
// not ignored.
bool windowApplies(const Options& options);

// A copy of the synchronisation settings whose window is the time both
// statuses cover, narrowed to the window of `sync` when that is applied.
SyncOptions overlapOf(const Options& options, const BareDeviceStatus& v, const BareDeviceStatus& i);
// The same for a V status alone: the time it covers.
SyncOptions spanOf(const Options& options, const BareDeviceStatus& v);

// Samples [first, end) of one recording.
struct SampleRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
    bool empty() const { return first >= end; }
};

// All samples of the status, narrowed to the window of `sync` when that is
// applied.
SampleRange sampleRangeOf(const Options& options, const BareDeviceStatus& status);

} // namespace Processor::syncwindow
