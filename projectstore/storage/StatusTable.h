#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"
#include "projectstore/storage/StatusRecord.h"

#include <cstdint>
#include <set>
#include <string>

// The summary of one status that the row cache keeps: its device and start
// index, its GPS position, its start time, sample time and sample count.
struct ids_time_t {
    std::uint64_t ID{};
    std::uint64_t deviceID{};
    std::uint64_t startIndex{};
    double gps_lat{};
    double gps_long{};
    double gps_alt{};
    std::int64_t start_time_s{};
    std::int32_t start_time_ns{};
    std::int64_t sample_time_s{};
    std::int32_t sample_time_ns{};
    std::uint64_t n_sample{};
    std::uint8_t continuousSurvey{};
};

// The table "status": one row per start (one continuous recording of one
// device). Its row cache holds the summary of every row.
class StatusTable : public IndexedTable<StatusTable, Project_Status_t, KnownIdSet, ids_time_t> {
public:
    static constexpr std::uint64_t s_current_version = 2;
    static constexpr bool s_shuffled = true;
    static constexpr const char* s_unknown_id_message = "unknown status id";
    static constexpr const char* s_unknown_version_message = "unknwon status table version";
    static bool acceptsVersion(std::uint64_t version) { return version <= 2; }
    static const h5::CompoundType& recordType() { return s_indexed_status_type; }
    static const h5::CompoundType& cacheEntryType() { return s_ids_time_type; }
    static ids_time_t cacheEntryOf(const Project_Status_t& status);

    // Appends the status under a new ID, which it writes into the record and returns.
    std::uint64_t appendStatus(Project_Status_t& status) { return appendRecord(status); }
    // Overwrites the row of the status's ID.
    void writeStatus(const Project_Status_t& status) { writeRecord(status); }
    void deleteStatus(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteStatus(std::uint64_t id) { deleteRecord(id); }

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_status_type;
    // The members of ids_time_t, by the names of the status record.
    static const h5::CompoundType s_ids_time_type;

private:
    friend class IndexedTableFiles;
};

StatusTable createStatusTable(h5::Location& location, const std::string& name);
StatusTable openStatusTable(const h5::Location& location, const std::string& name);
StatusTable copyStatusTable(const StatusTable& source, h5::Location& location,
                            const std::string& name);
