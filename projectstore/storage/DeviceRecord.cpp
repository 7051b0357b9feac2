/*
 * Describes a device row to HDF5 by the offsets of its C++ struct, and stops the build when that
 * struct no longer has the expected layout.
 */
#include "projectstore/storage/DeviceRecord.h"

#include <cstddef>

// The members fill 8 + 2 + 2 + 2 = 14 bytes; the 8-byte alignment of ID rounds that up to 16.
static_assert(sizeof(Project_Device_t) == 16);
static_assert(offsetof(Project_Device_t, ID) == 0);
static_assert(offsetof(Project_Device_t, type) == 8);
static_assert(offsetof(Project_Device_t, serial) == 10);
static_assert(offsetof(Project_Device_t, user_serial) == 12);

h5::CompoundType createDeviceType() {
    return h5::CompoundType(
        {{"ID", h5::DataType::uint64(), offsetof(Project_Device_t, ID)},
         {"type", h5::DataType::uint16(), offsetof(Project_Device_t, type)},
         {"serial", h5::DataType::uint16(), offsetof(Project_Device_t, serial)},
         {"user_serial", h5::DataType::uint16(), offsetof(Project_Device_t, user_serial)}},
        sizeof(Project_Device_t));
}
