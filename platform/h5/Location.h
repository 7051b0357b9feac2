#pragma once

#include "platform/h5/Attribute.h"
#include "platform/h5/PropertyLists.h"

#include <string>
#include <vector>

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
    // Removes the link; the object it names goes with its last link and its
    // last open handle.
    void unlink(const std::string& name);
    // Adds the name `name` here for `object` (a hard link: the object then
    // has both names). The object may be in another group of the same file.
    void link(const Object& object, const std::string& name);
    // The names of the links of this group, in the order of their names.
    std::vector<std::string> memberNames() const;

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
