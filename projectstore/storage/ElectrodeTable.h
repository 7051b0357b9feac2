#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ElectrodeRecord.h"
#include "projectstore/storage/ElectrodeSearches.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

// The columns of an electrode row that its device-and-number view reads.
struct ElectrodeNumbering {
    std::uint64_t ID{};
    std::uint64_t deviceID{};
    std::uint64_t raw_num{};
};

// The location columns of an electrode row, as its location view reads them.
struct ElectrodeLocation {
    double latitude{};
    double longitude{};
    double altitude{};
    double depth{};
};

// The table "electrodes": one row per electrode of a device. Its row cache
// holds whole records. Every reader answers from the cache when it is on,
// and otherwise reads the file: a getter its row (the whole record, or its
// columns through a view), the ID lookups by device the device-and-number
// view of every row, getByDevice and the searches every whole row. An ID
// that the table does not hold gives std::out_of_range "unknown electrode
// id" before anything changes.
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

    // The raw number of a device's placeholder electrode, which stands for
    // the electrodes of another unit.
    static constexpr std::uint64_t s_placeholder_number = std::numeric_limits<std::uint64_t>::max();

    // Appends the electrode under a new ID and returns the ID. With
    // autoNumber its raw number becomes one more than the largest raw
    // number of its device (placeholders left out), 1 for a device without
    // numbered electrodes.
    std::uint64_t appendElectrode(Project_Electrode_t electrode, bool autoNumber);
    // Overwrites the row of the electrode's ID.
    void writeElectrode(const Project_Electrode_t& electrode) { writeRecord(electrode); }
    void deleteElectrode(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteElectrode(std::uint64_t id) { deleteRecord(id); }

    Project_Electrode_t getElectrode(std::uint64_t id) const;
    std::uint64_t getElectrodeDeviceId(std::uint64_t id) const;
    bool getInfinity(std::uint64_t id) const;
    GeographicPoint getLocation(std::uint64_t id) const;
    // The four location columns (latitude, longitude, altitude, depth), the
    // numbers of getLocation; not the raw_* columns.
    std::array<double, 4> getRawLocation(std::uint64_t id) const;

    // Writes the location columns of the electrode's row.
    void setLocation(std::uint64_t id, const GeographicPoint& location);
    // Writes the location columns of every electrode of the map, one write
    // per run of adjacent rows. Every ID is mapped to its row first, so an
    // ID that the table does not hold changes nothing. With the cache on,
    // the cache is read again from the file after the writes.
    void setLocation(const std::map<std::uint64_t, GeographicPoint>& locations);

    // The device's electrodes in ascending ID; none for an unknown device.
    std::vector<Project_Electrode_t> getByDevice(std::uint64_t deviceId) const;
    // Device ID -> its electrode IDs.
    std::map<std::uint64_t, std::set<std::uint64_t>> getIdByDevice() const;
    std::set<std::uint64_t> getIdByDevice(std::uint64_t deviceId) const;
    // Device ID -> raw number -> electrode IDs.
    std::map<std::uint64_t, std::multimap<std::uint64_t, std::uint64_t>> getIdByDeviceByNum() const;
    std::set<std::uint64_t> getIdByDeviceByNum(std::uint64_t deviceId, std::uint64_t rawNum) const;
    // Electrode ID -> device ID.
    std::map<std::uint64_t, std::uint64_t> getIdToDeviceId() const;

    // The searches of ElectrodeSearches.h over every electrode.
    std::vector<std::set<std::uint64_t>> getCoincidentElectrodes(double distance) const;
    std::vector<ElectrodeMatch> getEquivalentElectrodes(const std::vector<ElectrodePoint>& points,
                                                        std::uint64_t deviceId,
                                                        double tolerance) const;
    std::vector<ElectrodeMatch>
    getEquivalentElectrodes(const std::vector<Project_Electrode_t>& electrodes, double tolerance,
                            bool sameRawNumber) const;

protected:
    using IndexedTable::IndexedTable;

    // The ID of a row: the known ID of that rank. std::out_of_range past the last row.
    std::uint64_t getIndexId(std::uint64_t row) const;

    static const h5::CompoundType s_indexed_electrode_type;

private:
    friend class IndexedTableFiles;

    // Every electrode in row order: the cache, or the rows read into `rows`.
    const std::vector<Project_Electrode_t>&
    allElectrodes(std::vector<Project_Electrode_t>& rows) const;
    std::vector<ElectrodeNumbering> allNumberings() const;
    std::uint64_t nextRawNumber(std::uint64_t deviceId) const;
    // The members of the row of `id` that `view` holds.
    template <class Value> Value readMember(std::uint64_t id, const h5::CompoundType& view) const;
    const Project_Electrode_t& cachedElectrode(std::uint64_t id) const;
    ElectrodeLocation locationColumns(std::uint64_t id) const;
    void writeLocations(std::uint64_t firstRow, const std::vector<ElectrodeLocation>& locations);
    // Brings the cache entries of the rows written by writeLocations in step.
    void cacheLocations(std::uint64_t firstRow, const std::vector<ElectrodeLocation>& locations);
    void refreshCache();
};

ElectrodeTable createElectrodeTable(h5::Location& location, const std::string& name);
ElectrodeTable openElectrodeTable(const h5::Location& location, const std::string& name);
