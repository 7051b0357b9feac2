#include "projectstore/storage/ParallelInflate.h"

#include "platform/h5/StoredRows.h"

#include <mutex>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#include <optional>

namespace {

// Passed by the caller before it hands the chunks to oneTBB's threads and
// after they are done, and by each chunk's task before and after its work:
// this orders the hand-overs, made inside oneTBB, for the thread sanitizer.
void passChunkHandOver() {
    static std::mutex handOver;
    std::lock_guard guard(handOver);
}

// Every chunk decoded into its rows. The calling thread waits for them in
// isolation: it takes no other task of oneTBB's meanwhile, such as a stage
// of the processing pipeline that would hold it past its own work.
void decodeChunks(const h5::StoredRows& stored, std::span<std::uint8_t> rows) {
    passChunkHandOver();
    oneapi::tbb::this_task_arena::isolate([&] {
        oneapi::tbb::parallel_for(
            oneapi::tbb::blocked_range<std::size_t>(0, stored.chunkCount(), 1),
            [&](const oneapi::tbb::blocked_range<std::size_t>& chunks) {
                passChunkHandOver();
                for (std::size_t k = chunks.begin(); k != chunks.end(); ++k)
                    stored.decodeInto(k, rows);
                passChunkHandOver();
            },
            oneapi::tbb::simple_partitioner());
    });
    passChunkHandOver();
}

} // namespace

void readRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::span<std::uint8_t> rows,
                  const h5::CompoundType& rowType) {
    const std::size_t rowSize = rowType.size();
    if (rowSize != 0 && rows.size() % rowSize == 0) {
        if (const std::optional<h5::StoredRows> stored =
                h5::StoredRows::read(dataSet, first, rows.size() / rowSize, rowType)) {
            decodeChunks(*stored, rows);
            return;
        }
    }
    dataSet.readRowBlock(first, rows, rowType);
}
