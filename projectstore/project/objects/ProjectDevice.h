#pragma once

#include "projectstore/storage/DeviceRecord.h"
#include "projectstore/storage/DeviceTable.h"
#include "signalcore/model/Device.h"

#include <cstdint>
#include <memory>

// One row of the device table as a Device: a snapshot of the row taken
// when it is built. A device is never written back.
class ProjectDevice : public Device, public Project_Device_t {
public:
    ProjectDevice(const std::shared_ptr<DeviceTable>& table, std::uint64_t id);

    std::uint16_t getUserSerialNumber() const override { return user_serial; }
    std::uint16_t getSerialNumber() const override { return serial; }
    DeviceType_t getType() const override { return type; }

    std::uint64_t getId() const { return ID; }

private:
    std::weak_ptr<DeviceTable> m_table;
};
