/*
 * Creates, fills and opens the groups of result data and the sub-datasets in them. Both ways of
 * creating a group run through createGroupWith, which unlinks the new group if its writer throws:
 * createGroup makes tables of given sizes without rows, while createFilledGroup makes tables for
 * prepared rows and queues most of those rows in `pending` for a later write. openGroup checks the
 * version and attaches the sub-datasets it finds. In the groups made here, stacks and stamps have
 * either a sub-dataset or count attributes, and completeNewSubDataSet keeps this so when a later
 * write creates the sub-dataset.
 */
#include "projectstore/storage/ResultDataGroupFiles.h"

#include "journal/Journal.h"
#include "projectstore/storage/ResultDataPreparation.h"
#include "projectstore/storage/StoredRecordType.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// Runs one step of an undo; a step that fails is logged and the others run.
void undoStep(const std::function<void()>& step) {
    // The callers are catch blocks that rethrow; swallowing the failure of a step here keeps the
    // first error the one that reaches their caller.
    try {
        step();
    } catch (const std::exception& error) {
        Journal::warning() << "could not undo a change of a result data group: " << error.what()
                           << std::endl;
    }
}

} // namespace

// Opens the record types once, so that createFilledGroup can make its sub-datasets from them
// without opening a type for each.
ResultRecordTypes::ResultRecordTypes(const h5::Location& location)
    : m_types(ResultDataGroupFiles::openRecordType<Project_Curve_t>(location),
              ResultDataGroupFiles::openRecordType<Project_Polarization_t>(location),
              ResultDataGroupFiles::openRecordType<Project_Stack_t>(location),
              ResultDataGroupFiles::openRecordType<Project_stack_sample_t>(location),
              ResultDataGroupFiles::openRecordType<Project_Filter_t>(location)) {}

// A table shorter than s_chunk_rows gets one chunk of exactly its rows. `rows` has to be above 0,
// since HDF5 refuses a chunk of zero rows. chunksFit repeats the chunk length and the level used
// here, so a change to either belongs in both places.
ChunkedDataSetOptions ResultDataGroupFiles::subTableOptions(std::uint64_t rows) {
    return {.chunkRows = std::min(s_chunk_rows, rows),
            .deflateLevel = s_deflate_level,
            .rows = rows,
            .noChunkCache = true,
            .noAttributesHint = true,
            .shuffle = true};
}

// The row count given here only serves to build the maker; each create call brings the count of
// its own table.
ChunkedDataSetMaker ResultDataGroupFiles::subTableMaker() {
    return ChunkedDataSetMaker(subTableOptions(s_chunk_rows));
}

h5::DataSetAccessProperties ResultDataGroupFiles::noChunkCache() {
    h5::DataSetAccessProperties properties;
    // With no slots and no bytes, HDF5 keeps no chunk between calls. Each read that touches part
    // of a chunk inflates the whole chunk again, so many small reads are costly.
    properties.setChunkCache({0, 0, 1.0});
    return properties;
}

template <class Table>
void ResultDataGroupFiles::openIfPresent(const h5::Group& group, const char* name,
                                         std::shared_ptr<Table>& table) {
    // A missing name is no error: the pointer stays null, which is how ResultDataGroup knows
    // absent data.
    if (group.exists(name))
        table = std::make_shared<Table>(openSubTable<Table>(group, name));
}

