#pragma once

#include "signalcore/processing/driver/Processor.h"

// The correction of the start time of a V recording whose clock was off,
// after its first synchronisation with the I channel.
namespace Processor::correction {

// The whole-second PPS offset the starts agree on: the offset found by
// most starts; among equal counts, that of the start with the strongest
// coarse Vp of any channel of `v` wins, then the smallest offset. 0 when no
// start voted.
int votedPpsOffset(const SynchronizedStarts& starts, const VChannels& v);

// When every start was synchronised from the I wave alone, the V start time
// is moved by the clock error fitted on the V channels, and the move is
// kept (and told) only when it lets some start synchronise, or when some
// start is placed from the I wave and the PPS marks of both recorders,
// which disagreed before the move, agree once it is made; otherwise, with
// two starts or more, it is moved by the voted PPS offset (told before the
// move). The starts are synchronised again against the moved start time.
// Nothing is done when I and V share one status.
void correctStartTime(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                      const VChannels& v, const Options& options, OffsetCallback& offsets,
                      ProgressCallback& progress);

} // namespace Processor::correction
