/*
 * Serves the vector data of one result, answering each read from an open sub-dataset or, while its
 * pointer is null, from count attributes or as empty. The table writes meet in writeSubTable,
 * which checks the length, then either writes in place or creates the table, fills it and only
 * then sets the pointer. Stack writes pass through writeStack first, because an absent stack
 * already has a sample count to respect. Counts that come from the file are bounded before they
 * are added, multiplied or used to allocate made-up records.
 */
#include "projectstore/storage/ResultDataGroup.h"

#include "platform/h5/DataSet.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultRowAssembly.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::uint64_t s_largest_count = std::numeric_limits<std::uint64_t>::max();

// Being [[noreturn]], it lets the callers go on below their check as if the count had passed.
[[noreturn]] void refuseCorruptedFile() {
    throw std::runtime_error("corrupted file");
}

const char* stackName(bool V) {
    return V ? ResultDataGroup::s_v_stack_name : ResultDataGroup::s_i_stack_name;
}

// Has to stay paired with stackName: writeStack creates the sub-dataset that one names and has the
// attribute that the other names deleted, for the same V.
const char* stackCountName(bool V) {
    return V ? ResultDataGroup::s_stack_samples_v_attribute
             : ResultDataGroup::s_stack_samples_i_attribute;
}

// The made-up stamp of stack i of contiguous stacks.
Project_stack_sample_t contiguousStamp(std::uint64_t i, std::uint64_t samplesV,
                                       std::uint64_t samplesI) {
    return {i * samplesV, i * samplesI, i % 2 == 0 ? StackPhase::Positive : StackPhase::Negative};
}

} // namespace

// The pointers start null, so the sub-datasets a group already has stay unseen until
// ResultDataGroupFiles::openGroup attaches them.
ResultDataGroup::ResultDataGroup(h5::Group group) : m_group(std::move(group)) {}

std::string ResultDataGroup::stringAttribute(const char* name) const {
    return m_group.attribute(name).read<std::string>();
}

void ResultDataGroup::overwriteString(const char* name, const std::string& value) {
    m_group.attribute(name).write<std::string>(value);
}

std::uint64_t ResultDataGroup::countAttribute(const char* name) const {
    return m_group.attribute(name).read<std::uint64_t>();
}

// The counts of a file whose sum does not fit are no counts of this library.
std::uint64_t ResultDataGroup::countedStacks() const {
    const std::uint64_t positive = countAttribute(s_positive_stacks_attribute);
    const std::uint64_t negative = countAttribute(s_negative_stacks_attribute);
    // Subtracting from the limit keeps the test itself from wrapping: with positive at 2^64 - 1, a
    // negative of 0 passes and a negative of 1 is refused, where a plain sum would have come out
    // as 0.
    if (negative > s_largest_count - positive)
        refuseCorruptedFile();
    return positive + negative;
}

// Records made up for an absent sub-dataset are backed by no stored data,
// so they get the allowance of a read that no stored data backs; a count
// beyond it is no count of this library and allocates nothing.
std::uint64_t ResultDataGroup::madeUpRows(std::uint64_t count, std::size_t recordSize) {
    // Dividing the allowance avoids the product count * recordSize, which could overflow for a
    // huge count. The rounding down is harmless: a count equal to the quotient still fits the
    // allowance, and one more does not.
    if (count > h5::DataSet::s_unchecked_read_bytes / recordSize)
        refuseCorruptedFile();
    return count;
}

std::string ResultDataGroup::getFrontDetector() const {
    return stringAttribute(s_front_detector_attribute);
}

std::string ResultDataGroup::getPSExtractor() const {
    return stringAttribute(s_ps_extractor_attribute);
}

std::string ResultDataGroup::getOrigFile() const {
    return stringAttribute(s_orig_file_attribute);
}

std::string ResultDataGroup::getSeqFile() const {
    return stringAttribute(s_seq_file_attribute);
}

