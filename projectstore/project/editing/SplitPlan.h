#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <map>
#include <vector>

// One new start cut out of a stored one: the position of its first sample
// in the stored start, its sample count, and its start time (that of its
// first sample).
struct SplitPiece {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    HighPrecisionTime start;
};

// The pieces that `cuts` makes of a start of nSample samples, the first at
// `start` and one every `sampleTime`. Each instant begins a piece, kept when
// its value is true, that ends where the next instant's piece begins, or at
// the end of the start for the last one. An instant belongs to the first
// sample at or after it, so that the pieces never share nor skip a sample;
// the samples before the first instant belong to no piece. Throws
// std::invalid_argument for no instant or a sample time that is not
// positive, std::out_of_range "cannot split past the end of the file" for an
// instant after the end of the start, and "cannot split before the start of
// the file" for a kept instant before its start.
std::vector<SplitPiece> planSplit(const HighPrecisionTime& start,
                                  const HighPrecisionTime& sampleTime, std::uint64_t nSample,
                                  const std::map<HighPrecisionTime, bool>& cuts);
