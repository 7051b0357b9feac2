/*
 * Loads a start's row into the record base and derives the device, position and times from it;
 * saving writes that base back. The fuller status wraps a bare one and adds the PPS flags, read at
 * once or on first use.
 */
#include "projectstore/project/objects/ProjectDeviceStatus.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"

#include <stdexcept>
#include <utility>

// The record base is initialized before the members, so deviceID, ID and the GPS and time columns
// are already read when the members use them.
ProjectBareDeviceStatus::ProjectBareDeviceStatus(const std::shared_ptr<StatusTable>& table,
                                                 ProjectFile& project, std::uint64_t id)
    : Project_Status_t(table->getStatus(id)), m_table(table),
      m_device(project.getProjectDevice(deviceID)), m_gps(gps_lat, gps_long, gps_alt, 0.0),
      m_start_time(start_time_s, start_time_ns), m_sample_time(sample_time_s, sample_time_ns),
      m_orig_file(project.getOrigFile(ID)) {}

std::shared_ptr<Device> ProjectBareDeviceStatus::getDevice() const {
    return m_device;
}

// Both columns change with the object, because save() passes on only the record.
void ProjectBareDeviceStatus::setStartTime(const HighPrecisionTime& startTime) {
    m_start_time = startTime;
    start_time_s = startTime.get_timestamp();
    start_time_ns = startTime.get_nanoseconds();
}

void ProjectBareDeviceStatus::save() const {
    const std::shared_ptr<StatusTable> table = m_table.lock();
    if (!table)
        throw std::runtime_error("could not overwrite device status");
    table->writeStatus(*this);
}

ProjectDeviceStatus::ProjectDeviceStatus(std::shared_ptr<ProjectBareDeviceStatus> bare,
                                         ProjectFile& project)
    : BareForwardingStatus(std::move(bare)) {
    // No maker is set here, so the flags go into held() before the first get().
    project.getDataTable(m_bare->getID())->getPPS(m_pps.held());
}

ProjectDeviceStatus::ProjectDeviceStatus(std::shared_ptr<ProjectBareDeviceStatus> bare,
                                         MadeOnFirstUse<std::vector<bool>>::Maker pps)
    : BareForwardingStatus(std::move(bare)), m_pps(std::move(pps)) {}