void ResultDataGroup::setFrontDetector(const std::string& name) {
    overwriteString(s_front_detector_attribute, name);
}

void ResultDataGroup::setPSExtractor(const std::string& name) {
    overwriteString(s_ps_extractor_attribute, name);
}

// The one path by which filters, curves, polarization, stacks and stamps are written. `write` is
// called at most once, and before this returns, so the callers' lambdas may capture their
// arguments by reference.
template <class Table, class Write>
void ResultDataGroup::writeSubTable(std::shared_ptr<Table>& table, const char* name,
                                    std::size_t length, const char* lengthMessage,
                                    const Write& write,
                                    const std::vector<std::string>& replacedCounts) {
    // Leaving here also keeps a sub-dataset of zero rows from being created.
    if (length == 0)
        return;
    // An absent table counts as 0 rows, and the result is the row count to create it with. The
    // check stands before both branches, so a wrong length stops the call while the file is still
    // untouched.
    const std::size_t rows =
        rowsAfterColumn(table ? table->dataSet().rows() : 0, true, length, lengthMessage);
    // replacedCounts plays no part for a table that exists; it matters only to a creation.
    if (table) {
        write(*table);
        return;
    }
    // Held in a local until it is filled: if the write throws, completeNewSubDataSet unlinks the
    // new dataset and `table` stays null, so reads go on answering as for absent data.
    auto created =
        std::make_shared<Table>(ResultDataGroupFiles::createSubTable<Table>(m_group, name, rows));
    completeNewSubDataSet(
        m_group, name, [&] { write(*created); }, replacedCounts);
    table = std::move(created);
}

// Clearing the list in the absent case keeps entries of an earlier read from passing as filters of
// this group.
void ResultDataGroup::getFilters(FilterList& filters) const {
    if (m_filters)
        m_filters->getFilters(filters);
    else
        filters.clear();
}

void ResultDataGroup::getPostFilters(FilterList& filters) const {
    if (m_post_filters)
        m_post_filters->getFilters(filters);
    else
        filters.clear();
}

std::uint64_t ResultDataGroup::getNfilter() const {
    return m_filters ? m_filters->getNfilter() : 0;
}

std::uint64_t ResultDataGroup::getNpostFilter() const {
    return m_post_filters ? m_post_filters->getNfilter() : 0;
}

void ResultDataGroup::setFilters(const FilterList& filters) {
    writeSubTable(m_filters, s_filters_name, filters.size(), FilterTable::s_length_message,
                  [&](FilterTable& table) { table.setFilters(filters); });
}

void ResultDataGroup::setPostFilters(const FilterList& filters) {
    writeSubTable(m_post_filters, s_post_filters_name, filters.size(),
                  FilterTable::s_length_message,
                  [&](FilterTable& table) { table.setFilters(filters); });
}

void ResultDataGroup::getCurves(std::vector<Project_Curve_t>& curves) const {
    if (m_curves)
        m_curves->getAll(curves);
    else
        curves.clear();
}

std::uint64_t ResultDataGroup::getCurvesNsample() const {
    return m_curves ? m_curves->getNsample() : 0;
}

void ResultDataGroup::setCurves(const std::vector<Project_Curve_t>& curves) {
    writeSubTable(m_curves, s_curves_name, curves.size(), CurveTable::s_data_length_message,
                  [&](CurveTable& table) { table.setAll(curves); });
}

// A first write may bring a single column, and it fixes the row count for the others: after 200
// values here, setCurveError has to bring 200 errors.
void ResultDataGroup::setCurveValue(bool positive, bool ascending,
                                    const std::vector<double>& values) {
    writeSubTable(m_curves, s_curves_name, values.size(), CurveTable::s_data_length_message,
                  [&](CurveTable& table) { table.setValue(positive, ascending, values); });
}