// Makes the filter, polarization and curve tables by size alone, writing no rows. A size of 0
// leaves the table out, and the first write that is not empty creates it.
void ResultDataGroupFiles::writeNewGroup(ResultDataGroup& result,
                                         const ResultDataGroupSetup& setup) {
    using G = ResultDataGroup;
    h5::Group& group = result.m_group;
    // openGroup accepts only this value.
    group.createAttribute<std::uint64_t>(G::s_version_attribute, 0);
    if (setup.filters != 0)
        result.m_filters = std::make_shared<FilterTable>(
            createSubTable<FilterTable>(group, G::s_filters_name, setup.filters));
    if (setup.postFilters != 0)
        result.m_post_filters = std::make_shared<FilterTable>(
            createSubTable<FilterTable>(group, G::s_post_filters_name, setup.postFilters));
    // The stacks themselves are not made here. Their counts bind the first write: with
    // stackSamplesV at 100, setStackValue(true, ...) has to bring 100 values, and then replaces
    // the attribute with the sub-dataset.
    group.createAttribute<std::uint64_t>(G::s_stack_samples_v_attribute, setup.stackSamplesV);
    group.createAttribute<std::uint64_t>(G::s_stack_samples_i_attribute, setup.stackSamplesI);
    if (setup.polarizationRows != 0)
        result.m_polarization =
            std::make_shared<PolarizationTable>(createSubTable<PolarizationTable>(
                group, G::s_polarization_name, setup.polarizationRows));
    if (setup.curveRows != 0)
        result.m_curves = std::make_shared<CurveTable>(
            createSubTable<CurveTable>(group, G::s_curves_name, setup.curveRows));
    // These two stand for the stamps until setStackSamples, which takes no fewer than their sum
    // and deletes both.
    group.createAttribute<std::uint64_t>(G::s_positive_stacks_attribute, setup.positiveStacks);
    group.createAttribute<std::uint64_t>(G::s_negative_stacks_attribute, setup.negativeStacks);
    group.createAttribute<std::string>(G::s_ps_extractor_attribute, setup.psExtractor);
    group.createAttribute<std::string>(G::s_front_detector_attribute, setup.frontDetector);
    group.createAttribute<std::string>(G::s_orig_file_attribute, setup.origFile);
    group.createAttribute<std::string>(G::s_seq_file_attribute, setup.seqFile);
}

// Creates the sub-dataset but writes nothing into it; the rows are queued in `pending`. An entry
// holds plain pointers to `rows` and to the memory type, so the prepared data and the record types
// have to outlive the entry and stay where they are. Empty rows give a null table and no entry.
template <class Table>
std::shared_ptr<Table>
ResultDataGroupFiles::filledSubTable(h5::Group& group, const char* name, const DeflatedRows& rows,
                                     const ResultRecordTypes& types, ChunkedDataSetMaker& subTables,
                                     std::vector<PendingRows>& pending) {
    if (rows.rows.empty())
        return nullptr;
    const auto& type = types.of<typename Table::Row>();
    // rows.rows is measured in bytes: 480 bytes with a rowSize of 24 make 20 rows. Rows that are
    // not empty need a rowSize above 0.
    const std::uint64_t count = rows.rows.size() / rows.rowSize;
    auto table = std::make_shared<Table>(Table(subTables.create(group, name, type.stored, count)));
    pending.push_back({.dataSet = table->writableDataSet(),
                       .rows = &rows,
                       .memoryType = &type.memory,
                       .chunksFit = chunksFit(rows, count, type)});
    return table;
}

// The sub-dataset of `count` rows made under the type is chunked and
// filtered as subTableOptions says: the prepared chunks fit it when they
// were made so, of rows laid out as its stored records.
template <class Record>
bool ResultDataGroupFiles::chunksFit(const DeflatedRows& rows, std::uint64_t count,
                                     const OpenRecordType<Record>& type) {
    // The first two tests compare the record layout, the others the chunk length and the
    // compression. When count is below s_chunk_rows, the chunks must have been cut to count rows.
    // A mismatch is no error here; it only makes the flag of the queued entry false.
    return type.storedAsMemory && rows.rowSize == type.memory.size() &&
           rows.chunkRows == std::min(s_chunk_rows, count) &&
           rows.level == static_cast<int>(s_deflate_level);
}

// Unlike filledSubTable, this writes its rows at once and leaves nothing in `pending`.
std::shared_ptr<FilterTable> ResultDataGroupFiles::filledFilters(h5::Group& group, const char* name,
                                                                 const FilterList& filters,
                                                                 const ResultRecordTypes& types,
                                                                 ChunkedDataSetMaker& subTables) {
    if (filters.empty())
        return nullptr;
    auto table = std::make_shared<FilterTable>(FilterTable(
        subTables.create(group, name, types.of<Project_Filter_t>().stored, filters.size())));
    table->setFilters(filters);
    return table;
}

