#pragma once

#include "platform/ftd2xx/Backend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ftd2xx::detail {

// The backend in use and the converters opened through it, by handle. The
// real backend sits at the bottom; ScopedBackend lays another one over it for
// a while, and taking that one away closes what it opened.
class DeviceTable {
public:
    static DeviceTable& instance();

    Backend& backend() const;
    Handle add(std::unique_ptr<Device> device);
    std::shared_ptr<Device> find(Handle handle) const;
    std::shared_ptr<Device> remove(Handle handle);

    void install(Backend& backend);
    void restore();

private:
    explicit DeviceTable(Backend& bottom);

    struct Installation {
        Backend* backend;
        std::map<Handle, std::shared_ptr<Device>> devices;
    };

    mutable std::mutex m_lock;
    std::vector<Installation> m_installations;
    std::uint32_t m_last_handle = 0;
};

} // namespace ftd2xx::detail
