#pragma once

#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/StartSynchronisation.h"

#include <cstdint>
#include <vector>

class FrontDetector;
class ProgressCallback;

// The synchronisation of one injection: the front search in a V/I pair, in
// the I wave alone or in a V channel alone, the clock offset between the
// recorders, and the stacks half period by half period. Each form fills
// the synchronisation's part of `fields` (stacks, start times, PPS state,
// coarse values, overloads, spectra when asked, injection type) and reads
// `fields.period`; the samples it searches are those of the channels
// given. A cancellation through `progress` returns at once and leaves the
// fields as they are.
namespace injectionsync {

using Fields = IV_SynchronizedInjection::Fields;

// One channel: what the search reads, and its overload flags.
struct Recording {
    startsync::SyncChannel channel;
    const std::vector<bool>& overloads;
};

// Fronts searched in both channels and paired by time, the clocks
// reconciled by the PPS marks; up to `maxHalfPeriodSkips` lost V fronts in
// a row are bridged. Throws std::domain_error "data contain less than a
// period", "v and i data does not overlap", "no V front found", "no I
// front found", "no front found" and "ambiguous PPS offset", and
// std::runtime_error "i data does not overlap v data" and "v data does not
// overlap i data".
void pairFronts(const Recording& v, const Recording& i, const FrontDetector& detector,
                unsigned char maxHalfPeriodSkips, bool computeFFT, ProgressCallback& progress,
                Fields& fields);

// Fronts searched in I only, each V front placed at the time of its I
// front. Throws std::domain_error "data contain less than a period", "v
// and i data does not overlap", "no I front found" and "no V front found".
void placeFrontsFromI(const Recording& v, const Recording& i, const FrontDetector& detector,
                      bool computeFFT, ProgressCallback& progress, Fields& fields);

// Fronts searched in a V channel alone. Throws std::domain_error "data
// contain less than a period" and "no V front found".
void findVFronts(const Recording& v, const FrontDetector& detector, bool computeFFT,
                 ProgressCallback& progress, Fields& fields);

} // namespace injectionsync
