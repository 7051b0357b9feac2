#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <utility>
#include <vector>

class FrontDetector;
class ProgressCallback;

// The search of the injection fronts of one start: in an I channel and a V
// channel together, in one channel alone, or in the I channel with the V
// fronts placed by absolute time. Each function keeps nothing; every search
// loop either moves forward through the samples or ends.
namespace startsync {

// One channel as the search sees it: its samples and PPS marks (one flag
// per sample), the sample range [first, end) searched, the absolute time
// of sample 0, the sample time and the injection period in samples.
struct SyncChannel {
    const std::vector<double>& data;
    const std::vector<bool>& pps;
    std::uint64_t first;
    std::uint64_t end;
    HighPrecisionTime startTime;
    HighPrecisionTime sampleTime;
    std::uint64_t period;
};

// Sample indices of paired fronts: first the I fronts, then the V fronts;
// entry k of one belongs to the same injection front as entry k of the other.
using FrontPairs = std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>>;

// Finds and pairs the fronts of the V and I channels, reconciling the two
// recorders' clocks: the sub-second dephasing of their PPS marks and the
// whole-second offset (written to `ppsOffset`, positive when the V front is
// later). Up to `candidates` lost V fronts in a row are bridged. Empty
// outputs when no run of more than three pairs is found. Throws
// std::domain_error "data contain less than a period", "v and i data does
// not overlap" and "ambiguous PPS offset".
FrontPairs pairFronts(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                      unsigned char candidates, int& ppsOffset, ProgressCallback& progress);

// How the pairing reconciled the clocks: whether both recorders marked
// their PPS at the fronts paired, and then the correction of the V clock,
// the V front time less the time of its I front (the PPS dephasing and the
// whole-second offset together).
struct PairingClock {
    bool pps = false;
    HighPrecisionTime correction;
};

// The same, telling how the clocks were reconciled. With `forced`, a pair
// whose recorders both marked their PPS takes that V clock correction in
// place of the one its marks and fronts suggest (the whole seconds that
// another test decided); the PPS offset is then its whole seconds.
FrontPairs pairFronts(const SyncChannel& v, const SyncChannel& i, const FrontDetector& detector,
                      unsigned char candidates, int& ppsOffset, ProgressCallback& progress,
                      const HighPrecisionTime* forced, PairingClock* clock);

// The fronts of one channel alone (its PPS marks are not used): empty when
// no run of more than three consecutive fronts is found.
std::vector<std::uint64_t> findFronts(const SyncChannel& channel, const FrontDetector& detector,
                                      ProgressCallback& progress);

// The I fronts, each with the V index of its absolute time (the V samples
// are not read). `ppsOffset` is set to 0. Empty outputs when no run of more
// than three fronts is found, when a range is shorter than its period or
// when the ranges do not overlap in time.
FrontPairs placeFrontsFromI(const SyncChannel& v, const SyncChannel& i,
                            const FrontDetector& detector, int& ppsOffset,
                            ProgressCallback& progress);

// The same, the V fronts placed where the V clock, corrected by the PPS
// dephasing at the first front (or by `forced` when given), reads the
// times of the I fronts; `clock` tells the correction used.
FrontPairs placeFrontsFromI(const SyncChannel& v, const SyncChannel& i,
                            const FrontDetector& detector, int& ppsOffset,
                            ProgressCallback& progress, const HighPrecisionTime* forced,
                            PairingClock* clock);

} // namespace startsync
