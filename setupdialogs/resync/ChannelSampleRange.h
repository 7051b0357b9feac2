#pragma once

#include "setupdialogs/resync/SampleRange.h"

class IV_Channel;
class InjectionData;

namespace om_utils {

// The sample range of `channel` for the window, its times taken
// `referenceSeconds` after the epoch. Half an injection period is the
// period of `injection` or, when it is null, the period detected from the
// channel's spectrum, in samples of the channel.
SampleRange channelSampleRange(IV_Channel& channel, const TimeWindow& window,
                               double referenceSeconds, const InjectionData* injection);

} // namespace om_utils
