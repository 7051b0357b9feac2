/*
 * Labels the channel's folder with its number and leaves the electrode output to the quadrupole.
 */
#include "signalcore/model/BareIV_Channel.h"

#include <boost/property_tree/ptree.hpp>
#include <string>

void BareIV_Channel::getPlacemarks(boost::property_tree::ptree& tree, bool showAB, bool showMN) const {
    getQuadrupole().getPlacemarks(tree, "channel " + std::to_string(getChannel()), showAB, showMN);
}
