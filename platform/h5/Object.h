#pragma once

#include <hdf5.h>

namespace h5 {

// One counted reference to an HDF5 object: a file, group, dataset, datatype,
// dataspace, attribute or property list. Copies share the object and raise
// its reference count; the last reference closes it. A dataset or group
// keeps its file open for as long as it is held.
class Object {
public:
    Object() = default;
    // Takes over the reference that an opening or creating call returned.
    explicit Object(hid_t id) : m_id(id) {}
    Object(const Object& other);
    Object(Object&& other) noexcept : m_id(other.m_id) { other.m_id = H5I_INVALID_HID; }
    Object& operator=(Object other) noexcept;
    ~Object();

    hid_t id() const { return m_id; }
    bool isValid() const { return m_id != H5I_INVALID_HID; }

private:
    hid_t m_id = H5I_INVALID_HID;
};

} // namespace h5
