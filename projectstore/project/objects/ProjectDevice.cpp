/*
 * Copies the table row into the record base, holding the table weakly.
 */
#include "projectstore/project/objects/ProjectDevice.h"

ProjectDevice::ProjectDevice(const std::shared_ptr<DeviceTable>& table, std::uint64_t id)
    : Project_Device_t(table->getDevice(id)), m_table(table) {}
