#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"
#include "projectstore/storage/StatusRecord.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// The columns of a status row that the device and start-index lookups read
// when the cache is off.
struct ids_device_t {
    std::uint64_t ID{};
    std::uint64_t deviceID{};
    std::uint64_t startIndex{};
};

// The GPS columns of a status row.
struct ids_gps_t {
    std::uint64_t ID{};
    double gps_lat{};
    double gps_long{};
    double gps_alt{};
};

// The version columns of a status row. TXused is read as the byte stored
// (0 false, anything else true), so a damaged byte is no invalid bool.
struct ids_version_t {
    std::uint64_t ID{};
    std::int32_t RXVersion{};
    std::uint8_t TXused{};
};

// The table "status": one row per start (one continuous recording of one
// device). Its row cache holds the summary of every row; every reader
// answers from the cache when it is on, and reads the columns it needs
// through a view of the row otherwise (getStatus and getRxVersionTxUsed
// always read the file). Searches that find nothing give s_not_found.
class StatusTable : public IndexedTable<StatusTable, Project_Status_t, KnownIdSet, ids_time_t> {
public:
    static constexpr std::uint64_t s_current_version = 2;
    static constexpr bool s_shuffled = true;
    static constexpr const char* s_unknown_id_message = "unknown status id";
    static constexpr const char* s_unknown_version_message = "unknwon status table version";
    static constexpr std::uint64_t s_not_found = std::numeric_limits<std::uint64_t>::max();
    static bool acceptsVersion(std::uint64_t version) { return version <= 2; }
    static const h5::CompoundType& recordType() { return s_indexed_status_type; }
    static const h5::CompoundType& cacheEntryType() { return s_ids_time_type; }
    static ids_time_t cacheEntryOf(const Project_Status_t& status);

    // Appends the status under a new ID, which it writes into the record and
    // returns; a failed append leaves the record as it was.
    std::uint64_t appendStatus(Project_Status_t& status);
    // Overwrites the row of the status's ID.
    void writeStatus(const Project_Status_t& status) { writeRecord(status); }
    void deleteStatus(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteStatus(std::uint64_t id) { deleteRecord(id); }

    // The readers of one status throw std::out_of_range for an ID that the
    // table does not hold.
    Project_Status_t getStatus(std::uint64_t id) const;
    ids_time_t getStatusTrimmed(std::uint64_t id) const;
    // (gps_lat, gps_long, gps_alt).
    std::array<double, 3> getStatusGps(std::uint64_t id) const;
    std::uint64_t getDevice(std::uint64_t id) const;
    std::uint64_t getStartIndex(std::uint64_t id) const;

    // deviceID -> (startIndex -> status ID) and, for one device, startIndex
    // -> status ID. Of two statuses of a device with the same start index,
    // the first row wins.
    std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> getByDevice() const;
    std::map<std::uint64_t, std::uint64_t> getByDevice(std::uint64_t deviceID) const;
    // status ID -> deviceID.
    std::map<std::uint64_t, std::uint64_t> getDeviceByStatus() const;
    // status ID -> (deviceID, n_sample).
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
    getDeviceNsampleByStatus() const;
    // status ID -> (RXVersion, TXused).
    std::map<std::uint64_t, std::pair<int, bool>> getRxVersionTxUsed() const;
    // Whether the device has a status, and the largest start index of its
    // statuses (0 when it has none).
    std::pair<bool, std::uint64_t> getLastStartIndex(std::uint64_t deviceID) const;

    // The first status (in row order) of the device that starts exactly at
    // `start`, and also has `nSample` samples for the second form.
    std::uint64_t findByStartTime(std::uint64_t deviceID, const HighPrecisionTime& start) const;
    std::uint64_t findByNsampleStartTime(std::uint64_t deviceID, std::uint64_t nSample,
                                         const HighPrecisionTime& start) const;
    // The groups of statuses that share an instant (statusOverlapGroups).
    std::vector<std::set<std::uint64_t>> getOverlappingStatus() const;

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_status_type;
    // The members of ids_time_t, by the names of the status record.
    static const h5::CompoundType s_ids_time_type;
    // The members of ids_device_t, ids_gps_t and ids_version_t.
    static const h5::CompoundType s_ids_device_type;
    static const h5::CompoundType s_ids_gps_type;
    static const h5::CompoundType s_ids_version_type;

private:
    friend class IndexedTableFiles;

    // `answer` of the row of the ID: its cache entry, or its View read
    // through `viewType`.
    template <class View, class Answer>
    auto answerForRow(std::uint64_t id, const h5::CompoundType& viewType, Answer answer) const;
    // `answer` of every row in row order: the cache, or every row's View
    // read through `viewType`.
    template <class View, class Answer>
    auto answerForRows(const h5::CompoundType& viewType, Answer answer) const;
    // The ID of the first row whose summary matches, or s_not_found.
    template <class Match> std::uint64_t firstIdWhere(Match match) const;
};

StatusTable createStatusTable(h5::Location& location, const std::string& name);
StatusTable openStatusTable(const h5::Location& location, const std::string& name);
StatusTable copyStatusTable(const StatusTable& source, h5::Location& location,
                            const std::string& name);
