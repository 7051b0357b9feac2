#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Group.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultSubTables.h"
#include "projectstore/storage/StoredRecordType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a result's data group is created with, in the order it is written.
struct ResultDataGroupSetup {
    std::uint64_t filters = 0;
    std::uint64_t stackSamplesV = 0;
    std::uint64_t stackSamplesI = 0;
    std::uint64_t polarizationRows = 0;
    std::uint64_t curveRows = 0;
    std::string psExtractor;
    std::string frontDetector;
    std::uint64_t positiveStacks = 0;
    std::uint64_t negativeStacks = 0;
    std::uint64_t postFilters = 0;
    std::string origFile;
    std::string seqFile;
};

// Creating and opening a result's data group and its sub-datasets; the
// creators and openers below are built on these. The sub-table classes name
// this class their friend.
class ResultDataGroupFiles {
public:
    static constexpr std::uint64_t s_chunk_rows = 1000;
    static constexpr unsigned s_deflate_level = 9;

    // A sub-dataset of `rows` rows for good, stored under its record's
    // committed type of /global (its datatype is a link to that type):
    // chunks of min(1000, rows) rows, shuffle then deflate 9 (0 rows: not
    // chunked, empty for good), the no-attributes hint, returned with the
    // chunk cache off. A committed type that is no record of the sub-table
    // (see checkStoredRecord, every member required) is refused before
    // anything is created (std::runtime_error "corrupted file").
    template <class Table>
    static Table createSubTable(h5::Group& group, const std::string& name, std::uint64_t rows) {
        using RecordType = typename Table::RecordType;
        const h5::DataType type =
            group.committedType(std::string("/global/") + RecordType::s_committed_name);
        checkStoredRecord(type, RecordType::build(), true);
        return Table(createChunkedDataSet(group, name, type, subTableOptions(rows)));
    }

    // The sub-dataset opened with the chunk cache off. Rows that lack a
    // member of the record, hold it as another kind of value (a number for
    // a string, say) or of another size, or place a member beyond the
    // record, are no rows of this library: std::runtime_error "corrupted
    // file".
    template <class Table>
    static Table openSubTable(const h5::Group& group, const std::string& name) {
        h5::DataSet dataSet = group.dataSet(name, noChunkCache());
        checkStoredRecord(dataSet.storedType(), Table::RecordType::build(), true);
        return Table(std::move(dataSet));
    }

    // The group named by the result id in decimal, written in this order:
    // "version" 0, "filters" and "postFilters" (when their counts are not
    // 0), "StackNSampleV", "StackNSampleI", "polarization" and "curves"
    // (when their counts are not 0), "NStackPos", "NStackNeg", then the
    // strings "psExtractor", "frontDetector", "origFile", "seqFile". The
    // stacks and their stamps are made by their first write. A failure
    // after the group was made removes it again.
    static ResultDataGroup createGroup(h5::Location& vectorData, std::uint64_t resultId,
                                       const ResultDataGroupSetup& setup);
    // The group of the result with the sub-datasets it holds; a "version"
    // other than 0 is refused (std::invalid_argument).
    static ResultDataGroup openGroup(const h5::Location& vectorData, std::uint64_t resultId);

private:
    static ChunkedDataSetOptions subTableOptions(std::uint64_t rows);
    static h5::DataSetAccessProperties noChunkCache();
    static void writeNewGroup(ResultDataGroup& group, const ResultDataGroupSetup& setup);
    template <class Table>
    static void openIfPresent(const h5::Group& group, const char* name,
                              std::shared_ptr<Table>& table);
};

CurveTable createCurveTable(h5::Group& group, const std::string& name, std::uint64_t rows);
FilterTable createFilterTable(h5::Group& group, const std::string& name, std::uint64_t rows);
PolarizationTable createPolarizationTable(h5::Group& group, const std::string& name,
                                          std::uint64_t rows);
StackTable createStackTable(h5::Group& group, const std::string& name, std::uint64_t rows);
StackSampleTable createStackSampleTable(h5::Group& group, const std::string& name,
                                        std::uint64_t rows);

template <class Table> Table openResultSubTable(const h5::Group& group, const std::string& name) {
    return ResultDataGroupFiles::openSubTable<Table>(group, name);
}

ResultDataGroup createResultDataGroup(h5::Location& vectorData, std::uint64_t resultId,
                                      const ResultDataGroupSetup& setup);
ResultDataGroup openResultDataGroup(const h5::Location& vectorData, std::uint64_t resultId);

// Completes the sub-dataset `name` just created in the group: `fill` writes
// it, then the scalar u64 count attributes that it replaces are deleted.
// All or nothing: when a step fails, the attributes deleted so far are
// written again with their values, the new sub-dataset is unlinked, and the
// failure passes on (a step of this undo that fails in turn is logged).
void completeNewSubDataSet(h5::Group& group, const std::string& name,
                           const std::function<void()>& fill,
                           const std::vector<std::string>& replacedCounts);