void ResultDataGroup::setCurveError(bool positive, bool ascending,
                                    const std::vector<double>& errors) {
    writeSubTable(m_curves, s_curves_name, errors.size(), CurveTable::s_error_length_message,
                  [&](CurveTable& table) { table.setError(positive, ascending, errors); });
}

void ResultDataGroup::getPolarization(std::vector<Project_Polarization_t>& windows) const {
    if (m_polarization)
        m_polarization->getAll(windows);
    else
        windows.clear();
}

std::uint64_t ResultDataGroup::getPolarizationNsample() const {
    return m_polarization ? m_polarization->getNsample() : 0;
}

void ResultDataGroup::setPolarization(const std::vector<Project_Polarization_t>& windows) {
    writeSubTable(m_polarization, s_polarization_name, windows.size(),
                  PolarizationTable::s_data_length_message,
                  [&](PolarizationTable& table) { table.setAll(windows); });
}

// Whichever polarization setter comes first creates the table, and the others then have to match
// its row count.
void ResultDataGroup::setPolarizationTime(const std::vector<std::uint64_t>& times) {
    writeSubTable(m_polarization, s_polarization_name, times.size(),
                  PolarizationTable::s_data_length_message,
                  [&](PolarizationTable& table) { table.setTime(times); });
}

void ResultDataGroup::setPolarizationValue(bool positive, bool ascending,
                                           const std::vector<double>& values) {
    writeSubTable(m_polarization, s_polarization_name, values.size(),
                  PolarizationTable::s_data_length_message,
                  [&](PolarizationTable& table) { table.setValue(positive, ascending, values); });
}

void ResultDataGroup::setPolarizationError(bool positive, bool ascending,
                                           const std::vector<double>& errors) {
    writeSubTable(m_polarization, s_polarization_name, errors.size(),
                  PolarizationTable::s_error_length_message,
                  [&](PolarizationTable& table) { table.setError(positive, ascending, errors); });
}

std::uint64_t ResultDataGroup::getStackNsample(bool V) const {
    // The table is asked first because the attribute is gone once the stack exists; reading it
    // then would throw.
    return stack(V) ? stack(V)->getNsample() : countAttribute(stackCountName(V));
}

void ResultDataGroup::getStack(bool V, std::vector<Project_Stack_t>& samples) const {
    if (stack(V))
        stack(V)->getAll(samples);
    else
        samples.assign(madeUpRows(getStackNsample(V), sizeof(Project_Stack_t)), {});
}

// Bounded as whole stacks are, so that every read of an absent stack agrees.
std::vector<double> ResultDataGroup::zeroStackColumn(bool V) const {
    return std::vector<double>(madeUpRows(getStackNsample(V), sizeof(Project_Stack_t)), 0.0);
}

// For an absent stack the zero column is built whole before it is assigned, so a refused count
// leaves `values` as it was.
void ResultDataGroup::getStackValue(bool V, std::vector<double>& values) const {
    if (stack(V))
        stack(V)->getValue(values);
    else
        values = zeroStackColumn(V);
}

void ResultDataGroup::getStackError(bool V, std::vector<double>& errors) const {
    if (stack(V))
        stack(V)->getError(errors);
    else
        errors = zeroStackColumn(V);
}

// Holds a first write to the sample count the group already states, which writeSubTable cannot do,
// since it sees an absent stack as 0 rows.
template <class Write>
void ResultDataGroup::writeStack(bool V, std::size_t length, const Write& write) {
    // An empty write reads no count.
    if (length == 0)
        return;
    // With StackNSampleV at 100 and no "Vstack" yet, 80 samples fail here; writeSubTable alone
    // would create a stack of 80 rows.
    rowsAfterColumn(getStackNsample(V), false, length, StackTable::s_data_length_message);
    // A creation deletes the count attribute named last, and from then on getStackNsample takes
    // the count from the rows.
    writeSubTable(stack(V), stackName(V), length, StackTable::s_data_length_message, write,
                  {stackCountName(V)});
}

