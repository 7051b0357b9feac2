#include "signalcore/model/IV_OrganizedData.h"

#include <boost/property_tree/ptree.hpp>
#include <string>

std::uint64_t IV_OrganizedData::getNStarts() const { return getNStart().size(); }

void IV_OrganizedData::getPlacemarks(boost::property_tree::ptree& tree, std::uint64_t start, bool showAB,
                                     bool showMN) const {
    getInjection(start)->getPlacemarks(tree, "start " + std::to_string(start), showAB, showMN);
}

void IV_OrganizedData::offsetTime(const HighPrecisionTime& delta, bool forward) {
    for (std::uint64_t start : getNStart())
        getInjection(start)->getDeviceStatus()->offsetTime(delta, forward);
}
