#include "projectstore/storage/ParallelInflate.h"

#include "platform/h5/StoredRows.h"
#include "projectstore/storage/ChunkTeam.h"

#include <optional>

void readRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::span<std::uint8_t> rows,
                  const h5::CompoundType& rowType) {
    const std::size_t rowSize = rowType.size();
    if (rowSize != 0 && rows.size() % rowSize == 0) {
        if (const std::optional<h5::StoredRows> stored =
                h5::StoredRows::read(dataSet, first, rows.size() / rowSize, rowType)) {
            runChunkTeam(stored->chunkCount(),
                         [&](std::uint64_t k) { stored->decodeInto(k, rows); });
            return;
        }
    }
    dataSet.readRowBlock(first, rows, rowType);
}
