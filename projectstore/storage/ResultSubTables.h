#pragma once

#include "platform/h5/CompoundType.h"
#include "projectstore/storage/DataSetTable.h"
#include "projectstore/storage/ResultDataRecords.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class ResultDataGroupFiles;

// The sub-datasets of a result's data group, one class each. Every setter
// first compares the length of its vector with the row count and throws
// std::length_error with the message of its table when they differ; every
// getter replaces the contents of its output vector. The tables are made by
// the creators and the opener of ResultDataGroupFiles.h, which make sure
// that the stored rows hold every member of the record.

// The committed type of /global that the rows of a sub-dataset are stored
// under, and the memory type of its whole records.
template <class Record> struct ResultRecordType;

template <> struct ResultRecordType<Project_Curve_t> {
    static constexpr const char* s_committed_name = "curveType";
    static h5::CompoundType build() { return createCurveType(); }
};

template <> struct ResultRecordType<Project_Polarization_t> {
    static constexpr const char* s_committed_name = "polarizationType";
    static h5::CompoundType build() { return createPolarizationType(); }
};

template <> struct ResultRecordType<Project_Stack_t> {
    static constexpr const char* s_committed_name = "stackType";
    static h5::CompoundType build() { return createStackType(); }
};

template <> struct ResultRecordType<Project_stack_sample_t> {
    static constexpr const char* s_committed_name = "stackSampleType";
    static h5::CompoundType build() { return createStackSampleType(); }
};

template <> struct ResultRecordType<Project_Filter_t> {
    static constexpr const char* s_committed_name = "filterType";
    static h5::CompoundType build() { return createFilterType(); }
};

// The column of the value of one polarity (positive or negative) and phase
// (ascending or descending) of the curves and of the polarization:
// "pos_asc", "pos_desc", "neg_asc" or "neg_desc"; its error column is
// "stderr_" followed by that name.
std::string curveValueColumn(bool positive, bool ascending);
std::string curveErrorColumn(bool positive, bool ascending);

// A sub-dataset whose rows are Record.
template <class Record> class ResultSubTable : public DataSetTable {
public:
    using Row = Record;
    using RecordType = ResultRecordType<Record>;

protected:
    using DataSetTable::DataSetTable;

    void checkLength(std::size_t length, const char* message) const {
        if (length != rowCount())
            throw std::length_error(message);
    }

    void readRecords(std::vector<Record>& records) const {
        records = dataSet().template read<Record>(0, rowCount(), RecordType::build());
    }

    void writeRecords(const std::vector<Record>& records, const char* lengthMessage) {
        checkLength(records.size(), lengthMessage);
        writableDataSet().template write<Record>(0, records, RecordType::build());
    }

    template <class Value>
    void readColumnInto(const std::string& member, const h5::DataType& type,
                        std::vector<Value>& values) const {
        values = readColumn<Value>(member, type);
    }

    template <class Value>
    void writeWholeColumn(const std::string& member, const h5::DataType& type,
                          const std::vector<Value>& values, const char* lengthMessage) {
        checkLength(values.size(), lengthMessage);
        writeColumn<Value>(member, type, values);
    }
};

// What the curves and the polarization share: whole rows, and a value and
// an error column per polarity and phase.
template <class Record> class CurveColumns : public ResultSubTable<Record> {
public:
    static constexpr const char* s_data_length_message = "incorrect curve data length";
    static constexpr const char* s_error_length_message = "incorrect curve error length";

    std::uint64_t getNsample() const { return this->rowCount(); }

    void getAll(std::vector<Record>& rows) const { this->readRecords(rows); }
    void setAll(const std::vector<Record>& rows) {
        this->writeRecords(rows, s_data_length_message);
    }

    void getValue(bool positive, bool ascending, std::vector<double>& values) const {
        this->readColumnInto(curveValueColumn(positive, ascending), h5::DataType::float64(),
                             values);
    }
    void setValue(bool positive, bool ascending, const std::vector<double>& values) {
        this->writeWholeColumn(curveValueColumn(positive, ascending), h5::DataType::float64(),
                               values, s_data_length_message);
    }
    void getError(bool positive, bool ascending, std::vector<double>& errors) const {
        this->readColumnInto(curveErrorColumn(positive, ascending), h5::DataType::float64(),
                             errors);
    }
    void setError(bool positive, bool ascending, const std::vector<double>& errors) {
        this->writeWholeColumn(curveErrorColumn(positive, ascending), h5::DataType::float64(),
                               errors, s_error_length_message);
    }

protected:
    using ResultSubTable<Record>::ResultSubTable;
};

