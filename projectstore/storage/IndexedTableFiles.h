#pragma once

#include "platform/h5/Location.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "projectstore/storage/StoredRecordType.h"
#include "projectstore/storage/TableRows.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Creating, opening and copying the dataset of an indexed table; the
// creators, openers and copiers of the five tables are built on these. Each
// table class names this class its friend and provides the public statics
// s_current_version, s_shuffled (whether its dataset shuffles before
// deflating), acceptsVersion(version) and s_unknown_version_message.
class IndexedTableFiles {
public:
    static constexpr std::uint64_t s_chunk_rows = 50;
    static constexpr unsigned s_deflate_level = 9;

    // An empty dataset of chunks of 50 rows, deflate 9, that grows without
    // limit, with "version" at the table's current version and "next_id" 1.
    template <class Table>
    static Table create(h5::Location& location, const std::string& name,
                        bool shuffle = Table::s_shuffled) {
        Table table(createChunkedDataSet(
            location, name, Table::recordType(),
            {.chunkRows = s_chunk_rows, .deflateLevel = s_deflate_level, .shuffle = shuffle}));
        table.createVersion(Table::s_current_version);
        table.createId();
        return table;
    }

    // Opens the dataset, refuses rows stored as no record of the table (see
    // checkStoredRecord) and a version that the table does not accept
    // (std::invalid_argument), and reads the ID of every row.
    template <class Table>
    static Table open(const h5::Location& location, const std::string& name) {
        Table table(location.dataSet(name));
        checkStoredRecord(table.dataSet().storedType(), Table::recordType(), false);
        if (!Table::acceptsVersion(table.getVersion()))
            throw std::invalid_argument(Table::s_unknown_version_message);
        table.takeKnownIds(typename Table::KnownIdStore(readIdColumn(table.dataSet())));
        return table;
    }

    // A copy of the source table under `name`: an HDF5 object copy (chunks,
    // filters and attributes kept) when the source is stored with the
    // table's current record type; otherwise a table rebuilt with that type
    // (chunks of 50 rows, deflate 9, no shuffle), its rows read from the
    // source member by member (a member the source lacks is 0), keeping the
    // source's IDs, row order and "next_id". The copy caches its rows when
    // the source does.
    template <class Table>
    static Table copy(const Table& source, h5::Location& location, const std::string& name) {
        Table copy = source.dataSet().storedType() == Table::recordType()
                         ? objectCopy(source, location, name)
                         : rebuilt(source, location, name);
        if constexpr (Table::s_caches_rows) {
            if (source.isCaching())
                copy.initCaching();
        }
        return copy;
    }

private:
    // The "ID" member of every row. A dataset whose type has no "ID"
    // member, or whose IDs do not ascend strictly (each row a new, larger
    // ID), is no table of this library: std::runtime_error "corrupted file".
    static std::vector<std::uint64_t> readIdColumn(const h5::DataSet& dataSet);

    template <class Table>
    static Table objectCopy(const Table& source, h5::Location& location, const std::string& name) {
        location.copyObject(source.dataSet(), name);
        return open<Table>(location, name);
    }

    template <class Table>
    static Table rebuilt(const Table& source, h5::Location& location, const std::string& name) {
        using Row = typename Table::Row;
        Table copy = create<Table>(location, name, false);
        copy.setNextId(source.viewNextId());
        const std::vector<Row> rows =
            source.dataSet().template read<Row>(0, source.dataSet().rows(), Table::recordType());
        h5::DataSet target = copy.dataSet();
        appendRows<Row>(target, Table::recordType(), rows);
        copy.takeKnownIds(source.knownIds());
        return copy;
    }
};
