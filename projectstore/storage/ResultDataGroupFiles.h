#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Group.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "projectstore/storage/ParallelDeflate.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultSubTables.h"
#include "projectstore/storage/StoredRecordType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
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

// The rows of every sub-dataset of a result's data group; none: the
// sub-dataset is absent.
struct ResultDataRows {
    FilterList filters;
    FilterList postFilters;
    std::vector<Project_Stack_t> vStack;
    std::vector<Project_Stack_t> iStack;
    std::vector<Project_Polarization_t> polarization;
    std::vector<Project_Curve_t> curves;
    std::vector<Project_stack_sample_t> stamps;
};

// The whole vector data of a new result, as its data group holds it once
// written: its rows and its strings.
struct ResultDataContents : ResultDataRows {
    std::string psExtractor;
    std::string frontDetector;
    std::string origFile;
    std::string seqFile;
};

// A record type of a result's sub-datasets, opened: the committed type of
// /global that its rows are stored under, checked, the memory type of its
// whole records, and whether the two are the same type (rows laid out as
// the memory type are then stored as they are).
template <class Record> struct OpenRecordType {
    h5::DataType stored;
    h5::CompoundType memory;
    bool storedAsMemory = false;
};

// The record types of every sub-dataset of a result, opened and checked
// once and kept open as long as the object lives.
class ResultRecordTypes {
public:
    // The types of /global of the file of `location`; std::runtime_error
    // "corrupted file" as ResultDataGroupFiles::createSubTable refuses one.
    explicit ResultRecordTypes(const h5::Location& location);

    template <class Record> const OpenRecordType<Record>& of() const {
        return std::get<OpenRecordType<Record>>(m_types);
    }

private:
    std::tuple<OpenRecordType<Project_Curve_t>, OpenRecordType<Project_Polarization_t>,
               OpenRecordType<Project_Stack_t>, OpenRecordType<Project_stack_sample_t>,
               OpenRecordType<Project_Filter_t>>
        m_types;
};

struct PreparedResultData;

// The rows of a sub-dataset just created, laid out as its memory type with
// their chunks made, waiting to be written; `chunksFit`: the chunks are
// those of the sub-dataset as it was made (see storeMadeChunks).
struct PendingRows {
    h5::DataSet dataSet;
    const DeflatedRows* rows = nullptr;
    const h5::DataType* memoryType = nullptr;
    bool chunksFit = false;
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
        return createSubTable<Table>(group, name, rows,
                                     openRecordType<typename Table::Row>(group).stored);
    }
    // The same under a committed type opened and checked by openRecordType.
    template <class Table>
    static Table createSubTable(h5::Group& group, const std::string& name, std::uint64_t rows,
                                const h5::DataType& checkedType) {
        return Table(createChunkedDataSet(group, name, checkedType, subTableOptions(rows)));
    }

    // The committed type of the record in /global of the file of
    // `location`, checked as createSubTable checks it.
    template <class Record>
    static OpenRecordType<Record> openRecordType(const h5::Location& location) {
        using RecordType = ResultRecordType<Record>;
        h5::DataType stored =
            location.committedType(std::string("/global/") + RecordType::s_committed_name);
        h5::CompoundType memory = RecordType::build();
        checkStoredRecord(stored, memory, true);
        const bool storedAsMemory = stored == memory;
        return {std::move(stored), std::move(memory), storedAsMemory};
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
    // What makes the sub-datasets of createFilledGroup, as createSubTable
    // makes them.
    static ChunkedDataSetMaker subTableMaker();
    // The group of a new result holding its whole prepared contents, under
    // the types given, its sub-datasets made by `subTables` (built by
    // subTableMaker): the attributes of createGroup, but "StackNSampleV",
    // "StackNSampleI", "NStackPos" and "NStackNeg" (0) only in place of an
    // absent stack or stamps, every sub-dataset that has rows, and the
    // filters written. The prepared rows of the other sub-datasets are left
    // in `pending` for the caller to write while `prepared` lives. A failure
    // after the group was made removes it again.
    static ResultDataGroup createFilledGroup(h5::Location& vectorData, std::uint64_t resultId,
                                             const PreparedResultData& prepared,
                                             const ResultRecordTypes& types,
                                             ChunkedDataSetMaker& subTables,
                                             std::vector<PendingRows>& pending);
    // The group of the result with the sub-datasets it holds; a "version"
    // other than 0 is refused (std::invalid_argument).
    static ResultDataGroup openGroup(const h5::Location& vectorData, std::uint64_t resultId);

private:
    static ChunkedDataSetOptions subTableOptions(std::uint64_t rows);
    static h5::DataSetAccessProperties noChunkCache();
    static void writeNewGroup(ResultDataGroup& group, const ResultDataGroupSetup& setup);
    static void writeFilledGroup(ResultDataGroup& group, const PreparedResultData& prepared,
                                 const ResultRecordTypes& types, ChunkedDataSetMaker& subTables,
                                 std::vector<PendingRows>& pending);
    template <class Write>
    static ResultDataGroup createGroupWith(h5::Location& vectorData, std::uint64_t resultId,
                                           const Write& write);
    template <class Table>
    static std::shared_ptr<Table>
    filledSubTable(h5::Group& group, const char* name, const DeflatedRows& rows,
                   const ResultRecordTypes& types, ChunkedDataSetMaker& subTables,
                   std::vector<PendingRows>& pending);
    template <class Record>
    static bool chunksFit(const DeflatedRows& rows, std::uint64_t count,
                          const OpenRecordType<Record>& type);
    static std::shared_ptr<FilterTable> filledFilters(h5::Group& group, const char* name,
                                                      const FilterList& filters,
                                                      const ResultRecordTypes& types,
                                                      ChunkedDataSetMaker& subTables);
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

// Writes every list of `rows` into the result's new data group, through
// the group's setters.
void writeDataGroupRows(ResultDataGroup& group, const ResultDataRows& rows);

// Completes the sub-dataset `name` just created in the group: `fill` writes
// it, then the scalar u64 count attributes that it replaces are deleted.
// All or nothing: when a step fails, the attributes deleted so far are
// written again with their values, the new sub-dataset is unlinked, and the
// failure passes on (a step of this undo that fails in turn is logged).
void completeNewSubDataSet(h5::Group& group, const std::string& name,
                           const std::function<void()>& fill,
                           const std::vector<std::string>& replacedCounts);
