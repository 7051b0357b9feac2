#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "platform/h5/MappedBytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace h5 {

// Rows of a chunked dataset whose filters are the shuffle of its stored
// element size then deflate, read in two steps: their chunks as stored,
// under the library lock, then decoded and converted to a memory compound
// past it, each chunk on any thread at once. The decoded rows are the bytes
// that DataSet::readRowBlock gives through HDF5: every member of the memory
// type is the stored member of its name, which has the same type, copied
// byte for byte; the bytes between the members stay as the buffer held them.
class StoredRows {
public:
    // The chunks that hold rows `first` .. first + count - 1, read as stored;
    // none when HDF5 has to read the rows itself: the dataset has no chunks,
    // other filters, a stored type that is no compound of members within its
    // record, a member of `memoryType` that it lacks or stores as another
    // type, or a chunk that is not stored or was stored with a filter
    // skipped. DataSetException for rows beyond the dataset; a stored size
    // beyond what the chunk can take throws std::runtime_error (see
    // readRawChunk).
    static std::optional<StoredRows> read(const DataSet& dataSet, std::uint64_t first,
                                          std::uint64_t count, const CompoundType& memoryType);

    std::size_t chunkCount() const { return m_chunks.size(); }

    // Decodes chunk `index` and writes its rows of the range, laid out as the
    // memory type, where they lie in `rows`, the whole range's rows;
    // std::runtime_error for a chunk that does not inflate to its rows.
    // Calls nothing of HDF5.
    void decodeInto(std::size_t index, std::span<std::uint8_t> rows) const;

private:
    // One member copied from a stored record into a memory row.
    struct MemberCopy {
        std::size_t storedOffset = 0;
        std::size_t memoryOffset = 0;
        std::size_t size = 0;
    };

    // A chunk's stored bytes lie in m_bytes from `offset` on: pages of
    // their own for them all, given back whole when the rows go.
    struct Chunk {
        std::uint64_t firstRow = 0;
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    StoredRows() = default;
    static std::optional<std::vector<MemberCopy>> memberCopies(const CompoundType& stored,
                                                               const CompoundType& memory);

    std::uint64_t m_first = 0;
    std::uint64_t m_count = 0;
    std::uint64_t m_chunk_rows = 0;
    std::size_t m_stored_size = 0;
    std::size_t m_memory_size = 0;
    std::vector<MemberCopy> m_members;
    std::vector<Chunk> m_chunks;
    MappedBytes m_bytes;
};

} // namespace h5
