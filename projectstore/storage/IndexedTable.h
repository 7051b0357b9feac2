#pragma once

#include "platform/h5/DataSet.h"
#include "projectstore/storage/KnownIds.h"
#include "projectstore/storage/RowCache.h"
#include "projectstore/storage/RowRuns.h"
#include "projectstore/storage/TableRows.h"
#include "projectstore/storage/UniquelyIndexedTraits.h"
#include "projectstore/storage/VersionTraits.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// What the five indexed tables of the project file share: a dataset of
// Record rows, each with a unique ID, kept in ascending ID order so that the
// row of an ID is its rank among the known IDs; the ids from "next_id" and
// the "version" attribute (the two mixins); and, when CacheEntry is not
// void, a row cache of some columns of every row, switched on by
// initCaching and kept equal to the file by every append, write and delete.
//
// Ids stores the known IDs (KnownIdSet or KnownIdSequence). Table, the
// derived table class, provides the public statics:
//   recordType()          the record compound type;
//   s_unknown_id_message  the text of the std::out_of_range of an unknown ID;
// and, with a cache, cacheEntryType() (the compound through which the
// cached columns are read) and cacheEntryOf(record).
//
// The known IDs and the cache change only after the file did: a failing
// operation leaves table and file in step. One thread at a time uses a table.
template <class Table, class Record, class Ids, class CacheEntry = void>
class IndexedTable : public UniquelyIndexedTraits<Table>, public VersionTraits<Table> {
public:
    using Row = Record;
    using KnownIdStore = Ids;

    static constexpr bool s_caches_rows = !std::is_void_v<CacheEntry>;

    const h5::DataSet& dataSet() const { return m_data_set; }
    const auto& getKnownIds() const { return m_known_ids.ids(); }

    bool isCaching() const requires s_caches_rows { return m_cache.isOn(); }

    // Reads the cached columns of every row and switches the cache on.
    void initCaching() requires s_caches_rows {
        m_cache.fill(m_data_set.read<CacheEntry>(0, m_data_set.rows(), Table::cacheEntryType()));
    }

    // Switches the cache off and frees it.
    void stopCaching() requires s_caches_rows { m_cache.stop(); }

protected:
    IndexedTable() = default;
    explicit IndexedTable(h5::DataSet dataSet) : m_data_set(std::move(dataSet)) {}

    const std::vector<CacheEntry>& cacheEntries() const requires s_caches_rows {
        return m_cache.entries();
    }

    // Replaces the cache entry of a row whose cached columns the table
    // changed in the file by itself.
    template <class Entry = CacheEntry>
    void setCachedEntry(std::uint64_t row, const Entry& entry) requires s_caches_rows {
        if (m_cache.isOn())
            m_cache.set(row, entry);
    }

    const Ids& knownIds() const { return m_known_ids; }
    void takeKnownIds(Ids ids) { m_known_ids = std::move(ids); }

    // The row of an ID: from the cache when it is on, else its rank among
    // the known IDs; std::out_of_range when the table does not hold it.
    std::uint64_t getIdIndex(std::uint64_t id) const {
        std::optional<std::uint64_t> row;
        if constexpr (s_caches_rows) {
            if (m_cache.isOn())
                row = m_cache.rowOf(id);
            else
                row = m_known_ids.rowOf(id);
        } else {
            row = m_known_ids.rowOf(id);
        }
        if (!row)
            throw std::out_of_range(Table::s_unknown_id_message);
        return *row;
    }

    // Appends the record as the new last row under the next ID, which it
    // writes into the record's ID and returns. A "next_id" that does not lie
    // above every stored ID would break the order of the rows: such a file
    // is refused with std::runtime_error "corrupted file".
    std::uint64_t appendRecord(Record& record) {
        return appendRecords(std::span<Record>(&record, 1));
    }

    // Appends the records as new last rows under consecutive new IDs, in
    // one extent change and one write, and returns the first ID; the
    // checks are appendRecord's. No records take no ID.
    std::uint64_t appendRecords(std::span<Record> records) {
        if (records.empty())
            return this->viewNextId();
        const std::uint64_t first = this->getNextIds(records.size());
        if (first <= m_known_ids.largest())
            throw std::runtime_error("corrupted file");
        for (std::size_t k = 0; k < records.size(); ++k)
            records[k].ID = first + k;
        appendRows<Record>(m_data_set, Table::recordType(), std::span<const Record>(records));
        for (const Record& record : records) {
            m_known_ids.appendLargest(record.ID);
            if constexpr (s_caches_rows) {
                if (m_cache.isOn())
                    m_cache.append(Table::cacheEntryOf(record));
            }
        }
        return first;
    }

    // Overwrites the row of the record's ID.
    void writeRecord(const Record& record) {
        const std::uint64_t row = getIdIndex(record.ID);
        m_data_set.write<Record>(row, std::span<const Record>(&record, 1), Table::recordType());
        if constexpr (s_caches_rows) {
            if (m_cache.isOn())
                m_cache.set(row, Table::cacheEntryOf(record));
        }
    }

    // Deletes the rows of the IDs, which are all mapped to their rows before
    // anything changes.
    void deleteRecords(const std::set<std::uint64_t>& ids) {
        std::vector<std::uint64_t> rows;
        rows.reserve(ids.size());
        for (const std::uint64_t id : ids)
            rows.push_back(getIdIndex(id));
        const RowRuns deleted =
            deleteRows<Record>(m_data_set, Table::recordType(), runsOfRows(rows));
        m_known_ids.eraseRows(deleted);
        if constexpr (s_caches_rows) {
            if (m_cache.isOn())
                m_cache.eraseRows(deleted);
        }
    }

    void deleteRecord(std::uint64_t id) { deleteRecords({id}); }

private:
    h5::DataSet m_data_set;
    Ids m_known_ids;
    [[no_unique_address]] RowCache<CacheEntry> m_cache;
};
