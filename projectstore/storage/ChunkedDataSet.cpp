/*
 * Turns one set of options into the HDF5 creation properties, access properties and dataspace of a
 * dataset. createChunkedDataSet builds them for each call, while ChunkedDataSetMaker keeps the
 * property lists and reuses them.
 */
#include "projectstore/storage/ChunkedDataSet.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A chunk is never longer than a fixed length.
std::uint64_t chunkRowsOf(const ChunkedDataSetOptions& options) {
    // With 1000 chunk rows, a dataset of 300 rows gets chunks of 300, while a growing one (0 rows)
    // keeps 1000.
    return options.rows == 0 ? options.chunkRows : std::min(options.chunkRows, options.rows);
}

h5::DataSetCreationProperties creationProperties(const ChunkedDataSetOptions& options) {
    h5::DataSetCreationProperties properties;
    if (options.chunkRows != 0) {
        properties.setChunkRows(chunkRowsOf(options));
        // HDF5 runs filters in the order they are added, so shuffle has to come before deflate to
        // regroup the bytes it compresses.
        if (options.shuffle)
            properties.addShuffle();
        properties.addDeflate(options.deflateLevel);
    }
    if (options.noAttributesHint)
        properties.setNoAttributesHint();
    return properties;
}

h5::DataSetAccessProperties accessProperties(const ChunkedDataSetOptions& options) {
    h5::DataSetAccessProperties properties;
    if (options.noChunkCache)
        properties.setChunkCache({0, 0, 1.0});
    return properties;
}

h5::DataSpace space(const ChunkedDataSetOptions& options) {
    // HDF5 lets only chunked datasets grow, so 0 rows without chunks makes a fixed, empty dataset.
    if (options.rows == 0 && options.chunkRows != 0)
        return h5::DataSpace::rows(0, h5::DataSpace::s_unlimited);
    return h5::DataSpace::fixedRows(options.rows);
}

} // namespace

h5::DataSet createChunkedDataSet(h5::Location& location, const std::string& name,
                                 const h5::DataType& type, const ChunkedDataSetOptions& options) {
    return location.createDataSet(name, type, space(options), creationProperties(options),
                                  accessProperties(options));
}

ChunkedDataSetMaker::ChunkedDataSetMaker(const ChunkedDataSetOptions& options)
    : m_options(options), m_creation(creationProperties(options)),
      m_access(accessProperties(options)) {
    if (options.chunkRows == 0)
        throw std::invalid_argument("a dataset maker needs chunks");
}

h5::DataSet ChunkedDataSetMaker::create(h5::Location& location, const std::string& name,
                                        const h5::DataType& type, std::uint64_t rows) {
    if (rows == 0)
        throw std::invalid_argument("a dataset maker makes datasets of rows");
    ChunkedDataSetOptions sized = m_options;
    sized.rows = rows;
    // Set on every call, from the untouched m_options, so a short dataset's reduced chunk length
    // does not carry over to the next one.
    m_creation.setChunkRows(chunkRowsOf(sized));
    return location.createDataSet(name, type, space(sized), m_creation, m_access);
}
