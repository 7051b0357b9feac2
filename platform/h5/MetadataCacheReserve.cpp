#include "platform/h5/MetadataCacheReserve.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

#include <algorithm>
#include <utility>

namespace h5 {
namespace {

H5AC_cache_config_t configurationOf(const Object& file) {
    H5AC_cache_config_t config{};
    config.version = H5AC__CURR_CACHE_CONFIG_VERSION;
    checked<FileException>("cannot read the metadata cache configuration",
                           [&] { return H5Fget_mdc_config(file.id(), &config); });
    std::size_t size = 0;
    checked<FileException>("cannot read the metadata cache size", [&] {
        return H5Fget_mdc_size(file.id(), &size, nullptr, nullptr, nullptr);
    });
    // Given back, the configuration starts the cache at the size it has now.
    config.set_initial_size = true;
    config.initial_size = size;
    return config;
}

// The configuration, with a cache that neither starts below `bytes` nor
// shrinks below them, and that writes its dirty entries only when it has
// to make room (HDF5 otherwise keeps 1 % of it clean, writing entries out
// early).
H5AC_cache_config_t reserving(H5AC_cache_config_t config, std::size_t bytes) {
    config.initial_size = std::max(config.initial_size, bytes);
    config.min_size = std::max(config.min_size, bytes);
    config.max_size = std::max(config.max_size, bytes);
    config.min_clean_fraction = 0.0;
    return config;
}

} // namespace

MetadataCacheReserve::MetadataCacheReserve(const Object& inFile, std::size_t bytes)
    : m_file(checked<FileException>("cannot find the file of an object",
                                    [&] { return H5Iget_file_id(inFile.id()); })),
      m_own(configurationOf(m_file)) {
    H5AC_cache_config_t reserved = reserving(m_own, bytes);
    checked<FileException>("cannot configure the metadata cache",
                           [&] { return H5Fset_mdc_config(m_file.id(), &reserved); });
}

MetadataCacheReserve::MetadataCacheReserve(MetadataCacheReserve&& other) noexcept
    : m_file(std::move(other.m_file)), m_own(other.m_own) {}

MetadataCacheReserve::~MetadataCacheReserve() {
    if (!m_file.isValid())
        return;
    const auto lock = lockLibrary();
    if (H5Fset_mdc_config(m_file.id(), &m_own) < 0)
        H5Eclear2(H5E_DEFAULT);
}

} // namespace h5
