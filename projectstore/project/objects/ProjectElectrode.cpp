/*
 * Moves one electrode's values between its table row and its Electrode working copy. The
 * constructor reads the row into the record base and fills the working copy from it; save() copies
 * the other way and hands the record to the table. The table is held weakly, so an electrode may
 * outlive it but can then no longer be saved.
 */
#include "projectstore/project/objects/ProjectElectrode.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"

#include <stdexcept>

// Bases are built before members, so the record is already read when m_device is looked up by its
// deviceID.
ProjectElectrode::ProjectElectrode(const std::shared_ptr<ElectrodeTable>& table, std::uint64_t id,
                                   ProjectFile& project)
    : Project_Electrode_t(table->getElectrode(id)), m_table(table),
      m_device(project.getProjectDevice(deviceID)) {
    getLocation() = GeographicPoint(latitude, longitude, altitude, depth);
    setInfinity(infinity);
    getRawPosition() = {raw_x, raw_y, raw_z, raw_depth};
    setNum(static_cast<std::uint32_t>(raw_num));
}

void ProjectElectrode::save() {
    const std::shared_ptr<ElectrodeTable> table = m_table.lock();
    if (!table)
        throw std::runtime_error("could not overwrite electrode in file");
    copyIntoRecord();
    table->writeElectrode(*this);
}

std::shared_ptr<const Device> ProjectElectrode::getDevice() const {
    return m_device;
}

std::shared_ptr<Device> ProjectElectrode::getDevice() {
    return m_device;
}

bool ProjectElectrode::isStoredIn(const std::weak_ptr<ElectrodeTable>& table) const {
    // Compares owners instead of locking, which still works once the table has expired.
    return !m_table.owner_before(table) && !table.owner_before(m_table);
}

void ProjectElectrode::copyIntoRecord() {
    const GeographicPoint& location = getLocation();
    latitude = location.latitude();
    longitude = location.longitude();
    altitude = location.altitude();
    depth = location.depth();
    infinity = isAtInfinity();
    // The electrode number holds the low 32 bits of raw_num: a number left
    // as it was keeps the stored value, so that a placeholder (all ones)
    // stays one.
    if (getNum() != static_cast<std::uint32_t>(raw_num))
        raw_num = getNum();
    raw_x = getRawPositionX();
    raw_y = getRawPositionY();
    raw_z = getRawPositionZ();
    raw_depth = getRawPositionDepth();
}
