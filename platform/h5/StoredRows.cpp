/*
 * Reads compressed chunks as stored and decodes them without HDF5's own read path.
 * StoredRows::read first decides whether that is possible, then collects the chunk sizes, and only
 * then loads all chunks into one buffer; an empty result tells the caller to read through HDF5
 * instead. decodeInto later inflates one chunk and copies its rows to their place in the output.
 * It changes no member, and different chunks write different rows, so calls for different indexes
 * can share one output block.
 */
#include "platform/h5/StoredRows.h"

#include "platform/h5/LibraryCall.h"
#include "platform/h5/RawChunks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace h5 {
namespace {

// zlib inflates no stream to more than this many times its size.
constexpr std::uint64_t s_largest_deflate_ratio = 1032;

// Whether a member is a number that a conversion to an equal type copies.
bool isNumber(const DataType& type) {
    return type.typeClass() == TypeClass::Integer || type.typeClass() == TypeClass::Float;
}

// Whether every chunk of the dataset is stored.
bool everyChunkStored(const DataSet& dataSet, std::uint64_t chunkRows) {
    const std::uint64_t rows = dataSet.rows();
    hsize_t stored = 0;
    const hid_t space = checked<DataSetException>("cannot read the dataspace of a dataset",
                                                  [&] { return H5Dget_space(dataSet.id()); });
    // These direct calls run under the lock that read holds; the function takes none itself.
    const herr_t status = H5Dget_num_chunks(dataSet.id(), space, &stored);
    H5Sclose(space);
    if (status < 0)
        throw DataSetException(failureText("cannot count the chunks of a dataset"));
    // Rounds up, so a partly filled last chunk counts: 250 rows in chunks of 100 need 349 / 100 =
    // 3. chunkRows must not be 0, which read rules out beforehand.
    return stored == (rows + chunkRows - 1) / chunkRows;
}

} // namespace

std::optional<std::vector<StoredRows::MemberCopy>>
StoredRows::memberCopies(const CompoundType& stored, const CompoundType& memory) {
    // decodeInto copies at these offsets without a bounds check, so both layouts must keep their
    // members inside the record.
    if (!stored.membersWithinRecord() || !memory.membersWithinRecord())
        return std::nullopt;
    const std::vector<CompoundMember> storedMembers = stored.members();
    std::vector<MemberCopy> copies;
    for (const CompoundMember& member : memory.members()) {
        const auto source =
            std::find_if(storedMembers.begin(), storedMembers.end(),
                         [&](const CompoundMember& candidate) { return candidate.name == member.name; });
        // The copy converts nothing, so a 32-bit stored member wanted as 64-bit, or a member that
        // is no number, sends the whole read back to HDF5. Stored members that the memory type
        // does not name are simply left out.
        if (source == storedMembers.end() || !isNumber(member.type) ||
            !(source->type == member.type))
            return std::nullopt;
        copies.push_back({.storedOffset = source->offset,
                          .memoryOffset = member.offset,
                          .size = member.type.size()});
    }
    return copies;
}

std::optional<StoredRows> StoredRows::read(const DataSet& dataSet, std::uint64_t first,
                                           std::uint64_t count, const CompoundType& memoryType) {
    // Held through every step, so that the chunks are read in one stretch.
    const auto lock = lockLibrary();
    // Comes before the tests that return nothing, so a range beyond the dataset throws instead of
    // looking like an unsupported layout.
    dataSet.checkReadable(first, count, 0);
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    if (chunkRows == 0 || !shuffleDeflateLevel(dataSet))
        return std::nullopt;
    const DataType storedType = dataSet.storedType();
    if (storedType.typeClass() != TypeClass::Compound)
        return std::nullopt;
    std::optional<std::vector<MemberCopy>> members =
        memberCopies(CompoundType(storedType), memoryType);
    if (!members || !everyChunkStored(dataSet, chunkRows))
        return std::nullopt;
    StoredRows rows;
    rows.m_first = first;
    rows.m_count = count;
    rows.m_chunk_rows = chunkRows;
    rows.m_stored_size = storedType.size();
    rows.m_memory_size = memoryType.size();
    rows.m_members = std::move(*members);
    // Without this return an empty range inside a chunk would still load it: for first 5 and
    // chunks of 10 rows, the loop below starts at 0, which is less than 5.
    if (count == 0)
        return rows;
    const RawChunkReader reader(dataSet);
    std::size_t stored = 0;
    // Starts at the chunk that holds the first row: rows 250 to 349 in chunks of 100 give the
    // chunks at 200 and 300.
    for (std::uint64_t chunk = first / chunkRows * chunkRows; chunk < first + count;
         chunk += chunkRows) {
        const std::uint64_t size = reader.storedSize(chunk);
        // Refuses an impossible size before the buffer is allocated. A chunk of 1000 rows of 24
        // bytes is 24000 bytes, and 24000 / 1032 = 23, so 22 stored bytes throw and 23 pass.
        if (chunkRows * rows.m_stored_size / s_largest_deflate_ratio > size)
            throw std::runtime_error("the chunk at row " + std::to_string(chunk) + " stores " +
                                     std::to_string(size) + " bytes, too few to inflate to its " +
                                     std::to_string(chunkRows) + " rows");
        rows.m_chunks.push_back({.firstRow = chunk, .offset = stored, .size = size});
        stored += size;
    }
    rows.m_bytes = MappedBytes(stored);
    for (const Chunk& chunk : rows.m_chunks) {
        const std::span<std::uint8_t> bytes =
            rows.m_bytes.bytes().subspan(chunk.offset, chunk.size);
        // A nonzero mask means a filter was skipped on this chunk, while decodeInto undoes both;
        // one such chunk gives up the whole read.
        if (reader.readInto(chunk.firstRow, bytes) != 0)
            return std::nullopt;
    }
    return rows;
}

void StoredRows::decodeInto(std::size_t index, std::span<std::uint8_t> rows) const {
    // The block must hold the whole range, even though one call fills only the rows of one chunk.
    if (rows.size() < m_count * m_memory_size)
        throw DataTypeException("a block of " + std::to_string(rows.size()) +
                                " bytes cannot hold " + std::to_string(m_count) + " rows of " +
                                std::to_string(m_memory_size) + " bytes");
    const Chunk& chunk = m_chunks.at(index);
    // The chunk is decoded in full even when few of its rows are wanted, since shuffling spreads
    // each record over the whole chunk. A last chunk that the dataset only partly fills also
    // decodes to m_chunk_rows rows.
    const std::vector<std::uint8_t> records =
        inflateUnshuffle(m_bytes.bytes().subspan(chunk.offset, chunk.size), m_stored_size,
                         m_chunk_rows * m_stored_size);
    // Keeps the rows that lie both in the chunk and in the range. For rows 250 to 349, the chunk
    // at 200 gives rows 250 to 299: row 250 is its record 50 and goes to output row 0. The chunk
    // at 300 fills output rows 50 to 99.
    const std::uint64_t begin = std::max(chunk.firstRow, m_first);
    const std::uint64_t end = std::min(chunk.firstRow + m_chunk_rows, m_first + m_count);
    for (std::uint64_t row = begin; row < end; ++row) {
        const std::uint8_t* record = records.data() + (row - chunk.firstRow) * m_stored_size;
        std::uint8_t* out = rows.data() + (row - m_first) * m_memory_size;
        for (const MemberCopy& member : m_members)
            std::memcpy(out + member.memoryOffset, record + member.storedOffset, member.size);
    }
}

} // namespace h5
