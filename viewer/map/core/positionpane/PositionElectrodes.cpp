/*
 * Picks the channels that supply the current measurement's electrodes. Both current channels are
 * looked up first, then one is chosen for A and B and one for M and N, and the origin follows the
 * M and N choice.
 */
#include "viewer/map/core/positionpane/PositionElectrodes.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <utility>

namespace {

using ChannelPtr = std::shared_ptr<ProjectBareIV_Channel>;

// The none test comes first, so the document's getter, which can throw, is called only for a set
// id.
ChannelPtr currentIChannel(const COmbrel2Doc& document) {
    return document.currentIChannel == COmbrel2Doc::none ? nullptr
                                                         : document.getCurrentBareIChannel();
}

ChannelPtr currentVChannel(const COmbrel2Doc& document) {
    return document.currentVChannel == COmbrel2Doc::none ? nullptr
                                                         : document.getCurrentBareVChannel();
}

} // namespace

std::optional<PositionElectrodes> positionElectrodes(const COmbrel2Doc& document) {
    const ChannelPtr current = currentIChannel(document);
    const ChannelPtr voltage = currentVChannel(document);
    if (!current && !voltage) {
        return std::nullopt;
    }
    // Past the return above at least one channel is set, so neither source can be null.
    const ChannelPtr& abSource =
        current && (document.isApplyCaCbFromI() || !voltage) ? current : voltage;
    const ChannelPtr& mnSource = voltage ? voltage : current;
    const Quadrupole& ab = std::as_const(*abSource).getQuadrupole();
    const Quadrupole& mn = std::as_const(*mnSource).getQuadrupole();
    return PositionElectrodes{{ab.getA(), ab.getB(), mn.getM(), mn.getN()},
                              mnSource->getBareDeviceStatus()->getGps()};
}
