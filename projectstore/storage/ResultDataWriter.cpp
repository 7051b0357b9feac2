/*
 * Writes new results in two phases: first every group is created, which collects the rows still to
 * be written, then those rows are stored in one go. The types, the sub-dataset maker and the
 * metadata cache hold are shared by all calls.
 */
#include "projectstore/storage/ResultDataWriter.h"

#include "projectstore/storage/ParallelDeflate.h"

#include <stdexcept>
#include <utility>

// The later members are built from m_vector_data, not from the parameter, which has been moved
// from by then; m_vector_data must therefore stay declared first.
ResultDataWriter::ResultDataWriter(h5::Group vectorData)
    : m_vector_data(std::move(vectorData)), m_metadata_cache(holdMetadataCache(m_vector_data)),
      m_types(m_vector_data), m_sub_tables(ResultDataGroupFiles::subTableMaker()) {}

h5::MetadataCacheReserve ResultDataWriter::holdMetadataCache(const h5::Group& vectorData) {
    return h5::MetadataCacheReserve(vectorData, s_metadata_cache_bytes);
}

std::vector<std::shared_ptr<ResultDataGroup>>
ResultDataWriter::write(std::span<const std::uint64_t> ids,
                        std::span<const PreparedResultData> prepared) {
    if (ids.size() != prepared.size())
        throw std::invalid_argument("every new result data group needs its id");
    std::vector<PendingRows> pending;
    std::vector<std::shared_ptr<ResultDataGroup>> groups;
    groups.reserve(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k)
        groups.push_back(std::make_shared<ResultDataGroup>(ResultDataGroupFiles::createFilledGroup(
            m_vector_data, ids[k], prepared[k], m_types, m_sub_tables, pending)));
    // Rows whose made chunks do not fit their sub-dataset go through writeAllRows. The entries
    // point into `pending`, which must not grow from here on.
    std::vector<DeflatedDataSetRows> others;
    for (PendingRows& rows : pending) {
        if (!rows.chunksFit)
            others.push_back(
                {.dataSet = &rows.dataSet, .rows = rows.rows, .memoryType = rows.memoryType});
    }
    writeAllRows(others);
    for (PendingRows& rows : pending) {
        if (rows.chunksFit)
            storeMadeChunks(rows.dataSet, *rows.rows);
    }
    return groups;
}

std::vector<std::shared_ptr<ResultDataGroup>>
ResultDataWriter::write(std::span<const std::uint64_t> ids,
                        std::span<const ResultDataContents> contents) {
    if (ids.size() != contents.size())
        throw std::invalid_argument("every new result data group needs its id");
    std::vector<PreparedResultData> prepared;
    prepared.reserve(contents.size());
    // The contents are const, so each result is copied into its preparation. `prepared` has to
    // outlive the nested write, whose pending rows point into it.
    for (const ResultDataContents& result : contents)
        prepared.push_back(m_preparer.prepare(result));
    return write(ids, prepared);
}
