/*
 * Reads back the properties a group was created with, as a new list that the result takes over, or
 * throws GroupException.
 */
#include "platform/h5/Group.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {

GroupCreationProperties Group::creationProperties() const {
    return GroupCreationProperties(
        checked<GroupException>("cannot read the creation properties of a group",
                                [&] { return H5Gget_create_plist(id()); }));
}

} // namespace h5
