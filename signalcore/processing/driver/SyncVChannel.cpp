#include "commonkit/ProgressCallback.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/SyncWindow.h"

#include <exception>

namespace Processor {

namespace {

using InjectionPointer = std::shared_ptr<IV_SynchronizedInjection>;
using syncwindow::SampleRange;

// The V and I samples still to be covered.
struct Ranges {
    SampleRange v;
    SampleRange i;

    bool left() const { return v.first < v.end && i.first < i.end; }
};

Ranges rangesOf(const Options& options, const IV_Channel& v, const IV_Channel& i) {
    return {syncwindow::sampleRangeOf(options, *v.getBareDeviceStatus()),
            syncwindow::sampleRangeOf(options, *i.getBareDeviceStatus())};
}

InjectionPointer synchronise(const std::shared_ptr<IV_Channel>& i,
                             const std::shared_ptr<IV_Channel>& v, const Ranges& ranges,
                             const SyncOptions& sync, bool useIWave, ProgressCallback& progress) {
    return std::make_shared<IV_SynchronizedInjection>(
        v, ranges.v.first, ranges.v.end, i, ranges.i.first, ranges.i.end, *sync.frontDetector,
        sync.injectionData.get(), *sync.smoothingFilter, useIWave, false, progress);
}

// Moves the first samples past the end of `injection`; false when that is
// no move at all (the injection would be found again).
bool continueAfter(const IV_SynchronizedInjection& injection, Ranges& ranges) {
    const SampleRange v{injection.getVStopSample(), ranges.v.end};
    const SampleRange i{injection.getIStopSample(), ranges.i.end};
    const bool moved = v.first > ranges.v.first || i.first > ranges.i.first;
    ranges = {v, i};
    return moved;
}

bool startsBefore(const IV_SynchronizedInjection& injection, const Ranges& ranges) {
    return injection.getVStartSample() < ranges.v.first ||
           injection.getIStartSample() < ranges.i.first;
}

// The twin of the resynchronisation of whole starts, on sample indices.
void resynchronise(SynchronizedInjections& injections, const std::shared_ptr<IV_Channel>& i,
                   const std::shared_ptr<IV_Channel>& v, const Options& options,
                   ProgressCallback& progress) {
    // Starts again from the full ranges, because the first pass used up its own copy.
    Ranges ranges = rangesOf(options, *v, *i);
    for (auto it = injections.begin(); it != injections.end();) {
        if (startsBefore(**it, ranges)) {
            it = injections.erase(it);
            continue;
        }
        // An injection without offset stays as built but still advances the ranges below, so a
        // later rebuild searches behind it.
        if ((*it)->ppsOffset() != 0) {
            try {
                *it = synchronise(i, v, ranges, options.sync, true, progress);
            } catch (const std::exception&) {
                // Drops this injection and those after it; the ones already passed stay in the
                // list.
                injections.erase(it, injections.end());
                return;
            }
        }
        continueAfter(**it, ranges);
        ++it;
    }
}

} // namespace

void syncVChannel(SynchronizedInjections& injections, std::shared_ptr<IV_Channel> i,
                  std::shared_ptr<IV_Channel> v, const Options& options, bool resync,
                  ProgressCallback& progress) {
    injections.clear();
    Ranges ranges = rangesOf(options, *v, *i);
    do {
        try {
            injections.push_back(
                synchronise(i, v, ranges, options.sync, options.sync.useIWave, progress));
        } catch (const std::exception&) {
            // Leaves the loop before its condition, which calls `back()` and needs a non-empty
            // list.
            break;
        }
    } while (continueAfter(*injections.back(), ranges) && options.syncAllSequences &&
             ranges.left());
    if (resync)
        resynchronise(injections, i, v, options, progress);
}

void syncVChannel(SynchronizedInjections& injections, std::shared_ptr<IV_Channel> v,
                  const Options& options, ProgressCallback& progress) {
    injections.clear();
    SampleRange range = syncwindow::sampleRangeOf(options, *v->getBareDeviceStatus());
    const SyncOptions& sync = options.sync;
    do {
        // Built without spectra; this constructor has no place for useIWave.
        try {
            injections.push_back(std::make_shared<IV_SynchronizedInjection>(
                v, range.first, range.end, *sync.frontDetector, sync.injectionData.get(),
                *sync.smoothingFilter, false, progress));
        } catch (const std::exception&) {
            break;
        }
        const std::uint64_t next = injections.back()->getVStopSample();
        // The injection just added stays in the list; only the search stops, as the same range
        // would be searched again.
        if (next <= range.first)
            break;
        range.first = next;
    } while (options.syncAllSequences && range.first < range.end);
}

} // namespace Processor
