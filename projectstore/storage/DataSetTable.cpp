#include "projectstore/storage/DataSetTable.h"

#include "platform/h5/RawChunks.h"
#include "projectstore/storage/ParallelInflate.h"

#include <algorithm>

namespace {

// Rows read at once: whole chunks, about this many bytes.
constexpr std::uint64_t s_block_bytes = 4ull << 20;

std::uint64_t blockRows(std::uint64_t chunkRows, std::uint64_t rowBytes, std::uint64_t rows) {
    if (chunkRows == 0)
        return std::max<std::uint64_t>(rows, 1);
    return std::max<std::uint64_t>(s_block_bytes / (chunkRows * rowBytes), 1) * chunkRows;
}

} // namespace

std::vector<bool> DataSetTable::readFlagColumn(const std::string& member) const {
    const std::vector<std::uint8_t> bytes =
        readColumn<std::uint8_t>(member, h5::DataType::boolean());
    return {bytes.begin(), bytes.end()};
}

void DataSetTable::writeFlagColumn(const std::string& member, const std::vector<bool>& flags) {
    const std::vector<std::uint8_t> bytes(flags.begin(), flags.end());
    writeColumn<std::uint8_t>(member, h5::DataType::boolean(), bytes);
}

std::vector<std::vector<bool>>
DataSetTable::readFlagColumns(const std::vector<std::string>& members) const {
    std::vector<std::vector<bool>> flags;
    for (const std::vector<std::uint8_t>& bytes :
         readColumns<std::uint8_t>(members, h5::DataType::boolean()))
        flags.emplace_back(bytes.begin(), bytes.end());
    return flags;
}

h5::CompoundType DataSetTable::columnsType(const std::vector<std::string>& members,
                                           const h5::DataType& type) {
    std::vector<h5::CompoundMember> packed;
    for (const std::string& member : members)
        packed.push_back({member, type, packed.size() * type.size()});
    return h5::CompoundType(packed, std::max<std::size_t>(packed.size(), 1) * type.size());
}

void DataSetTable::forEachRowBlock(const h5::CompoundType& rowType,
                                   const RowBlockTaker& take) const {
    h5::checkEveryChunkStored(m_data_set);
    const std::uint64_t rows = rowCount();
    const std::uint64_t rowBytes = rowType.size();
    const std::uint64_t step =
        blockRows(m_data_set.creationProperties().chunkRows(), rowBytes, rows);
    std::vector<std::uint8_t> block(std::min(step, rows) * rowBytes);
    for (std::uint64_t first = 0; first < rows; first += step) {
        const std::uint64_t count = std::min(step, rows - first);
        readRowBlock(m_data_set, first, {block.data(), count * rowBytes}, rowType);
        take(first, block.data(), count);
    }
}