void ResultDataGroupFiles::writeFilledGroup(ResultDataGroup& result,
                                            const PreparedResultData& prepared,
                                            const ResultRecordTypes& types,
                                            ChunkedDataSetMaker& subTables,
                                            std::vector<PendingRows>& pending) {
    using G = ResultDataGroup;
    const ResultDataContents& contents = prepared.contents;
    h5::Group& group = result.m_group;
    group.createAttribute<std::uint64_t>(G::s_version_attribute, 0);
    result.m_filters = filledFilters(group, G::s_filters_name, contents.filters, types, subTables);
    result.m_post_filters =
        filledFilters(group, G::s_post_filters_name, contents.postFilters, types, subTables);
    // A stack with samples gets no count attribute, as its rows give the count; an empty one gets
    // 0, because getStackNsample would otherwise find nothing to read and throw. The attribute
    // depends on contents.vStack but the table on prepared.vStack, so the two must be empty
    // together. The same holds for iStack and for the stamps below.
    if (contents.vStack.empty())
        group.createAttribute<std::uint64_t>(G::s_stack_samples_v_attribute, 0);
    if (contents.iStack.empty())
        group.createAttribute<std::uint64_t>(G::s_stack_samples_i_attribute, 0);
    result.m_polarization = filledSubTable<PolarizationTable>(
        group, G::s_polarization_name, prepared.polarization, types, subTables, pending);
    result.m_curves = filledSubTable<CurveTable>(group, G::s_curves_name, prepared.curves, types,
                                                 subTables, pending);
    // Without stamps both phase counts are needed, since countedStacks reads the two.
    if (contents.stamps.empty()) {
        group.createAttribute<std::uint64_t>(G::s_positive_stacks_attribute, 0);
        group.createAttribute<std::uint64_t>(G::s_negative_stacks_attribute, 0);
    }
    group.createAttribute<std::string>(G::s_ps_extractor_attribute, contents.psExtractor);
    group.createAttribute<std::string>(G::s_front_detector_attribute, contents.frontDetector);
    group.createAttribute<std::string>(G::s_orig_file_attribute, contents.origFile);
    group.createAttribute<std::string>(G::s_seq_file_attribute, contents.seqFile);
    result.m_v_stack = filledSubTable<StackTable>(group, G::s_v_stack_name, prepared.vStack, types,
                                                  subTables, pending);
    result.m_i_stack = filledSubTable<StackTable>(group, G::s_i_stack_name, prepared.iStack, types,
                                                  subTables, pending);
    result.m_stack_samples = filledSubTable<StackSampleTable>(
        group, G::s_stack_samples_name, prepared.stamps, types, subTables, pending);
}

template <class Write>
ResultDataGroup ResultDataGroupFiles::createGroupWith(h5::Location& vectorData,
                                                      std::uint64_t resultId, const Write& write) {
    const std::string name = std::to_string(resultId);
    // Stands outside the try on purpose: HDF5 refuses a name that is taken, and undoing that
    // failure would unlink the group of an existing result.
    ResultDataGroup result(vectorData.createGroup(name));
    try {
        write(result);
    } catch (...) {
        // Unlinking the group takes its attributes and any sub-datasets already made with it.
        // `result` still has it open at this point; HDF5 lets go of the object when the last
        // handle closes.
        undoStep([&] { vectorData.unlink(name); });
        throw;
    }
    return result;
}

ResultDataGroup ResultDataGroupFiles::createGroup(h5::Location& vectorData, std::uint64_t resultId,
                                                  const ResultDataGroupSetup& setup) {
    return createGroupWith(vectorData, resultId,
                           [&](ResultDataGroup& result) { writeNewGroup(result, setup); });
}

ResultDataGroup ResultDataGroupFiles::createFilledGroup(h5::Location& vectorData,
                                                        std::uint64_t resultId,
                                                        const PreparedResultData& prepared,
                                                        const ResultRecordTypes& types,
                                                        ChunkedDataSetMaker& subTables,
                                                        std::vector<PendingRows>& pending) {
    return createGroupWith(vectorData, resultId, [&](ResultDataGroup& result) {
        writeFilledGroup(result, prepared, types, subTables, pending);
    });
}

