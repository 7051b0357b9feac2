/*
 * Finds where the time window of a channel pair begins and ends. Both public lookups run through
 * pairTime, which differs between them only in the time it reads and in which of two times wins
 * for a common span. isMatch decides whether there is such a span, always from the full start and
 * stop times.
 */
#include "setupdialogs/resync/ChannelTimeSpan.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/BareIV_Channel.h"

#include <optional>

namespace om_utils {

namespace {

using TimeOf = HighPrecisionTime (*)(const BareDeviceStatus&);

HighPrecisionTime startTimeOf(const BareDeviceStatus& status) {
    return status.getStartTime();
}

HighPrecisionTime stopTimeOf(const BareDeviceStatus& status) {
    return status.getStopTime();
}

bool holdsSamples(const BareIV_Channel& channel) {
    return channel.getBareDeviceStatus()->getNsample() != 0;
}

// The time of the second channel; then the first channel's time, when the
// second holds no samples or when it wins: for overlapping channels and
// `match` (the common span), the later time if `laterInCommonSpan` and the
// earlier otherwise; else the other way round.
std::shared_ptr<const HighPrecisionTime> pairTime(const std::shared_ptr<BareIV_Channel>& first,
                                                  const std::shared_ptr<BareIV_Channel>& second,
                                                  bool match, TimeOf timeOf,
                                                  bool laterInCommonSpan) {
    std::optional<HighPrecisionTime> result;
    // The second channel goes first, so its time is the one to beat. Without a second channel the
    // first is not consulted either, and the result is null.
    if (second && holdsSamples(*second))
        result = timeOf(*second->getBareDeviceStatus());
    if (first && second && holdsSamples(*first)) {
        const HighPrecisionTime t = timeOf(*first->getBareDeviceStatus());
        if (!result) {
            result = t;
        } else {
            const bool common = match && isMatch(first, second);
            // Take a first channel of 0 to 10 s, a second of 4 to 14 s. With match they overlap:
            // the start lookup takes the later time, 4, and the stop lookup the earlier, 10.
            // Without match, common is false and both choices flip, giving 0 and 14, the span that
            // covers both.
            const bool takeLater = common == laterInCommonSpan;
            if (takeLater ? t > *result : t < *result)
                result = t;
        }
    }
    if (!result)
        return nullptr;
    return std::make_shared<const HighPrecisionTime>(*result);
}

} // namespace

void getStartAndEndFile(std::shared_ptr<BareIV_Channel> channel, HighPrecisionTime& start,
                        HighPrecisionTime& end) {
    const std::shared_ptr<BareDeviceStatus> status = channel->getBareDeviceStatus();
    start = status->getStartTime();
    end = status->getStopTime();
}

bool isMatch(std::shared_ptr<BareIV_Channel> a, std::shared_ptr<BareIV_Channel> b) {
    if (!a || !b)
        return false;
    HighPrecisionTime startA;
    HighPrecisionTime endA;
    HighPrecisionTime startB;
    HighPrecisionTime endB;
    getStartAndEndFile(a, startA, endA);
    getStartAndEndFile(b, startB, endB);
    // The strict comparisons exclude spans that only touch: for 0 to 10 s and 10 to 20 s, the
    // second start is not below the first end.
    return startB < endA && startA < endB;
}

std::shared_ptr<const HighPrecisionTime> getFirstTime(std::shared_ptr<BareIV_Channel> first,
                                                      std::shared_ptr<BareIV_Channel> second,
                                                      bool match) {
    // The flag is true for starts, since a common span begins at the later one; getEndTime passes
    // false because it ends at the earlier one.
    return pairTime(first, second, match, startTimeOf, true);
}

std::shared_ptr<const HighPrecisionTime> getEndTime(std::shared_ptr<BareIV_Channel> first,
                                                    std::shared_ptr<BareIV_Channel> second,
                                                    bool match) {
    return pairTime(first, second, match, stopTimeOf, false);
}

} // namespace om_utils
