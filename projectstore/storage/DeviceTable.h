#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/DeviceRecord.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <cstdint>
#include <set>
#include <string>

// The table "devices": one row per recorder unit. It has no row cache.
class DeviceTable : public IndexedTable<DeviceTable, Project_Device_t, KnownIdSet> {
public:
    static constexpr std::uint64_t s_current_version = 0;
    static constexpr bool s_shuffled = false;
    static constexpr const char* s_unknown_id_message = "unknown device id";
    static constexpr const char* s_unknown_version_message = "unknwon device table version";
    static bool acceptsVersion(std::uint64_t version) { return version == 0; }
    static const h5::CompoundType& recordType() { return s_indexed_device_type; }

    // Appends the device under a new ID (the record's ID is ignored) and returns the ID.
    std::uint64_t appendDevice(Project_Device_t device) { return appendRecord(device); }
    void deleteDevice(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteDevice(std::uint64_t id) { deleteRecord(id); }

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_device_type;

private:
    friend class IndexedTableFiles;
};

DeviceTable createDeviceTable(h5::Location& location, const std::string& name);
DeviceTable openDeviceTable(const h5::Location& location, const std::string& name);