void ResultDataGroup::setStack(bool V, const std::vector<Project_Stack_t>& samples) {
    writeStack(V, samples.size(), [&](StackTable& table) { table.setAll(samples); });
}

void ResultDataGroup::setStackValue(bool V, const std::vector<double>& values) {
    writeStack(V, values.size(), [&](StackTable& table) { table.setValue(values); });
}

void ResultDataGroup::setStackError(bool V, const std::vector<double>& errors) {
    writeStack(V, errors.size(), [&](StackTable& table) { table.setError(errors); });
}

std::uint64_t ResultDataGroup::getNStackPhase(std::uint8_t phase) const {
    // Stored stamps are all read on each call, and their phases compared as plain numbers. A phase
    // that is neither Positive nor Negative therefore counts the stamps that carry it, whereas
    // without stored stamps it gives 0.
    if (m_stack_samples) {
        std::vector<Project_stack_sample_t> stamps;
        m_stack_samples->getStacks(stamps);
        return static_cast<std::uint64_t>(
            std::count_if(stamps.begin(), stamps.end(), [&](const Project_stack_sample_t& stamp) {
                return static_cast<std::uint8_t>(stamp.phase) == phase;
            }));
    }
    switch (static_cast<StackPhase>(phase)) {
    case StackPhase::Positive:
        return countAttribute(s_positive_stacks_attribute);
    case StackPhase::Negative:
        return countAttribute(s_negative_stacks_attribute);
    default:
        return 0;
    }
}

std::uint64_t ResultDataGroup::getNStack() const {
    return m_stack_samples ? m_stack_samples->getNstack() : countedStacks();
}

void ResultDataGroup::getStackSamples(std::vector<Project_stack_sample_t>& stamps) const {
    if (m_stack_samples) {
        m_stack_samples->getStacks(stamps);
        return;
    }
    // Bounds the count before reserve below asks for memory.
    const std::uint64_t count = madeUpRows(countedStacks(), sizeof(Project_stack_sample_t));
    const std::uint64_t samplesV = getStackNsample(true);
    const std::uint64_t samplesI = getStackNsample(false);
    // The last stamp has the largest start, so checking it covers them all. For 5 stamps lastStart
    // is 4, and more than a quarter of the 64-bit range per stack is refused. For 0 or 1 stamps it
    // is 0: the start can only be 0, and the division must be skipped.
    const std::uint64_t lastStart = count == 0 ? 0 : count - 1;
    if (lastStart != 0 && std::max(samplesV, samplesI) > s_largest_count / lastStart)
        refuseCorruptedFile();
    // Built aside and moved in at the end, so that `stamps` keeps its content if an allocation
    // throws.
    std::vector<Project_stack_sample_t> madeUp;
    madeUp.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
        madeUp.push_back(contiguousStamp(i, samplesV, samplesI));
    stamps = std::move(madeUp);
}

void ResultDataGroup::setStackSamples(const std::vector<Project_stack_sample_t>& stamps) {
    // Has to come before the count check, or an empty first write to a group with counted stacks
    // would throw instead of doing nothing.
    if (stamps.empty())
        return;
    // With NStackPos at 3 and NStackNeg at 2, a first write of 5 or 6 stamps passes and one of 4
    // throws. The pointer is tested first because the two attributes no longer exist once the
    // table does, and countedStacks would fail.
    if (!m_stack_samples && stamps.size() < countedStacks())
        throw std::length_error(StackSampleTable::s_length_message);
    // Both attributes go together, since getNStack and getNStackPhase take their answers from the
    // stamps afterwards.
    writeSubTable(m_stack_samples, s_stack_samples_name, stamps.size(),
                  StackSampleTable::s_length_message,
                  [&](StackSampleTable& table) { table.setStacks(stamps); },
                  {s_positive_stacks_attribute, s_negative_stacks_attribute});
}
