/*
 * Lays each row list of a result out under a memory type built once and deflates it in chunks,
 * with no file access. Preparing only reads the shared types. The filters get no chunks here and
 * travel on inside the contents.
 */
#include "projectstore/storage/ResultDataPreparation.h"

#include "projectstore/storage/ResultSubTables.h"

#include <algorithm>
#include <utility>

ResultDataPreparer::ResultDataPreparer()
    : m_types({ResultRecordType<Project_Curve_t>::build()},
              {ResultRecordType<Project_Polarization_t>::build()},
              {ResultRecordType<Project_Stack_t>::build()},
              {ResultRecordType<Project_stack_sample_t>::build()}) {}

template <class Record>
DeflatedRows ResultDataPreparer::deflated(const std::vector<Record>& rows) const {
    const h5::CompoundType& type = std::get<MemoryType<Record>>(m_types).type;
    // 2500 rows ask for chunks of 1000 rows, 7 rows for chunks of 7, none for 0; this must stay
    // equal to the chunk size that the sub-dataset is created with.
    return deflatedRows(type.clearedRecords(rows.data(), rows.size()), type.size(),
                        std::min<std::uint64_t>(ResultDataGroupFiles::s_chunk_rows, rows.size()),
                        ResultDataGroupFiles::s_deflate_level);
}

PreparedResultData ResultDataPreparer::prepare(ResultDataContents contents) const {
    PreparedResultData prepared;
    prepared.polarization = deflated(contents.polarization);
    prepared.curves = deflated(contents.curves);
    prepared.vStack = deflated(contents.vStack);
    prepared.iStack = deflated(contents.iStack);
    prepared.stamps = deflated(contents.stamps);
    // Moved last, since the calls above still read the row lists.
    prepared.contents = std::move(contents);
    return prepared;
}
