#pragma once

#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"

#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One start of one unit seen as an injection: its status and its channels
// by number. The order of the virtual operations is part of the interface.
class IV_Injection {
public:
    IV_Injection() = default;
    IV_Injection(const IV_Injection&) = default;
    IV_Injection(IV_Injection&&) = default;
    IV_Injection& operator=(const IV_Injection&) = default;
    IV_Injection& operator=(IV_Injection&&) = default;
    virtual ~IV_Injection() = default;

    // The channel numbers, in order.
    virtual std::vector<std::uint64_t> getNChannel() const = 0;
    virtual std::uint64_t getNChannels() const;
    virtual std::shared_ptr<DeviceStatus> getDeviceStatus() const = 0;
    virtual std::shared_ptr<IV_Channel> getChannel(std::uint64_t channel) const = 0;
    virtual std::shared_ptr<IV_Channel> getChannel(std::uint64_t channel) = 0;

    // Appends a KML folder `name` holding the unit's GPS position and the
    // folders of its channels; the flags show or hide A-B and M-N.
    void getPlacemarks(boost::property_tree::ptree& tree, const std::string& name, bool showAB,
                       bool showMN) const;
};
