#pragma once

#include "platform/h5/Group.h"
#include "platform/h5/MetadataCacheReserve.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultDataPreparation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Writes the data groups of new results into the vector data group for as
// long as it lives (a run's write stage, say): the record types of /global
// are opened and checked once, and the property lists of the sub-datasets
// built once, when it is built, and closed with it, and
// the file's metadata cache is held at 64 MiB at least meanwhile, so that
// the headers and indexes of the groups made stay in memory until the file
// writes them.
class ResultDataWriter {
public:
    // std::runtime_error "corrupted file" for a record type of /global that
    // is no record of its sub-dataset.
    explicit ResultDataWriter(h5::Group vectorData);

    // Creates the group of ids[k] holding prepared[k], for every k, and
    // returns them in that order. The prepared chunks of all their
    // sub-datasets but the filters are stored past the filter pipeline, as
    // the bytes that the pipeline would store (see ParallelDeflate.h), once
    // every group is made. A failure leaves the groups made so far to the
    // caller, who removes them; ids and contents of different counts are
    // refused with std::invalid_argument before anything is made.
    std::vector<std::shared_ptr<ResultDataGroup>>
    write(std::span<const std::uint64_t> ids, std::span<const PreparedResultData> prepared);
    // The same for contents prepared here, on the calling thread.
    std::vector<std::shared_ptr<ResultDataGroup>>
    write(std::span<const std::uint64_t> ids, std::span<const ResultDataContents> contents);

    // What prepares the contents of new results, on any thread.
    const ResultDataPreparer& preparer() const { return m_preparer; }

    // Holds the metadata cache of the file of `vectorData` as large as a
    // writer holds it, for as long as the hold lives.
    static h5::MetadataCacheReserve holdMetadataCache(const h5::Group& vectorData);

private:
    static constexpr std::size_t s_metadata_cache_bytes = 64 * 1024 * 1024;

    h5::Group m_vector_data;
    h5::MetadataCacheReserve m_metadata_cache;
    ResultRecordTypes m_types;
    ChunkedDataSetMaker m_sub_tables;
    ResultDataPreparer m_preparer;
};
