#pragma once

#include "platform/h5/Location.h"

namespace h5 {

// An open group.
class Group : public Location {
public:
    using Location::Location;

    GroupCreationProperties creationProperties() const;
};

} // namespace h5
