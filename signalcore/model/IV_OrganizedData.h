#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/IV_Injection.h"

#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <memory>
#include <vector>

// A set of starts, each an injection, by start number. The order of the
// virtual operations is part of the interface.
class IV_OrganizedData {
public:
    IV_OrganizedData() = default;
    IV_OrganizedData(const IV_OrganizedData&) = default;
    IV_OrganizedData(IV_OrganizedData&&) = default;
    IV_OrganizedData& operator=(const IV_OrganizedData&) = default;
    IV_OrganizedData& operator=(IV_OrganizedData&&) = default;
    virtual ~IV_OrganizedData() = default;

    // The start numbers, in order.
    virtual std::vector<std::uint64_t> getNStart() const = 0;
    virtual std::uint64_t getNStarts() const;
    virtual std::shared_ptr<IV_Injection> getInjection(std::uint64_t start) const = 0;
    virtual std::shared_ptr<IV_Injection> getInjection(std::uint64_t start) = 0;

    // Appends the KML folder "start <number>" of one start.
    void getPlacemarks(boost::property_tree::ptree& tree, std::uint64_t start, bool showAB,
                       bool showMN) const;
    // Moves the start time of every start forward (or backward) by delta.
    void offsetTime(const HighPrecisionTime& delta, bool forward);
};