// "curves": the decay curves of the result, one sample per row.
class CurveTable : public CurveColumns<Project_Curve_t> {
protected:
    using CurveColumns::CurveColumns;
    friend class ResultDataGroupFiles;
};

// "polarization": one IP window per row, its boundary in "time".
class PolarizationTable : public CurveColumns<Project_Polarization_t> {
public:
    void getTime(std::vector<std::uint64_t>& times) const {
        readColumnInto("time", h5::DataType::uint64(), times);
    }
    void setTime(const std::vector<std::uint64_t>& times) {
        writeWholeColumn("time", h5::DataType::uint64(), times, s_data_length_message);
    }

protected:
    using CurveColumns::CurveColumns;
    friend class ResultDataGroupFiles;
};

// "Vstack" or "Istack": the samples of one stack, a value and an error each.
class StackTable : public ResultSubTable<Project_Stack_t> {
public:
    static constexpr const char* s_data_length_message = "incorrect stack data length";
    static constexpr const char* s_error_length_message = "incorrect stack error length";

    std::uint64_t getNsample() const { return rowCount(); }

    void getAll(std::vector<Project_Stack_t>& rows) const { readRecords(rows); }
    void setAll(const std::vector<Project_Stack_t>& rows) {
        writeRecords(rows, s_data_length_message);
    }

    void getValue(std::vector<double>& values) const {
        readColumnInto("value", h5::DataType::float64(), values);
    }
    void setValue(const std::vector<double>& values) {
        writeWholeColumn("value", h5::DataType::float64(), values, s_data_length_message);
    }
    void getError(std::vector<double>& errors) const {
        readColumnInto("error", h5::DataType::float64(), errors);
    }
    void setError(const std::vector<double>& errors) {
        writeWholeColumn("error", h5::DataType::float64(), errors, s_error_length_message);
    }

protected:
    using ResultSubTable::ResultSubTable;
    friend class ResultDataGroupFiles;
};

// "stackStamples": the stamp of every stack.
class StackSampleTable : public ResultSubTable<Project_stack_sample_t> {
public:
    static constexpr const char* s_length_message = "incorrect stack data length";

    std::uint64_t getNstack() const { return rowCount(); }

    void getStacks(std::vector<Project_stack_sample_t>& stamps) const { readRecords(stamps); }
    void setStacks(const std::vector<Project_stack_sample_t>& stamps) {
        writeRecords(stamps, s_length_message);
    }

protected:
    using ResultSubTable::ResultSubTable;
    friend class ResultDataGroupFiles;
};

// The filters of a chain, in order: registered type name and parameter.
using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;

// "filters" or "postFilters": one filter per row. The names and the scales
// are read and written as two whole columns.
class FilterTable : public ResultSubTable<Project_Filter_t> {
public:
    static constexpr const char* s_length_message = "incorrect filters length";

    std::uint64_t getNfilter() const { return rowCount(); }

    void getFilters(FilterList& filters) const;
    // A name holding a NUL character is refused (h5::DataTypeException)
    // before anything is written.
    void setFilters(const FilterList& filters);

protected:
    using ResultSubTable::ResultSubTable;
    friend class ResultDataGroupFiles;
};
