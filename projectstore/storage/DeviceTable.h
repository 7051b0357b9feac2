#pragma once

#include "electrodegeometry/DeviceType.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/DeviceRecord.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The table "devices": one row per recorder unit, found again by its type,
// serial and user serial. It has no row cache: the table is small, so every
// search reads all of its rows, and every getter reads its row.
//
// Serials are compared as 64-bit values with the stored 16-bit ones, so a
// serial above 65535 never matches.
class DeviceTable : public IndexedTable<DeviceTable, Project_Device_t, KnownIdSet> {
public:
    static constexpr std::uint64_t s_current_version = 0;
    static constexpr bool s_shuffled = false;
    static constexpr const char* s_unknown_id_message = "unknown device id";
    static constexpr const char* s_unknown_version_message = "unknwon device table version";
    static bool acceptsVersion(std::uint64_t version) { return version == 0; }
    static const h5::CompoundType& recordType() { return s_indexed_device_type; }

    // What a search answers when no device matches.
    static constexpr std::uint64_t s_no_device = std::numeric_limits<std::uint64_t>::max();

    // (serial, user serial) of a device.
    using SerialPair = std::pair<std::uint16_t, std::uint16_t>;

    // Appends the device under a new ID (the record's ID is ignored) and returns the ID.
    std::uint64_t appendDevice(Project_Device_t device) { return appendRecord(device); }
    void deleteDevice(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteDevice(std::uint64_t id) { deleteRecord(id); }

    // The smallest ID of a device of that type, serial and user serial, or s_no_device.
    std::uint64_t find(std::uint64_t serial, std::uint64_t userSerial, DeviceType_t type) const;
    // The IDs of the devices of that serial and user serial, whatever their type.
    std::set<std::uint64_t> findBySerial(std::uint64_t serial, std::uint64_t userSerial) const;

    // The row of a device, and its columns.
    Project_Device_t getDevice(std::uint64_t id) const;
    std::uint16_t getDeviceSerial(std::uint64_t id) const;
    std::uint16_t getDeviceUserSerial(std::uint64_t id) const;
    DeviceType_t getDeviceType(std::uint64_t id) const;

    // Type -> (serial, user serial) -> ID; for a repeated triple the smallest ID.
    std::map<DeviceType_t, std::map<SerialPair, std::uint64_t>> listByTypeBySerial() const;
    // The types of the stored devices.
    std::set<DeviceType_t> listTypes() const;

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_device_type;

private:
    friend class IndexedTableFiles;

    std::vector<Project_Device_t> allDevices() const;
    // The one member of the row of `id` that `view` holds.
    template <class Value> Value readMember(std::uint64_t id, const h5::CompoundType& view) const;
};

DeviceTable createDeviceTable(h5::Location& location, const std::string& name);
DeviceTable openDeviceTable(const h5::Location& location, const std::string& name);
