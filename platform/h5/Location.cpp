/*
 * Finds, creates, links and copies objects by names relative to a file or group. Each method
 * passes its own identifier and the name to one main HDF5 call through checked, and the opening
 * and creating ones give the returned identifier to a Group, DataSet or DataType. createGroup and
 * createDataSet first build a link property list with intermediateGroups.
 */
#include "platform/h5/Location.h"

#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/Group.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {
namespace {

// Link creation properties that create the missing groups of a path.
Object intermediateGroups() {
    // Owned by an Object from the start, so the list is released even if the next call throws.
    Object list(checked<PropertyException>("cannot create a property list",
                                           [] { return H5Pcreate(H5P_LINK_CREATE); }));
    checked<PropertyException>("cannot ask for intermediate groups",
                               [&] { return H5Pset_create_intermediate_group(list.id(), 1); });
    return list;
}

} // namespace

bool Location::exists(const std::string& name) const {
    // Asks about the link, not its target: a soft link that points nowhere still counts as
    // existing. A missing group earlier on the path is an error and throws.
    return checked<GroupException>(onName("cannot look for the link", name),
                                   [&] { return H5Lexists(id(), name.c_str(), H5P_DEFAULT); }) > 0;
}

void Location::unlink(const std::string& name) {
    checked<GroupException>(onName("cannot unlink", name),
                            [&] { return H5Ldelete(id(), name.c_str(), H5P_DEFAULT); });
}

void Location::link(const Object& object, const std::string& name) {
    checked<GroupException>(onName("cannot link an object as", name), [&] {
        // The "." names the object itself, relative to its own identifier. Default link properties
        // create no missing groups on the path.
        return H5Lcreate_hard(object.id(), ".", id(), name.c_str(), H5P_DEFAULT, H5P_DEFAULT);
    });
}

std::vector<std::string> Location::memberNames() const {
    std::vector<std::string> names;
    // Copies each name, since the string belongs to HDF5 and is only lent for the call; returning
    // zero continues the iteration.
    const auto collect = [](hid_t, const char* name, const H5L_info_t*, void* found) -> herr_t {
        static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        return 0;
    };
    checked<GroupException>("cannot list the members of a group", [&] {
        // The null index starts at the first link and reports no position back.
        return H5Literate(id(), H5_INDEX_NAME, H5_ITER_INC, nullptr, collect, &names);
    });
    return names;
}

Group Location::createGroup(const std::string& name, const GroupCreationProperties& properties) {
    // Must outlive the call below, which uses its identifier.
    const Object links = intermediateGroups();
    return Group(checked<GroupException>(onName("cannot create the group", name), [&] {
        return H5Gcreate2(id(), name.c_str(), links.id(), properties.id(), H5P_DEFAULT);
    }));
}

Group Location::group(const std::string& name) const {
    return Group(checked<GroupException>(onName("cannot open the group", name), [&] {
        return H5Gopen2(id(), name.c_str(), H5P_DEFAULT);
    }));
}

DataSet Location::createDataSet(const std::string& name, const DataType& type,
                                const DataSpace& space, const DataSetCreationProperties& creation,
                                const DataSetAccessProperties& access) {
    const Object links = intermediateGroups();
    return DataSet(checked<DataSetException>(onName("cannot create the dataset", name), [&] {
        // HDF5 takes the three lists in this order: link creation, dataset creation, dataset
        // access. They are all plain identifiers, so the compiler would not notice a swap.
        return H5Dcreate2(id(), name.c_str(), type.id(), space.id(), links.id(), creation.id(),
                          access.id());
    }));
}

DataSet Location::dataSet(const std::string& name, const DataSetAccessProperties& access) const {
    return DataSet(checked<DataSetException>(onName("cannot open the dataset", name), [&] {
        // The access list holds settings of this opening, such as the chunk cache, and is not
        // stored in the file.
        return H5Dopen2(id(), name.c_str(), access.id());
    }));
}

DataType Location::committedType(const std::string& name) const {
    return DataType(checked<DataTypeException>(onName("cannot open the committed type", name), [&] {
        return H5Topen2(id(), name.c_str(), H5P_DEFAULT);
    }));
}

void Location::copyObject(const Object& source, const std::string& name) {
    checked<ObjectException>(onName("cannot copy an object to", name), [&] {
        // Here too "." stands for the source itself. The groups on the path of the new name must
        // exist, and the name must be free.
        return H5Ocopy(source.id(), ".", id(), name.c_str(), H5P_DEFAULT, H5P_DEFAULT);
    });
}

} // namespace h5
