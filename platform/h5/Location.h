#pragma once

#include "platform/h5/Attribute.h"
#include "platform/h5/PropertyLists.h"

#include <string>

namespace h5 {

class DataSet;
class Group;

// What files and groups share: the objects below them by name. Creating a
// group or a dataset creates the missing groups on its path.
class Location : public AttributeOwner {
public:
    using AttributeOwner::AttributeOwner;

    // Whether a link of that name exists here (every group on the path must exist).
    bool exists(const std::string& name) const;

    Group createGroup(const std::string& name,
                      const GroupCreationProperties& properties = GroupCreationProperties());
    Group group(const std::string& name) const;

    DataSet createDataSet(const std::string& name, const DataType& type, const DataSpace& space,
                          const DataSetCreationProperties& creation,
                          const DataSetAccessProperties& access);
    DataSet dataSet(const std::string& name,
                    const DataSetAccessProperties& access = DataSetAccessProperties()) const;

    // The committed type stored here under `name`.
    DataType committedType(const std::string& name) const;

    // Copies `source` (with its attributes) here under `name`, with HDF5's
    // default copy properties; the source may be in another file.
    void copyObject(const Object& source, const std::string& name);
};

} // namespace h5