ResultDataGroup ResultDataGroupFiles::openGroup(const h5::Location& vectorData,
                                                std::uint64_t resultId) {
    using G = ResultDataGroup;
    ResultDataGroup result(vectorData.group(std::to_string(resultId)));
    const h5::Group& group = result.m_group;
    // Checked before any sub-dataset is opened, so a group of another layout is never read as this
    // one.
    if (group.attribute(G::s_version_attribute).read<std::uint64_t>() != 0)
        throw std::invalid_argument("unknwon result data group version");
    // Only the sub-datasets are looked up here. A missing count or string attribute shows later,
    // when a getter reads it.
    openIfPresent(group, G::s_filters_name, result.m_filters);
    openIfPresent(group, G::s_post_filters_name, result.m_post_filters);
    openIfPresent(group, G::s_v_stack_name, result.m_v_stack);
    openIfPresent(group, G::s_i_stack_name, result.m_i_stack);
    openIfPresent(group, G::s_polarization_name, result.m_polarization);
    openIfPresent(group, G::s_curves_name, result.m_curves);
    openIfPresent(group, G::s_stack_samples_name, result.m_stack_samples);
    return result;
}

// This and the four functions after it create a table without rows and leave the group's count
// attributes alone; deleting those is the work of completeNewSubDataSet.
CurveTable createCurveTable(h5::Group& group, const std::string& name, std::uint64_t rows) {
    return ResultDataGroupFiles::createSubTable<CurveTable>(group, name, rows);
}

FilterTable createFilterTable(h5::Group& group, const std::string& name, std::uint64_t rows) {
    return ResultDataGroupFiles::createSubTable<FilterTable>(group, name, rows);
}

PolarizationTable createPolarizationTable(h5::Group& group, const std::string& name,
                                          std::uint64_t rows) {
    return ResultDataGroupFiles::createSubTable<PolarizationTable>(group, name, rows);
}

StackTable createStackTable(h5::Group& group, const std::string& name, std::uint64_t rows) {
    return ResultDataGroupFiles::createSubTable<StackTable>(group, name, rows);
}

StackSampleTable createStackSampleTable(h5::Group& group, const std::string& name,
                                        std::uint64_t rows) {
    return ResultDataGroupFiles::createSubTable<StackSampleTable>(group, name, rows);
}

ResultDataGroup createResultDataGroup(h5::Location& vectorData, std::uint64_t resultId,
                                      const ResultDataGroupSetup& setup) {
    return ResultDataGroupFiles::createGroup(vectorData, resultId, setup);
}

ResultDataGroup openResultDataGroup(const h5::Location& vectorData, std::uint64_t resultId) {
    return ResultDataGroupFiles::openGroup(vectorData, resultId);
}

// Each setter skips an empty list and stands on its own: if one throws, the later ones do not run
// and what the earlier ones wrote stays. The stack lists have to match the sample counts the group
// already has.
void writeDataGroupRows(ResultDataGroup& group, const ResultDataRows& rows) {
    group.setFilters(rows.filters);
    group.setPostFilters(rows.postFilters);
    group.setStack(true, rows.vStack);
    group.setStack(false, rows.iStack);
    group.setPolarization(rows.polarization);
    group.setCurves(rows.curves);
    group.setStackSamples(rows.stamps);
}

// Expects the sub-dataset `name` to have been created already, since a failure unlinks it. The
// call ends with the rows written and the replaced counts gone, or throws the error that stopped
// it after running the undo steps.
void completeNewSubDataSet(h5::Group& group, const std::string& name,
                           const std::function<void()>& fill,
                           const std::vector<std::string>& replacedCounts) {
    std::vector<std::pair<std::string, std::uint64_t>> deleted;
    try {
        // The rows are written before any count is touched, so a failing fill leaves only the
        // sub-dataset to remove.
        fill();
        for (const std::string& count : replacedCounts) {
            // Read before the deletion, since the undo needs the value to make the attribute
            // again. An attribute that is missing throws here and starts the undo.
            const auto value = group.attribute(count).read<std::uint64_t>();
            group.deleteAttribute(count);
            deleted.emplace_back(count, value);
        }
    } catch (...) {
        // If NStackPos held 3 and was deleted, and NStackNeg then cannot be read, this makes
        // NStackPos again with 3, and the new sub-dataset is unlinked after it. Each count has a
        // step of its own, so failing to restore one does not hold up the rest.
        for (const auto& countAndValue : deleted)
            undoStep([&] {
                group.createAttribute<std::uint64_t>(countAndValue.first, countAndValue.second);
            });
        undoStep([&] { group.unlink(name); });
        throw;
    }
}
