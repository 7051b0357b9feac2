#pragma once

#include "signalcore/processing/StartSynchronisation.h"

#include <cstdint>
#include <vector>

// The whole seconds of a V clock correction that the PPS marks cannot tell.
// The marks give the fraction of a second by which the V clock is off; the
// fronts give the rest only up to the half periods of the injection, so
// that a V clock a whole second off on a 2 s period pairs its fronts with
// the I fronts of the opposite phase and every result changes its sign.
// The envelope of the injection tells them apart: where a sequence starts
// and ends, the V signal follows the I signal only on the right seconds.
namespace startsync {

struct SecondsVote {
    // Whole seconds to add to the correction tried.
    int seconds = 0;
    // False when no candidate follows the I signal clearly better than the
    // others (an injection without visible start or end, or a V signal too
    // noisy): the whole seconds are undecided.
    bool decided = true;
};

// The largest whole-second change of a correction tried.
inline constexpr int s_max_vote_seconds = 4;

// The whole-second changes of a correction whose fronts pair as well as
// its own: the multiples of half the period that are whole seconds, up to
// s_max_vote_seconds.
std::vector<int> secondCandidates(const HighPrecisionTime& period);

// Of the correction `correction` (the V clock reads the time of an I sample
// plus it) and the same plus each candidate in seconds, the one whose I
// signal, mapped onto the V samples around the first and the last V stack
// boundary (a period on either side, within the V range), correlates best
// in magnitude with the V signal. Decided when that magnitude exceeds every
// other one's by a clear margin.
SecondsVote voteWholeSeconds(const SyncChannel& v, const SyncChannel& i,
                             const HighPrecisionTime& correction,
                             const std::vector<std::uint64_t>& vStacks,
                             const std::vector<int>& candidates);

} // namespace startsync
