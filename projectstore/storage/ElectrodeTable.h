#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ElectrodeRecord.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <cstdint>
#include <set>
#include <string>

// The table "electrodes": one row per electrode of a device. Its row cache
// holds whole records.
class ElectrodeTable
    : public IndexedTable<ElectrodeTable, Project_Electrode_t, KnownIdSet, Project_Electrode_t> {
public:
    static constexpr std::uint64_t s_current_version = 0;
    static constexpr bool s_shuffled = false;
    static constexpr const char* s_unknown_id_message = "unknown electrode id";
    static constexpr const char* s_unknown_version_message = "unknwon electrode table version";
    static bool acceptsVersion(std::uint64_t version) { return version == 0; }
    static const h5::CompoundType& recordType() { return s_indexed_electrode_type; }
    static const h5::CompoundType& cacheEntryType() { return s_indexed_electrode_type; }
    static const Project_Electrode_t& cacheEntryOf(const Project_Electrode_t& electrode) {
        return electrode;
    }

    // Overwrites the row of the electrode's ID.
    void writeElectrode(const Project_Electrode_t& electrode) { writeRecord(electrode); }
    void deleteElectrode(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteElectrode(std::uint64_t id) { deleteRecord(id); }

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_electrode_type;

private:
    friend class IndexedTableFiles;
};

ElectrodeTable createElectrodeTable(h5::Location& location, const std::string& name);
ElectrodeTable openElectrodeTable(const h5::Location& location, const std::string& name);
