#include "platform/ftd2xx/DeviceTable.h"

#include "platform/ftd2xx/LibFtdiBackend.h"

#include <utility>

namespace ftd2xx::detail {

DeviceTable& DeviceTable::instance() {
    static LibFtdiBackend real_backend;
    static DeviceTable table(real_backend);
    return table;
}

DeviceTable::DeviceTable(Backend& bottom) {
    m_installations.push_back({&bottom, {}});
}

Backend& DeviceTable::backend() const {
    const std::lock_guard lock(m_lock);
    return *m_installations.back().backend;
}

Handle DeviceTable::add(std::unique_ptr<Device> device) {
    const std::lock_guard lock(m_lock);
    const auto handle = static_cast<Handle>(++m_last_handle);
    m_installations.back().devices.emplace(handle, std::move(device));
    return handle;
}

std::shared_ptr<Device> DeviceTable::find(Handle handle) const {
    const std::lock_guard lock(m_lock);
    const auto& devices = m_installations.back().devices;
    const auto found = devices.find(handle);
    return found == devices.end() ? nullptr : found->second;
}

std::shared_ptr<Device> DeviceTable::remove(Handle handle) {
    const std::lock_guard lock(m_lock);
    auto& devices = m_installations.back().devices;
    const auto found = devices.find(handle);
    if (found == devices.end()) {
        return nullptr;
    }
    auto device = std::move(found->second);
    devices.erase(found);
    return device;
}

void DeviceTable::install(Backend& backend) {
    const std::lock_guard lock(m_lock);
    m_installations.push_back({&backend, {}});
}

void DeviceTable::restore() {
    std::map<Handle, std::shared_ptr<Device>> left_open;
    {
        const std::lock_guard lock(m_lock);
        if (m_installations.size() < 2) {
            return;
        }
        left_open = std::move(m_installations.back().devices);
        m_installations.pop_back();
    }
    for (const auto& [handle, device] : left_open) {
        device->close();
    }
}

} // namespace ftd2xx::detail
