#include "projectstore/storage/ResultTable.h"

const h5::CompoundType ResultTable::s_indexed_result_type = createResultType();

std::set<std::uint64_t> ResultTable::getKnownIds() const {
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
