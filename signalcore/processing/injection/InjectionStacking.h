#pragma once

#include "signalcore/processing/StartFrontSearch.h"
#include "signalcore/processing/injection/InjectionSync.h"

#include <cstdint>
#include <functional>

// What the front searches of an injection share: the preparation of the
// two ranges, the PPS marks at a pair of fronts and the half-period walk.
namespace injectionsync {

// The detection thresholds, as parts of the spread of each signal.
inline constexpr double s_i_threshold = 0.005;
inline constexpr double s_v_threshold = 0.001;

// Resets the progress, refuses ranges shorter than a period
// (std::domain_error "data contain less than a period") and ranges apart
// in time ("v and i data does not overlap"), then brings the ranges to
// within half a period of each other.
void prepareRanges(startsync::SearchSide& v, startsync::SearchSide& i, ProgressCallback& progress);

// The PPS marks within one period after a V front and its I front: lost
// when either side has none; otherwise the dephasing of the first V mark
// against the first I mark from its time on, zero when it agrees with
// zero within `tolerance` and written to the debug stream when it does not.
struct PpsState {
    bool lost = true;
    HighPrecisionTime dephasing;
};
PpsState ppsAt(const startsync::SearchSide& v, std::uint64_t vFront, const startsync::SearchSide& i,
               std::uint64_t iFront, const HighPrecisionTime& tolerance);

// An injection type still undecided is decided from the quarters of the
// period that opens at `front` of `side`.
void decideInjectionType(const startsync::SearchSide& side, std::uint64_t front,
                         const FrontDetector& detector, ProgressCallback& progress, Fields& fields);

// Moves a V front and its I front on to the next half period; false when
// the walk ends there. The V-alone walk ignores the I front.
using NextFronts = std::function<bool(std::uint64_t& vFront, std::uint64_t& iFront)>;

// The stacks from (vFront, iFront) on: every front the walk passes, and the
// end of the last half period, in the stack samples of `fields` (the I ones
// only `withI`), the half periods counted in nStack. A cancellation ends
// the walk as its end would.
void walkHalfPeriods(std::uint64_t vFront, std::uint64_t iFront, bool withI, const NextFronts& next,
                     ProgressCallback& progress, Fields& fields);

// Whether the walk gathered enough half periods to be kept.
inline bool enoughStacks(const Fields& fields) {
    return fields.nStack > 2;
}

// The overloads and the coarse amplitude of each channel over the first
// half period of its stacks, and the spectra between the first and the last
// stack sample when asked; `i` null for a V channel alone.
void finishStacks(const Recording& v, const Recording* i, bool computeFFT, Fields& fields);

} // namespace injectionsync
