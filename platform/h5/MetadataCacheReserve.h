#pragma once

#include "platform/h5/Object.h"

#include <cstddef>

namespace h5 {

// Holds the metadata cache of a file at `bytes` at least for as long as it
// lives, its dirty entries written only to make room, then gives the file
// back the configuration and the size that its cache had. Objects made by
// the hundred (the groups and datasets of a run's results) then stay in
// memory until the file writes them once, instead of being written out,
// and their indexes read again, each time a cache of HDF5's default size
// makes room for the next. Only speed changes: what the file holds reads
// back the same.
class MetadataCacheReserve {
public:
    // `inFile`: any object of the file, which stays open while this lives.
    // FileException when HDF5 refuses the configuration.
    MetadataCacheReserve(const Object& inFile, std::size_t bytes);
    MetadataCacheReserve(MetadataCacheReserve&& other) noexcept;
    MetadataCacheReserve& operator=(MetadataCacheReserve&&) = delete;
    MetadataCacheReserve(const MetadataCacheReserve&) = delete;
    MetadataCacheReserve& operator=(const MetadataCacheReserve&) = delete;
    // A configuration that cannot be given back leaves the larger cache.
    ~MetadataCacheReserve();

private:
    Object m_file;
    H5AC_cache_config_t m_own{};
};

} // namespace h5
