#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "signalcore/model/BareDeviceStatus.h"

#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <memory>

// One current (I) or voltage (V) channel of a start, without the samples.
// The order of the virtual operations is part of the interface.
class BareIV_Channel {
public:
    BareIV_Channel() = default;
    BareIV_Channel(const BareIV_Channel&) = default;
    BareIV_Channel& operator=(const BareIV_Channel&) = default;
    virtual ~BareIV_Channel() = default;

    virtual std::uint64_t getChannel() const = 0;
    virtual double getRsCheck() const = 0;
    virtual double getMaxRxV() const = 0;
    virtual std::uint8_t getGainIndex() const = 0;
    virtual bool isABused() const = 0;
    virtual bool isMNused() const = 0;
    virtual double getGain() const = 0;
    virtual double getOffset() const = 0;
    virtual bool isGapFiller() const = 0;
    virtual std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const = 0;
    virtual const Quadrupole& getQuadrupole() const = 0;
    virtual Quadrupole& getQuadrupole() = 0;
    virtual bool getIsV() const = 0;

    // Appends the KML folder "channel <number>" with the four electrodes;
    // the flags show or hide A-B and M-N.
    void getPlacemarks(boost::property_tree::ptree& tree, bool showAB, bool showMN) const;
};
