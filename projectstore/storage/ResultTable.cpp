/*
 * Reads and appends result rows and answers which results belong to which channels. Lookups by ID
 * turn IDs into row numbers through the sorted known IDs, then read those rows from the file.
 * Channel questions scan a narrow view of all rows instead, so each call costs a pass over the
 * table.
 */
#include "projectstore/storage/ResultTable.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

const h5::CompoundType ResultTable::s_indexed_result_type = createResultType();

// A 24-byte view of the 456-byte row, so that a scan doesn't load whole results into memory.
const h5::CompoundType ResultTable::s_chans_view_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_chans_t, ID)},
     {"VchanID", h5::DataType::uint64(), offsetof(ids_chans_t, VchanID)},
     {"IchanID", h5::DataType::uint64(), offsetof(ids_chans_t, IchanID)}},
    sizeof(ids_chans_t));

Project_Result_t ResultTable::getResult(std::uint64_t id) const {
    return dataSet().read<Project_Result_t>(getIdIndex(id), 1, recordType()).front();
}

std::vector<std::uint64_t> ResultTable::appendResults(std::vector<Project_Result_t>& results) {
    appendRecords(results);
    std::vector<std::uint64_t> ids;
    ids.reserve(results.size());
    // Runs after the append, because that is what puts the new IDs into the records.
    for (const Project_Result_t& result : results)
        ids.push_back(result.ID);
    return ids;
}

std::vector<Project_Result_t> ResultTable::getResults(const std::set<std::uint64_t>& ids) const {
    // Called once per run: rows 3, 4 and 7 give the calls (3, 2) and (7, 1).
    return readResults(ids, [this](std::uint64_t first, std::uint64_t count) {
        return dataSet().read<Project_Result_t>(first, count, recordType());
    });
}

// The requested IDs ascend, so the search for each starts where the search
// for the previous one ended.
std::set<std::uint64_t> ResultTable::getIdIndexes(const std::set<std::uint64_t>& ids) const {
    const auto& known = knownIds().ids();
    std::set<std::uint64_t> rows;
    auto found = known.begin();
    for (const std::uint64_t id : ids) {
        // With known IDs 2, 5, 9 and requested 5, 9, the search stops at positions 1 and 2, which
        // are the rows.
        found = std::lower_bound(found, known.end(), id);
        // The end test comes first, as the end iterator must not be dereferenced.
        if (found == known.end() || *found != id)
            throw std::out_of_range(s_unknown_id_message);
        // Rows come out ascending, so the end is the right hint and the insertion is cheap.
        rows.insert(rows.end(), static_cast<std::uint64_t>(found - known.begin()));
    }
    return rows;
}

std::vector<ids_chans_t> ResultTable::chanColumns() const {
    return dataSet().read<ids_chans_t>(0, dataSet().rows(), s_chans_view_type);
}

std::set<std::uint64_t> ResultTable::getByChan(std::uint64_t chanID) const {
    std::set<std::uint64_t> ids;
    for (const ids_chans_t& row : chanColumns()) {
        if (row.VchanID == chanID || row.IchanID == chanID)
            ids.insert(ids.end(), row.ID);
    }
    return ids;
}

std::set<std::uint64_t> ResultTable::getByIVChan(std::uint64_t vChanID,
                                                 std::uint64_t iChanID) const {
    std::set<std::uint64_t> ids;
    for (const ids_chans_t& row : chanColumns()) {
        // Passing s_no_i_channel as iChanID finds the results computed from this V channel alone.
        if (row.VchanID == vChanID && row.IchanID == iChanID)
            ids.insert(ids.end(), row.ID);
    }
    return ids;
}

std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>>
ResultTable::getChansIdToId() const {
    std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>> byChannels;
    for (const ids_chans_t& row : chanColumns())
        byChannels[row.IchanID][row.VchanID].insert(row.ID);
    return byChannels;
}

std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
ResultTable::getIdToChansId() const {
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> channels;
    // The pair holds V before I, the reverse of the nesting in getChansIdToId.
    for (const ids_chans_t& row : chanColumns())
        channels.emplace(row.ID, std::pair(row.VchanID, row.IchanID));
    return channels;
}

std::set<std::uint64_t> ResultTable::getKnownIds() const {
    // The qualification is needed: the plain name would call this method again without end.
    const auto& ids = IndexedTable::getKnownIds();
    return {ids.begin(), ids.end()};
}

ResultTable createResultTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<ResultTable>(location, name);
}

ResultTable openResultTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<ResultTable>(location, name);
}

ResultTable copyResultTable(const ResultTable& source, h5::Location& location,
                            const std::string& name) {
    return IndexedTableFiles::copy(source, location, name);
}
