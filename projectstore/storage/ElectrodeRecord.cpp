/*
 * Maps an electrode row onto an HDF5 compound. createElectrodeType names each column and takes its
 * place from the struct, while the compile-time checks pin those places to fixed numbers, so a
 * changed member breaks the build instead of the stored data.
 */
#include "projectstore/storage/ElectrodeRecord.h"

#include <cstddef>

// Eleven 8-byte members take 88 bytes and the flag one more; 8-byte alignment rounds 89 up to 96.
static_assert(sizeof(Project_Electrode_t) == 96);
static_assert(offsetof(Project_Electrode_t, ID) == 0);
static_assert(offsetof(Project_Electrode_t, deviceID) == 8);
static_assert(offsetof(Project_Electrode_t, latitude) == 16);
static_assert(offsetof(Project_Electrode_t, longitude) == 24);
static_assert(offsetof(Project_Electrode_t, altitude) == 32);
static_assert(offsetof(Project_Electrode_t, depth) == 40);
static_assert(offsetof(Project_Electrode_t, raw_num) == 48);
static_assert(offsetof(Project_Electrode_t, raw_x) == 56);
static_assert(offsetof(Project_Electrode_t, raw_y) == 64);
static_assert(offsetof(Project_Electrode_t, raw_z) == 72);
static_assert(offsetof(Project_Electrode_t, raw_depth) == 80);
static_assert(offsetof(Project_Electrode_t, infinity) == 88);
// The flag is a C++ bool in memory but hbool_t to HDF5, so the two must have the same size.
static_assert(sizeof(bool) == sizeof(hbool_t));

h5::CompoundType createElectrodeType() {
    using h5::DataType;
    using E = Project_Electrode_t;
    // HDF5 pairs memory and file members by these names, so renaming one cuts the link to the
    // column in existing files.
    return h5::CompoundType({{"ID", DataType::uint64(), offsetof(E, ID)},
                             {"deviceID", DataType::uint64(), offsetof(E, deviceID)},
                             {"latitude", DataType::float64(), offsetof(E, latitude)},
                             {"longitude", DataType::float64(), offsetof(E, longitude)},
                             {"altitude", DataType::float64(), offsetof(E, altitude)},
                             {"depth", DataType::float64(), offsetof(E, depth)},
                             {"raw_num", DataType::uint64(), offsetof(E, raw_num)},
                             {"raw_x", DataType::float64(), offsetof(E, raw_x)},
                             {"raw_y", DataType::float64(), offsetof(E, raw_y)},
                             {"raw_z", DataType::float64(), offsetof(E, raw_z)},
                             {"raw_depth", DataType::float64(), offsetof(E, raw_depth)},
                             {"infinity", DataType::boolean(), offsetof(E, infinity)}},
                            sizeof(E));
}
