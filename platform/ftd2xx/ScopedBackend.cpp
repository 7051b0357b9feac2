/*
 * Installs a backend in the shared device table and restores the previous one at scope end.
 */
#include "platform/ftd2xx/ScopedBackend.h"

#include "platform/ftd2xx/DeviceTable.h"

namespace ftd2xx {

ScopedBackend::ScopedBackend(Backend& backend) {
    detail::DeviceTable::instance().install(backend);
}

ScopedBackend::~ScopedBackend() {
    detail::DeviceTable::instance().restore();
}

} // namespace ftd2xx
