#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "setupdialogs/resync/ChannelTimeSpan.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Time = std::shared_ptr<const HighPrecisionTime>;
using PairTime = Time (*)(std::shared_ptr<BareIV_Channel>, std::shared_ptr<BareIV_Channel>, bool);

// Null stands for no time yet in kept and for no answer in candidate, so a null candidate changes
// nothing. On a tie the first one stays.
void keepEarliest(Time& kept, const Time& candidate) {
    if (candidate && (!kept || *candidate < *kept)) {
        kept = candidate;
    }
}

// The earliest answer of `pairTime` over every (I, V) pair, I outside.
Time earliestOverPairs(const COmbrel2Doc& document, bool onlyOverlap, PairTime pairTime) {
    Time earliest;
    for (const auto& [iId, iChannel] : document.iChannels) {
        for (const auto& [vId, vChannel] : document.vChannels) {
            keepEarliest(earliest, pairTime(iChannel, vChannel, onlyOverlap));
        }
    }
    return earliest;
}

bool holdsSamples(const ProjectBareIV_Channel& channel) {
    return channel.getBareDeviceStatus()->getNsample() != 0;
}

// Calls `visit` with every selected channel, I channels first.
template <class Visit> void forEachChannel(const COmbrel2Doc& document, Visit visit) {
    for (const auto* channels : {&document.iChannels, &document.vChannels}) {
        for (const auto& [id, channel] : *channels) {
            visit(*channel);
        }
    }
}

} // namespace

std::shared_ptr<const HighPrecisionTime> COmbrel2Doc::getFirstTime(bool onlyOverlap) const {
    if (!iChannels.empty() && !vChannels.empty()) {
        return earliestOverPairs(*this, onlyOverlap, om_utils::getFirstTime);
    }
    // Stays null if no selected channel holds samples, which includes the empty selection.
    Time first;
    forEachChannel(*this, [&first](const ProjectBareIV_Channel& channel) {
        if (holdsSamples(channel)) {
            keepEarliest(first, std::make_shared<const HighPrecisionTime>(
                                    channel.getBareDeviceStatus()->getStartTime()));
        }
    });
    return first;
}

std::shared_ptr<const HighPrecisionTime> COmbrel2Doc::getEndTime(bool onlyOverlap) const {
    // Has to come first: with both maps empty, begin() below would be dereferenced on an empty
    // map.
    if (iChannels.empty() && vChannels.empty()) {
        throw std::runtime_error("i and v channels are empty");
    }
    if (!iChannels.empty() && !vChannels.empty()) {
        return earliestOverPairs(*this, onlyOverlap, om_utils::getEndTime);
    }
    const ChannelMap& firstSide = iChannels.empty() ? vChannels : iChannels;
    // The seed is taken without the sample check, so a one-sided selection without samples still
    // gives a time, where getFirstTime gives null.
    HighPrecisionTime end = firstSide.begin()->second->getBareDeviceStatus()->getStopTime();
    forEachChannel(*this, [&end](const ProjectBareIV_Channel& channel) {
        if (holdsSamples(channel)) {
            end = std::max(end, channel.getBareDeviceStatus()->getStopTime());
        }
    });
    return std::make_shared<const HighPrecisionTime>(end);
}
