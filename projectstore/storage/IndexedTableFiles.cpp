/*
 * Reads the IDs of a stored table through a one-member compound and refuses a column from which
 * ranks could not serve as rows.
 */
#include "projectstore/storage/IndexedTableFiles.h"

#include "platform/h5/CompoundType.h"

#include <algorithm>
#include <functional>

namespace {

struct IdColumn {
    std::uint64_t ID;
};

const h5::CompoundType& idColumnType() {
    static const h5::CompoundType type({{"ID", h5::DataType::uint64(), 0}}, sizeof(IdColumn));
    return type;
}

} // namespace

std::vector<std::uint64_t> IndexedTableFiles::readIdColumn(const h5::DataSet& dataSet) {
    const h5::DataType stored = dataSet.storedType();
    // Checked before the read, which needs a member named "ID" to match.
    if (stored.typeClass() != h5::TypeClass::Compound || !h5::CompoundType(stored).hasMember("ID"))
        throw std::runtime_error("corrupted file");
    const std::vector<IdColumn> column = dataSet.read<IdColumn>(0, dataSet.rows(), idColumnType());
    std::vector<std::uint64_t> ids;
    ids.reserve(column.size());
    for (const IdColumn& row : column)
        ids.push_back(row.ID);
    // Equal neighbours count as disorder too: 3, 5, 5 is refused, 3, 5, 9 passes, as do no rows.
    // KnownIds::rowOf searches by halving and relies on this.
    if (std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) != ids.end())
        throw std::runtime_error("corrupted file");
    return ids;
}
