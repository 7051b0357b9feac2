#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <memory>

class BareIV_Channel;

namespace om_utils {

// The start and stop times of the channel's start. The channel must not be
// null.
void getStartAndEndFile(std::shared_ptr<BareIV_Channel> channel, HighPrecisionTime& start,
                        HighPrecisionTime& end);

// Whether the two channels record a common time span; spans that only
// touch do not. False when either channel is null.
bool isMatch(std::shared_ptr<BareIV_Channel> a, std::shared_ptr<BareIV_Channel> b);

// Where the viewer's time window of a channel pair begins: the start time
// of the second channel, or of the first when the second holds no samples.
// When both hold samples, the later start with `match` and overlapping
// channels (the start of the common span), otherwise the earlier one. Null
// without a second channel, or when no channel holds samples.
std::shared_ptr<const HighPrecisionTime> getFirstTime(std::shared_ptr<BareIV_Channel> first,
                                                      std::shared_ptr<BareIV_Channel> second,
                                                      bool match);

// The same with the stop times: the earlier stop with `match` and
// overlapping channels (the end of the common span), otherwise the later.
std::shared_ptr<const HighPrecisionTime> getEndTime(std::shared_ptr<BareIV_Channel> first,
                                                    std::shared_ptr<BareIV_Channel> second,
                                                    bool match);

} // namespace om_utils
