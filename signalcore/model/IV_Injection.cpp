#include "signalcore/model/IV_Injection.h"

#include "electrodegeometry/KmlWriter.h"

std::uint64_t IV_Injection::getNChannels() const { return getNChannel().size(); }

void IV_Injection::getPlacemarks(boost::property_tree::ptree& tree, const std::string& name, bool showAB,
                                 bool showMN) const {
    boost::property_tree::ptree& folder = tree.add_child("Folder", boost::property_tree::ptree());
    folder.add("name", name);
    getDeviceStatus()->getGps().getPlacemark(folder, "gps", KmlWriter::getGpsStyleName(), true);
    for (std::uint64_t channel : getNChannel())
        getChannel(channel)->getPlacemarks(folder, showAB, showMN);
}
